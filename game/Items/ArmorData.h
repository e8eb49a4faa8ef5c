#pragma once

#include "game/Items/EquipmentData.h"

namespace Quorvane2::inline Items {

class ArmorData;

/// A modifier whose value is its armour's main stat.
class ArmorParameterModify : public ParameterModify {
public:
    float GetValue() const override;

    Weak<ArmorData> armorData;
};

/// Gives its stat to whatever its armour modifiers name.
class ArmorData : public EquipmentData {
public:
    SlotIndex TargetSlot() const override { return SlotIndex::Armor; }

    /// Its rank's stat at its level.
    int GetMainStat() const;
    int MainStat() const override;

    /// `desc` is a pattern here, not a term.
    std::string GetDesc() const override;

    const std::vector<Ref<ArmorParameterModify>>& ArmorModifiers() const { return armorModifiers; }

protected:
    void OnCopiedFrom(const BaseSO& source) override;
    void OnAttach() override;
    void OnDetach() override;

private:
    DESCRIBED(ArmorData);

    std::vector<Ref<ArmorParameterModify>> armorModifiers;
};

} // namespace Quorvane2::inline Items
