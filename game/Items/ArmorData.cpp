/*
 * Feeds an armour's stat into its owner's parameters. OnCopiedFrom ties each modifier to the new
 * copy, OnAttach applies them and OnDetach takes them off.
 */
#include "game/Items/ArmorData.h"

#include "engine/Math/Scalars.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"

namespace Quorvane2::inline Items {

ENGINE_TYPE(ArmorParameterModify, ParameterModify) {}

ENGINE_TYPE(ArmorData, EquipmentData) {
    FIELD(armorModifiers);
}

float ArmorParameterModify::GetValue() const {
    return armorData ? static_cast<float>(armorData->GetMainStat()) : 0;
}

int ArmorData::GetMainStat() const {
    const float stat = GetBaseStat();
    // A base stat of 12 with a multiplier of 1.5 gives 18; zero or less skips the multiplier.
    return stat <= 0 ? 0 : RoundToInt(stat * BaseStatMult());
}

int ArmorData::MainStat() const {
    return armorModifiers.empty() ? 0 : RoundToInt(armorModifiers.front()->GetValue());
}

std::string ArmorData::GetDesc() const {
    return Format(desc, MainStat());
}

void ArmorData::OnCopiedFrom(const BaseSO& source) {
    EquipmentData::OnCopiedFrom(source);
    // GetValue returns 0 for a modifier without armour, so this link has to exist before OnAttach
    // applies it.
    for (const auto& modifier : armorModifiers) modifier->armorData = this;
}

void ArmorData::OnAttach() {
    if (!Owner()) return;
    for (const auto& modifier : armorModifiers) modifier->Apply(OwnerParameters());
}

void ArmorData::OnDetach() {
    for (const auto& modifier : armorModifiers) modifier->UnApply(OwnerParameters());
}

} // namespace Quorvane2::inline Items
