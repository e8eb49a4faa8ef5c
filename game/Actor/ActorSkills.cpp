/*
 * Drives an actor's current skill, together with the weapon, range weapon and buffs that go with
 * it. UseSkill is the common way in: it ends the running skill, records the new one, sets which
 * weapons are visible and only then calls Use. The OnSkill handlers keep the attacking,
 * dealingDamage, isCanMoveNextSkill and isSkillMoving flags in step with the phases of that skill.
 */
#include <algorithm>

#include "engine/Core/Time.h"
#include "game/Actor/Actor.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Actors {

Skill* Actor::CurrentSkill() const {
    return currentSkill.Get();
}

Skill* Actor::GetCurrentOrNextSkill() {
    return currentSkill ? currentSkill.Get() : GetNextWeaponSkill();
}

Skill* Actor::GetNextWeaponSkill() {
    return weapon ? weapon->GetNextSkill() : nullptr;
}

void Actor::UseSkill(Skill& skill, int attackIndex, int inputIndex, InputSkillIndex inputSkillIndex) {
    // Must come first: it clears currentSkill, shows the weapon and hides the range weapon. Run
    // any later, it would drop the new skill and undo the visibility that the lines below choose.
    StopCurrentSkill();
    currentSkill = skill;
    isCanMoveNextSkill = false;
    if (skill.TurnOffWeapon()) TurnOffWeapon();
    if (skill.TurnOnRangeWeapon()) TurnOnRangeWeapon();
    OnUseCurrentSkill();
    skill.Use(attackIndex, inputIndex, inputSkillIndex);
}

void Actor::UseWeaponSkill(Skill& skill, int inputIndex, bool allyAimed) {
    skill.SetupAllyAimed(allyAimed);
    UseSkill(skill, GetAttackIndex(), inputIndex,
             allyAimed ? InputSkillIndex::WeaponAllyBuff : InputSkillIndex::WeaponAttack);
    if (weapon) weapon->OnUseSkill(skill);
    OnUseWeaponSkill();
}

void Actor::UseRangeWeaponSkill(Skill& skill, int inputIndex) {
    if (!rangeWeapon) return;
    UseSkill(skill, GetAttackIndex(), inputIndex, InputSkillIndex::RangeWeaponAttack);
    // The slot is tested again because UseSkill has run the skill's own code since the first test.
    if (rangeWeapon) rangeWeapon->OnUseSkill(skill);
}

void Actor::StopCurrentSkill() {
    // Stop is called while currentSkill still points at the skill, whereas OnStopCurrentSkill
    // already finds it null. The hook and the weapon visuals are handled even when no skill was
    // running.
    if (currentSkill) currentSkill->Stop();
    currentSkill = nullptr;
    OnStopCurrentSkill();
    TurnOnWeapon();
    TurnOffRangeWeapon();
}

void Actor::OnSkillBeginAttack() {
    if (!currentSkill) return;
    attacking = true;
    ResetLastTimeAttack();
}

void Actor::OnSkillEndAttack() {
    // Without a begun attack only the flags are cleared, so a second end neither notifies the
    // skill twice nor shifts lastTimeAttack.
    if (Skill* skill = currentSkill.Get(); skill && attacking) {
        skill->OnEndAttack();
        if (skill->TurnOffWeapon()) TurnOnWeapon();
        TurnOffRangeWeapon();
        ResetLastTimeAttack();
    }
    attacking = dealingDamage = false;
}

void Actor::OnSkillCanMoveNextSkill() {
    if (!currentSkill) return;
    isCanMoveNextSkill = true;
    currentSkill->OnCanMoveNextSkill();
}

void Actor::OnSkillBeginMove(int index) {
    if (!currentSkill) return;
    isSkillMoving = true;
    ResetKnockBack();
    ActorMovement().OnSkillBeginMove(config->avoidancePriorityAttack);
    currentSkill->OnBeginMove(index);
}

void Actor::OnSkillStopMove(int index) {
    // Unlike the beginning of a move, this needs no current skill: the flag and the normal
    // avoidance priority must come back even if the skill was dropped midway.
    isSkillMoving = false;
    if (currentSkill) currentSkill->OnStopMove(index);
    ActorMovement().OnSkillStopMove(config->avoidancePriorityNormal);
}

void Actor::OnExitSkillState() {
    // Read before the flags are cleared, so that an attack cut short still counts as the latest
    // one.
    if (attacking) ResetLastTimeAttack();
    attacking = dealingDamage = isSkillMoving = false;
    ActorMovement().OnSkillStopMove(config->avoidancePriorityNormal);
}

void Actor::ResetLastTimeAttack() {
    lastTimeAttack = Time::Now();
}

WeaponData* Actor::GetWeapon() const {
    return weapon.Get();
}

void Actor::SetWeapon(WeaponData* value) {
    weapon = value;
}

WeaponData* Actor::GetRangeWeapon() const {
    return rangeWeapon.Get();
}

void Actor::SetRangeWeapon(WeaponData* value) {
    rangeWeapon = value;
}

void Actor::AttachDefaultWeapon(WeaponData* newWeapon) {
    StopCurrentSkill();
    if (WeaponData* old = weapon.Get()) {
        old->Detach();
        old->SetSlotIndex(SlotIndex::None);
    }
    weapon = newWeapon;
    if (!newWeapon) return;
    newWeapon->SetSlotIndex(SlotIndex::DefaultWeapon);
    newWeapon->Attach(this);
}

void Actor::UnEquipDefaultWeapon() {
    if (weapon) weapon->Detach();
    weapon = nullptr;
}

void Actor::TurnOnWeapon() {
    if (weapon) weapon->TurnOnVisual();
}

void Actor::TurnOffWeapon() {
    if (weapon) weapon->TurnOffVisual();
}

void Actor::TurnOnRangeWeapon() {
    if (rangeWeapon) rangeWeapon->TurnOnVisual();
}

void Actor::TurnOffRangeWeapon() {
    if (rangeWeapon) rangeWeapon->TurnOffVisual();
}

void Actor::AddBuff(BuffData& buff) {
    // Buffs are told apart by address, so the same object is held once, and the event fires only
    // when the list really changes.
    if (std::find(_buffs.begin(), _buffs.end(), &buff) != _buffs.end()) return;
    _buffs.push_back(buff);
    onBuffChangedEvent.Invoke();
}

void Actor::RemoveBuff(BuffData& buff) {
    if (std::erase(_buffs, &buff) > 0) onBuffChangedEvent.Invoke();
}

bool Actor::IsBuffActivated(BuffData::BuffType buffType) const {
    return std::ranges::any_of(_buffs, [&](const Ref<BuffData>& buff) { return buff->type == buffType; });
}

DamageConfig Actor::BuffModifyDamageConfig(DamageConfig damageConfig) const {
    // Each buff works on the result of the one before, so the order of adding can matter.
    for (const Ref<BuffData>& buff : _buffs) damageConfig = buff->ModifyDamageConfig(std::move(damageConfig));
    return damageConfig;
}

} // namespace Quorvane2::inline Actors
