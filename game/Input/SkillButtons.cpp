/*
 * Draws cooldowns over the skill buttons. Each display reads the hero from the player variable on
 * every tick, so a change of hero needs no event here. The roll and heal displays keep their last
 * fill when there is no hero or skill, while the artifact display falls back to 0. That one also
 * caches the equipped item and ticks from the cache.
 */
#include "game/Input/SkillButtons.h"

#include <stdexcept>

#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "game/Actor/Player/Player.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Items/ArtifactData.h"
#include "game/Skills/Pets/SummonSkills.h"
#include "game/Skills/QuickActionSkill.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline Inputs {

ENGINE_TYPE(CooldownDisplay, BaseMono) {
    FIELD(player).Default("variables/player");
    FIELD(iconCooldown).Required();
}

ENGINE_TYPE(RollButton, CooldownDisplay) {}

void RollButton::Tick() {
    const Ref<Player> hero = player->Value();
    if (hero && hero->SkillRoll()) iconCooldown->SetFillAmount(hero->SkillRoll()->CooldownRatio());
}

ENGINE_TYPE(HealButton, CooldownDisplay) {}

void HealButton::Tick() {
    const Ref<Player> hero = player->Value();
    if (hero && hero->SkillHeal()) iconCooldown->SetFillAmount(hero->SkillHeal()->CooldownRatio());
}

ENGINE_TYPE(ArtifactButton, CooldownDisplay) {
    FIELD(icon).Required();
    FIELD(nonIcon).Required();
    FIELD(playPersistentData).Default("profile/player");
    FIELD(activeGo).Required();
    FIELD(index);
    METHOD(UpdateArtifactIcon);
}

void ArtifactButton::ListenEvents() {
    // The event reports only later changes; Initialize makes the first call to fill the cache.
    playPersistentData->OnEquipmentChangedEvent.Add(this, &ArtifactButton::UpdateArtifactIcon);
}

void ArtifactButton::StopListenEvents() {
    playPersistentData->OnEquipmentChangedEvent.Remove(this, &ArtifactButton::UpdateArtifactIcon);
}

void ArtifactButton::UpdateArtifactIcon() {
    const SlotIndex slot = index == 2   ? SlotIndex::Artifacts2
                           : index == 3 ? SlotIndex::Artifacts3
                                        : SlotIndex::Artifacts1;
    // A null result, as for an item that is not an artifact, makes the icon fall back to nonIcon
    // and Tick treat the slot as having no skill.
    _artifactData = dynamic_cast<ArtifactData*>(playPersistentData->GetEquippedEquipment(slot));
    icon->SetSprite((_artifactData ? _artifactData->ButtonIcon() : nonIcon).Get());
}

void ArtifactButton::Tick() {
    // An artifact has no skill until a hero has put it on.
    const Skill* skill = player->Value() && _artifactData ? _artifactData->RuntimeSkill() : nullptr;
    const bool performing = skill && skill->Performing();
    activeGo->SetActive(performing);
    // A summoning skill at work shows its warp ratio in place of the cooldown. Once it stops
    // performing, the other branch takes the fill back.
    if (const auto* summon = dynamic_cast<const SummonPetSkill*>(skill); summon && performing) {
        iconCooldown->SetFillAmount(summon->WarpRatio());
    } else {
        iconCooldown->SetFillAmount(skill ? skill->CooldownRatio() : 0);
    }
}

ENGINE_ENUM(SkillButtonType, Weapon, RangeWeapon, Roll, Artifact1, Artifact2, Artifact3, Heal);

ENGINE_TYPE(SkillButton, CooldownDisplay) {
    FIELD(buttonType);
    FIELD(background);
    FIELD(handle);
}

void SkillButton::Initialize() {
    // Only the Weapon type reads background and handle. They are not marked Required, so a Weapon
    // button needs both set in content.
    if (buttonType != SkillButtonType::Weapon) return;
    background->GetSceneObject().SetActive(false);
    handle->GetSceneObject().SetActive(false);
}

void SkillButton::Tick() {
    const Ref<Player> hero = player->Value();
    if (!hero || buttonType == SkillButtonType::Weapon || buttonType == SkillButtonType::RangeWeapon) return;
    // The return above comes first, so this throw is reached only when there is a hero.
    if (buttonType != SkillButtonType::Roll) throw std::out_of_range("buttonType is out of range");
    if (const Skill* roll = hero->SkillRoll()) SetCooldown(roll->CooldownRatio(), roll->ChargeCount());
}

void SkillButton::SetCooldown(float amount, int count) {
    // A remaining charge overrides the ratio: an amount of 0.4 fills to 1 with one charge and to
    // 0.4 with none.
    iconCooldown->SetFillAmount(count > 0 ? 1 : amount);
}

} // namespace Quorvane2::inline Inputs
