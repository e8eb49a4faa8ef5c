#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "game/Namespaces.h"

namespace Quorvane2 {
inline namespace Data {
class CharacterClassConfig;
}
inline namespace Items {
class ArtifactData;
class EquipmentData;
} // namespace Items
} // namespace Quorvane2

namespace Quorvane2::inline Actors {

/// Where a hero learns what it wears.
class IPlayerItemBridge {
public:
    /// A copy, which stays as it is whatever is equipped meanwhile.
    virtual std::vector<Ref<EquipmentData>> Equipments() const = 0;
    virtual void Cleanup() = 0;

    /// From 1 to 3; any other index means the first. Null for an empty slot.
    virtual ArtifactData* GetArtifact(int index) const = 0;

    /// These move the cooldowns of the artifacts' skills on, by seconds or by a fraction of their lengths.
    virtual void UpdateArtifactSkillCoolDown(float deltaTime) = 0;
    virtual void UpdateArtifactSkillCoolDownPercentExceptId(float percent, const std::string& id) = 0;
    virtual void UpdateArtifactSkillCoolDownPercent(float percent) = 0;

protected:
    ~IPlayerItemBridge() = default;
};

/// Follows the equipment of one hero class, until `Cleanup`.
class CommonPlayerItemBridge : public Object, public IPlayerItemBridge {
public:
    explicit CommonPlayerItemBridge(CharacterClassConfig& characterClassConfig);

    std::vector<Ref<EquipmentData>> Equipments() const override { return equipments; }
    void SetEquipments(std::vector<Ref<EquipmentData>> value) { equipments = std::move(value); }
    void Cleanup() override;
    ArtifactData* GetArtifact(int index) const override;
    void UpdateArtifactSkillCoolDown(float deltaTime) override;
    void UpdateArtifactSkillCoolDownPercentExceptId(float percent, const std::string& id) override;
    void UpdateArtifactSkillCoolDownPercent(float percent) override;

private:
    void OnEquipmentChanged();

    Ref<CharacterClassConfig> _characterClassConfig;
    std::vector<Ref<EquipmentData>> equipments;
    std::array<Ref<ArtifactData>, 3> _artifacts;
};

} // namespace Quorvane2::inline Actors
