#pragma once

#include "game/Items/EquipmentData.h"

namespace Quorvane2::inline Skills {
class Skill;
}

namespace Quorvane2::inline Items {

/// Carries one skill, which follows the item's rank and level.
class ArtifactData : public EquipmentData {
public:
    ArtifactData() { type = ItemType::Artifacts; }

    SlotIndex TargetSlot() const override { return SlotIndex::Artifacts; }

    /// Artifacts take no penalty.
    float GetBaseStat() const override { return GetBaseStatNonPenalty(); }
    std::string GetDesc() const override;

    /// How many copies a hero may wear at once; -1 for any number.
    virtual int EquippedLimit() const { return -1; }

    /// Replaces the run-time skill by a fresh copy of `source`.
    void SetupSkill(const Skill* source);
    Skill* RuntimeSkill() const { return runtimeSkill.Get(); }

protected:
    void OnCopiedFrom(const BaseSO& source) override;
    void OnChanged() override;
    void OnAttach() override;
    void OnDetach() override;

private:
    DESCRIBED(ArtifactData);

    Ref<Skill> skill;
    Ref<Skill> runtimeSkill;
};

/// An artifact of which only so many may be worn.
class PebbleArtifactData : public ArtifactData {
public:
    int EquippedLimit() const override { return pebbleLimited; }

private:
    DESCRIBED(PebbleArtifactData);

    int pebbleLimited = 1;
};

} // namespace Quorvane2::inline Items
