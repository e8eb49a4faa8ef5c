/*
 * Works out what a pet is worth in a fight and which skill and target come next, and gives each
 * kind its set of states. Stats are computed on demand from petStat, the owner and the running
 * buffs, so a change of owner shows at the next read. Config, level and rank must be set before
 * the skills are initialised, because the copies take them over at that moment. The states call
 * UseNextSkill to attack, and the target found for that attack is dropped when it ends.
 */
#include "game/Actor/Pets/Pet.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Actor/Pets/PetStates.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Collection/DamageTakerCollection.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Actors {

ENGINE_TYPE(Pet, Companion) {
    FIELD(buffAttackParticleSystem);
    FIELD(appearFxParticleSystem);
    FIELD(tomeBloomBuffFxTemplate);
}

ENGINE_TYPE(PetLefty, Pet) {}
ENGINE_TYPE(PetBeeHive, Pet) {}

void Pet::SetConfig(ActorConfig& newConfig, TeamConfig& newTeamConfig) {
    // The config has to be a PetConfig: the cast gives null for any other type, and InitSkills
    // reads through the pointer.
    petConfig = dynamic_cast<PetConfig*>(&newConfig);
    Companion::SetConfig(newConfig, newTeamConfig);
}

void Pet::SetupRankAndLevel(int newLevel, EquipmentRank newRank) {
    level = newLevel;
    rank = newRank;
}

void Pet::OnAttach(Actor* newOwner) {
    owner = newOwner;
    // Comes after the owner is set, because MaxHp counts the owner's bonuses; the other way round
    // the pet would start without them.
    SetHp(MaxHp());
}

void Pet::OnDetach(bool explodeFx) {
    // Cleared first, so that whatever the death sets off finds no owner, and OwnerStat gives 0.
    owner = nullptr;
    InstantDead({});
    SetHp(0);
    if (explodeFx) SpawnFx();
}

void Pet::InitProperties() {
    Companion::InitProperties();
    forceFollowOwner = false;
}

void Pet::InitSkills() {
    Companion::InitSkills();
    // Kept out of the skills list, so the rotation does not come back to it.
    spawnSkill = petConfig->spawnSkill ? Learn(*petConfig->spawnSkill) : nullptr;
    isUseSpawnSkill = false;
    currentSkillIndex = 0;
}

Ref<Skill> Pet::Learn(const Skill& source) {
    Ref<Skill> skill = Companion::Learn(source);
    // The level and rank are fixed on the copy here; a later SetupRankAndLevel does not reach
    // skills already learned.
    skill->SetPowerAndRank(level, rank, 0);
    return skill;
}

void Pet::InitStateMachine() {
    SetStates({New<PetFollowState>(*this), New<PetAttackState>(*this), New<DeadAnimAndExplodeState>(*this),
               New<StaggerState>(*this)});
    ToIdleState();
}

void Pet::CleanUp() {
    Companion::CleanUp();
    // The base detaches the skills in its list, and the spawn skill is not among them. The
    // exchange leaves null behind, so a second call finds nothing to detach.
    if (const Ref<Skill> skill = std::exchange(spawnSkill, nullptr)) skill->Detach();
}

void Pet::WarpToOwner() {
    PlayIfSet(feedback->appearFeedback);
    // Dropped because it was chosen from the old position. An owner is required here, as the next
    // line reads its position.
    nearestTarget = nullptr;
    Warp(owner->Position() + SimpleMath::RandomOnCircleXZ() * petConfig->followDistance);
    ReplayIfSet(appearFxParticleSystem);
    ToIdleState();
}

void Pet::SetForceFollowOwner() {
    forceFollowOwner = true;
    ToIdleState();
}

bool Pet::IsAttackTimeMatch() const {
    // The interval shrinks with the buff: 2 seconds and an attack speed bonus of 0.25 give 1.5,
    // and strictly more than that must have passed.
    return CanPerformAction() && Time::Now() - LastTimeAttack() > AttackInterval();
}

Skill* Pet::GetNextWeaponSkill() {
    if (spawnSkill && !isUseSpawnSkill) return spawnSkill.Get();
    // The counter keeps growing and the remainder wraps it: with three skills, a count of 4 gives
    // skills[1].
    return skills.empty() ? nullptr : skills[currentSkillIndex % skills.size()].Get();
}

void Pet::UseNextSkill() {
    if (Skill* skill = GetCurrentOrNextSkill()) UseSkill(*skill);
    // Raised after the lookup, because GetNextWeaponSkill offers the spawn skill for as long as
    // this is false.
    isUseSpawnSkill = true;
    ++currentSkillIndex;
}

IDamageTaker* Pet::GetAimedEnemy(const Vec3&, float range, bool) {
    // A valid target is kept while the pet is attacking, so it does not switch in the middle of a
    // skill. Otherwise the nearest enemy is looked up again. Direction and angle play no part.
    if (!(nearestTarget && nearestTarget->CanBeTarget() && Attacking())) nearestTarget = GetNearestEnemy(range);
    return nearestTarget.Get();
}

void Pet::OnSkillEndAttack() {
    Companion::OnSkillEndAttack();
    nearestTarget = nullptr;
}

