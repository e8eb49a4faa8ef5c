/*
 * Gives three kinds of pet their skills: an entrance that ends in a blast, a smash, a hive that
 * keeps a swarm of bees going, and the bees' sting. Animation events do much of the work, calling
 * the handlers here while a routine waits or moves the pet frame by frame. The two melee skills
 * let their base build the combined damage first and then change the result. Talents are read from
 * the parameters of the pet's owner, not from the pet itself.
 */
#include "game/Skills/Pets/PetSkills.h"

#include "engine/Core/Time.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Reflection/Describe.h"
#include "game/Combat/TeamLayers.h"
#include "game/Helper/ExplodeHelper.h"
#include "game/Helper/FxHelper.h"
#include "game/Helper/OptionalFx.h"
#include "game/Helper/SkillWeapons.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(LeftySpawnSkill, Skill) {
    FIELD(animation).Required().AnimatorState();
    FIELD(clip).Required();
    FIELD(animSpeed).AtLeast(0);
    FIELD(useCurrentWeapon);
    FIELD(attachConfigs);
    FIELD(damageLayer);
    FIELD(damageConfig);
    FIELD(beginFeedback);
    FIELD(scaleFx);
    FIELD(explosionFxTemplate).Required();
    FIELD(explosionFeedback);
    FIELD(offsetPosition);
}

ENGINE_TYPE(LeftyAoeSkill, MeleeSkill) {
    FIELD(bonusDamageSelector);
    FIELD(leftyReductionDamageSelector);
    FIELD(reductionDamageDuration).AtLeast(0);
}

ENGINE_TYPE(BeeHiveSummonSkill, Skill) {
    FIELD(animationSpawn).Required().AnimatorState();
    FIELD(configs).Required();
    FIELD(beeTemplate).Required();
    FIELD(beginFeedback);
    FIELD(delaySpawnTime).AtLeast(0);
    FIELD(maxSummonCount).AtLeast(0);
    FIELD(aliveDuration).AtLeast(0);
}

ENGINE_TYPE(BeeAttackSkill, MeleeSkill) {
    FIELD(selector);
}

// Lefty's entrance

void LeftySpawnSkill::PrepareSkill() {
    _weapons = SkillHelper::TakeWeapons(*pools, *actor, attachConfigs, useCurrentWeapon);
    const AnimationEvent* begin = clip->FindEvent("OnBeginMove");
    const AnimationEvent* stop = clip->FindEvent("OnStopMove");
    // The window is measured on the clip and then scaled by the playing speed: events at 0.4 and
    // 1.0 seconds at speed 2 leave 0.3 seconds for the drop.
    if (begin && stop) _moveTime = (stop->time - begin->time) / animSpeed;

    _moving = false;
    actor->DisableMovement();
    actor->TurnOffHitBox();
    // The summoned point has to be kept before the pet is moved to the start of its drop, or the
    // drop would aim at its own start.
    _targetPos = actor->Position();
    actor->GetTransform().SetPosition(_targetPos + offsetPosition);
}

Routine LeftySpawnSkill::IEPerform() {
    actor->TurnOnVisual();
    actor->PlayAnimation(animation, {.speed = animSpeed, .fade = true});
    actor->SetRootMotionMult(rootMotionMult);
    PlayIfSet(beginFeedback);
    // This loop has no end of its own; the skill is over once the pet's animation no longer plays.
    while (true) {
        const float step = _moveSpeed * Time::DeltaTime();
        if (_moving && step > 0) actor->GetTransform().SetPosition(MoveTowards(actor->Position(), _targetPos, step));
        co_await NextFrame();
    }
}

void LeftySpawnSkill::OnBeginMove(int) {
    constexpr float FloorReach = 5;
    // The landing point is moved onto walkable ground within reach. If there is none, the pet's
    // present position is the target, so the distance and the speed are 0 and it stays where it
    // is.
    _targetPos = NavMesh::SamplePosition(_targetPos, FloorReach, NavMesh::Walkable).value_or(actor->Position());
    // A constant speed that covers the way in the window: 6 units in 0.3 seconds make 20 units a
    // second.
    _moveSpeed = Distance(actor->Position(), _targetPos) / _moveTime;
    _moving = true;
    actor->DisableMovement();
}

// Without a begin event before it, this leaves the position alone, yet it enables movement in
// either case.
void LeftySpawnSkill::OnStopMove(int) {
    // The frames of the window need not add up to its length.
    if (std::exchange(_moving, false)) actor->GetTransform().SetPosition(_targetPos);
    actor->EnableMovement();
}

void LeftySpawnSkill::OnBeginTrail(int) {
    SkillHelper::ToggleTrail(_weapons, true);
}

void LeftySpawnSkill::OnStopTrail(int) {
    SkillHelper::ToggleTrail(_weapons, false);
}

void LeftySpawnSkill::OnCustomEvent(int index) {
    Skill::OnCustomEvent(index);
    const Transform& pose = explosionFxTemplate->GetTransform();
    // The template's position is read as a point in the pet's own space, so one at (0, 0, 2) lies
    // ahead of the pet and turns with it. The effect and the damage share this centre and the same
    // radius.
    const Vec3 center = actor->GetTransform().TransformPoint(pose.Position());
    FxHelper::SpawnExplodeFx(*pools, center, actor->GetTransform().TransformDirection(pose.Forward()), Radius(),
                             scaleFx, explosionFxTemplate, explosionFeedback, actor.Get());
    ExplodeHelper::Scan(center, Radius(), CombinedDamageData::Combine(GetDamageSourceData(), damageConfig),
                        TeamLayerMask(actor.Get(), damageLayer));
}

