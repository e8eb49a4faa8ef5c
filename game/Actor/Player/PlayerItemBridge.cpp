/*
 * Mirrors the equipment of a character class and gives quick access to the artifacts in its three
 * slots. The lists are rebuilt whenever the config reports a change, and the cooldown methods then
 * work on the artifacts found last.
 */
#include "game/Actor/Player/PlayerItemBridge.h"

#include <algorithm>

#include "game/Data/CharacterClassConfig.h"
#include "game/Items/ArtifactData.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Actors {

// Subscribing tells nothing about what is worn already, so the handler is called once by hand to
// fill the lists.
CommonPlayerItemBridge::CommonPlayerItemBridge(CharacterClassConfig& characterClassConfig)
    : _characterClassConfig(characterClassConfig) {
    characterClassConfig.OnEquipmentChangedEvent.Add(this, &CommonPlayerItemBridge::OnEquipmentChanged);
    OnEquipmentChanged();
}

// Has to run before the bridge goes away, because the config would otherwise still call it.
void CommonPlayerItemBridge::Cleanup() {
    _characterClassConfig->OnEquipmentChangedEvent.Remove(this, &CommonPlayerItemBridge::OnEquipmentChanged);
}

void CommonPlayerItemBridge::OnEquipmentChanged() {
    equipments = _characterClassConfig->GetAllEquippedEquipment();
    const auto wornIn = [&](SlotIndex slot) {
        const auto item = std::ranges::find(equipments, slot, &EquipmentData::GetSlotIndex);
        // An empty slot gives null, which the loops below skip. If two items claimed one slot, the
        // first would count.
        return item == equipments.end() ? nullptr : item->As<ArtifactData>();
    };
    _artifacts = {wornIn(SlotIndex::Artifacts1), wornIn(SlotIndex::Artifacts2), wornIn(SlotIndex::Artifacts3)};
}

ArtifactData* CommonPlayerItemBridge::GetArtifact(int index) const {
    // Maps 2 and 3 to positions 1 and 2, and any other index to 0, so a wrong number cannot leave
    // the array.
    return _artifacts[index == 2 || index == 3 ? index - 1 : 0].Get();
}

void CommonPlayerItemBridge::UpdateArtifactSkillCoolDown(float deltaTime) {
    for (const Ref<ArtifactData>& artifact : _artifacts) {
        if (artifact && artifact->RuntimeSkill()) artifact->RuntimeSkill()->UpdateCooldown(deltaTime);
    }
}

void CommonPlayerItemBridge::UpdateArtifactSkillCoolDownPercent(float percent) {
    for (const Ref<ArtifactData>& artifact : _artifacts) {
        if (artifact && artifact->RuntimeSkill()) artifact->RuntimeSkill()->ReduceCooldownPercent(percent);
    }
}

// Matches the artifact's id, not its slot, so every worn artifact with that id is left out.
void CommonPlayerItemBridge::UpdateArtifactSkillCoolDownPercentExceptId(float percent, const std::string& id) {
    for (const Ref<ArtifactData>& artifact : _artifacts) {
        if (!artifact || artifact->Id() == id) continue;
        if (Skill* skill = artifact->RuntimeSkill()) skill->ReduceCooldownPercent(percent);
    }
}

} // namespace Quorvane2::inline Actors