float Pet::MaxHp() const {
    // A base of 100 with a bonus of 0.2 and 30 from the owner gives 100 * 1.2 + 30 = 150.
    return petStat.maxHp * (1 + OwnerStat(&Parameters::PetHpBonus)) + OwnerStat(&Parameters::PetBonusHpByOwner);
}

int Pet::WeaponDamage() const {
    const float ownerBonus = owner ? owner->PetDamageBonus() : 0;
    // The bonuses add up before they multiply: 0.1, 0.2 and 0.2 make a factor of 1.5, so 40 damage
    // becomes 60.
    const float factor = 1 + ownerBonus + _tomeBloomBuff.DamageBonus() + _damageStaffBonusBuff.DamageBonus();
    return RoundToInt(static_cast<float>(petStat.damage) * factor);
}

void Pet::BuffTomeBloom(const TomeBloomBuff& buff) {
    constexpr float RadiiAside = 1.5f;
    // Stored before the template test, so the bonuses count even for a pet that has no effect to
    // show.
    _tomeBloomBuff = buff;
    if (!tomeBloomBuffFxTemplate) return;
    if (!_tomeBloomBuffFx) {
        _tomeBloomBuffFx = pools->Spawn(tomeBloomBuffFxTemplate, &GetTransform());
        _tomeBloomBuffFx->GetTransform().SetLocalPosition({});
    }
    _tomeBloomBuffFx->GetSceneObject().SetActive(buff.IsValid());
    _tomeBloomBuffFx->Setup(buff, {Radius() * RadiiAside, LockPosition().y - Position().y, 0});
}

void Pet::UpdateStatusEffect() {
    Companion::UpdateStatusEffect();
    UpdateBuff();
}

void Pet::UpdateBuff() {
    const float deltaTime = Time::DeltaTime();
    _tomeBloomBuff.Tick(deltaTime);
    // The tick comes first, so a buff that runs out in this frame also loses its effect in this
    // frame.
    if (!_tomeBloomBuff.IsValid()) _tomeBloomBuffFx.Despawn(*pools);
    // The rate is a share of maximum HP per second: 200 HP at 0.05 heals 10 a second, or 0.2 in a
    // frame of 0.02 seconds.
    if (const float rate = _tomeBloomBuff.HealRateBonus(); rate > 0) Heal({.amount = MaxHp() * rate * deltaTime});
    _damageStaffBonusBuff.Tick(deltaTime);
}

void Pet::ClearStatusEffects() {
    Companion::ClearStatusEffects();
    _tomeBloomBuffFx.Despawn(*pools);
    _tomeBloomBuff = {};
    _damageStaffBonusBuff = {};
    ResetFx(buffAttackParticleSystem);
}

// Lefty

void PetLefty::InitStateMachine() {
    SetStates({New<PetFollowState>(*this), New<PetAttackState>(*this), New<DeadAnimAndExplodeState>(*this),
               New<StaggerState>(*this), New<GetHitState>(*this)});
    ToIdleState();
}

float PetLefty::MaxHp() const {
    constexpr float HpPerReflection = 3;
    // With an owner's stat sheet, the base HP is added a second time and raised by reflection. A
    // base of 100, a reflection of 0.1 and no other bonus give 100 + 100 * 1.3 = 230.
    return Pet::MaxHp() + (OwnerParameters() ? petStat.maxHp * (1 + HpPerReflection * DamageReflectionByMaxHp()) : 0);
}

IDamageTaker* PetLefty::GetAimedEnemy(const Vec3& forward, float range, bool followAngle) {
    IDamageTaker* marked = owner ? owner->AimedEnemy() : nullptr;
    // The owner's target wins without a look at range. The ally test keeps the pet off its own
    // team when the owner aims at one of them.
    if (marked && marked->CanBeTarget() && !AllyCollection().Contains(marked)) return marked;
    return Pet::GetAimedEnemy(forward, range, followAngle);
}

void PetLefty::UpdateBuff() {
    Pet::UpdateBuff();
    _damageReduceBuff.Tick(Time::DeltaTime());
}

void PetLefty::ClearStatusEffects() {
    Pet::ClearStatusEffects();
    _damageReduceBuff = {};
}

// The hive

void PetBeeHive::InitProperties() {
    Pet::InitProperties();
    // Bees from an earlier use of this hive must not count towards the new one.
    summonList.clear();
}

void PetBeeHive::InitStateMachine() {
    // There is no follow state, which is why a hive stays put. PetAttackState returns to whichever
    // state is the IIdleState, here BeeHiveIdleState, and that one goes straight back to
    // attacking.
    SetStates({New<AppearState>(*this), New<BeeHiveIdleState>(*this), New<PetAttackState>(*this),
               New<DeadExplodeState>(*this)});
    ChangeState<AppearState>();
}

void PetBeeHive::RemoveSummoner(const IActor& bee) {
    // Matches by address; a bee that is not in the list changes nothing.
    std::erase_if(summonList, [&](const Ref<Actor>& each) { return each.Get() == &bee; });
}

} // namespace Quorvane2::inline Actors