// Gives back what the preparation took: movement, the hit box and the weapons. An entrance that
// stops before its move window closes therefore still leaves a pet that can move and be hit.
void LeftySpawnSkill::DoStop() {
    actor->EnableMovement();
    actor->TurnOnHitBox();
    SkillHelper::ReleaseWeapons(*pools, _weapons, useCurrentWeapon);
}

// Lefty's smash

float LeftyAoeSkill::Talent(const ParameterSelector& selector) const {
    // An actor that is not a PetLefty has no talent, and a negative value counts as 0.
    const auto* lefty = actor.As<PetLefty>();
    return lefty ? std::max(selector.ValueIn(lefty->OwnerParameters()), 0.0f) : 0;
}

void LeftyAoeSkill::OnAttach() {
    MeleeSkill::OnAttach();
    // The amount is remembered, so that the detach takes off exactly what was added here, even if
    // the owner's parameters have changed since.
    _bonusDamage = Talent(bonusDamageSelector);
    damageBonus += _bonusDamage;
}

void LeftyAoeSkill::OnDetach() {
    damageBonus -= std::exchange(_bonusDamage, 0);
    MeleeSkill::OnDetach();
}

void LeftyAoeSkill::SetupCombineDamage(int index) {
    MeleeSkill::SetupCombineDamage(index);
    // This goes by the bonus stored at the attach, not by the owner's present value.
    if (_bonusDamage > 0) _combinedDamageData.staggerChance = 1;
}

void LeftyAoeSkill::DoStop() {
    MeleeSkill::DoStop();
    const float reduction = Talent(leftyReductionDamageSelector);
    // A value above 0 can only come from a PetLefty, which is why the cast needs no check here.
    if (reduction > 0) actor.As<PetLefty>()->BuffDamageReduce({{reductionDamageDuration}, reduction});
}

// The hive

float BeeHiveSummonSkill::DelaySpawnTime() const {
    if (!_beeHive || !_beeHive->OwnerParameters()) return 0;
    // The stat is a share added to the wait: with a delay of 2 seconds, -0.25 gives 1.5.
    return delaySpawnTime * (1 + _beeHive->OwnerStat(&Parameters::BeeHiveSpawnBeeReduce));
}

int BeeHiveSummonSkill::MaxSummonCount() const {
    return maxSummonCount + (_beeHive ? RoundToInt(_beeHive->OwnerStat(&Parameters::BeeHiveLimitBonus)) : 0);
}

Routine BeeHiveSummonSkill::IEPerform() {
    PlayIfSet(beginFeedback);
    if (!_beeHive) co_return;
    const float start = Time::Now();
    float lastSummon = start;
    // The first swarm comes without animation or delay. A hive with no lifetime skips both this
    // and the loop below, and ends at once.
    for (int left = aliveDuration > 0 ? MaxSummonCount() : 0; left > 0; --left) SummonBee();

    while (Time::Now() - start < aliveDuration) {
        // The wait runs from the last summon, not from the loss of a bee. With a delay of 2
        // seconds, a bee lost 5 seconds after the last summon is replaced right away. Limit and
        // delay are asked for anew each frame, so changed stats take effect during the hive's
        // life.
        if (std::ssize(_beeHive->SummonList()) < MaxSummonCount() && Time::Now() - lastSummon >= DelaySpawnTime()) {
            // The flag is still true from the summon before, so it must be cleared before the
            // animation starts; the shoot event sets it again through SummonBee.
            _isSpawned = false;
            actor->PlayAnimation(animationSpawn);
            while (!_isSpawned) co_await NextFrame();
            lastSummon = Time::Now();
        }
        co_await NextFrame();
    }
    // The stop condition is never met, so the hive's end has to come from here.
    actor->Alive() ? actor->InstantDead({}) : actor->Despawn(actor->Position());
}

void BeeHiveSummonSkill::SummonBee() {
    // Set before the check below, so that the waiting routine goes on even when a dead hive brings
    // out no bee.
    _isSpawned = true;
    if (!_beeHive || !_beeHive->Alive()) return;
    Bee& bee =
        beeTemplate->Summon(*configs, *actor->GetTeamConfig(), _beeHive->Owner(), Power(), Rank(), actor->Position());
    // The despawn takes the bee off the hive's list, and that is what makes room for the next one.
    bee.OnDespawnEvent().Add(this, &BeeHiveSummonSkill::OnSummonDespawn);
    _beeHive->AddSummoner(bee);
}

void BeeHiveSummonSkill::OnSummonDespawn(IActor& bee) {
    bee.OnDespawnEvent().RemoveAll(this);
    if (_beeHive && _beeHive->Alive()) _beeHive->RemoveSummoner(bee);
}

// Bees may still be out when the skill stops. They are left as they are, but their despawn no
// longer calls this skill.
void BeeHiveSummonSkill::DoStop() {
    if (!_beeHive) return;
    for (const Ref<Actor>& bee : _beeHive->SummonList()) {
        if (bee) bee->OnDespawnEvent().RemoveAll(this);
    }
}

// The sting

void BeeAttackSkill::SetupCombineDamage(int index) {
    constexpr StatusEffectData Numbing{
        .type = StatusEffectType::Slow, .chance = 1, .duration = 3, .tickInterval = 3, .damageValue = 0.35f};
    MeleeSkill::SetupCombineDamage(index);
    const auto* bee = actor.As<Bee>();
    // Without the talent the sting keeps the damage and effects that the base gave it.
    if (!bee || selector.ValueIn(bee->OwnerParameters()) <= 0) return;
    // The assignment replaces the whole list, so the slow is the only effect left.
    _combinedDamageData.statusEffectDatas = {Numbing};
    _combinedDamageData.damageBonus += 1;
}

} // namespace Quorvane2::inline Skills
