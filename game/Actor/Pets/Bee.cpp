/*
 * A summoned companion that fights for its owner with a limited life and number of attacks.
 * `Summon` takes it from the pool and sets it up; stats that depend on the player are read through
 * `Keeper`, from the bonus attacks to the healing on each hit.
 */
#include "game/Actor/Pets/Bee.h"

#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Actor/Pets/PetStates.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Combat/TeamConfig.h"

namespace Quorvane2::inline Actors {

ENGINE_TYPE(Bee, Companion) {
    FIELD(aliveTime).AtLeast(0);
    FIELD(statByRank);
    FIELD(attackCount).AtLeast(0);
}

Bee& Bee::Summon(PetConfig& beeConfig, TeamConfig& team, Actor* beeOwner, int level, EquipmentRank rank,
                 const Vec3& center) const {
    Bee& bee = pools->Spawn(*this, nullptr, false);
    // The config comes first because `SetOwner` works out the damage from it, and both precede the
    // initialization because the attack total depends on the owner.
    bee.SetConfig(beeConfig, team);
    bee.SetOwner(beeOwner, level, rank);
    pools->Initialize(bee.GetSceneObject());
    bee.EnableMovement();
    bee.Warp(center + SimpleMath::RandomOnCircleXZ());
    bee.SpawnFx();
    return bee;
}

void Bee::SetConfig(ActorConfig& newConfig, TeamConfig& newTeamConfig) {
    petConfig = dynamic_cast<PetConfig*>(&newConfig);
    config = newConfig;
    teamConfig = newTeamConfig;
}

void Bee::SetOwner(Actor* newOwner, int level, EquipmentRank rank) {
    owner = newOwner;
    _weaponDamage = petConfig->GetDamage(StatOfRank(statByRank, rank), level);
}

void Bee::InitProperties() {
    Companion::InitProperties();
    aliveTimeRemain = aliveTime;
    totalAttackRemain = GetTotalAttack();
}

void Bee::InitStateMachine() {
    SetStates({New<BeeIdleState>(*this), New<BeeAttackState>(*this), New<DeadExplodeState>(*this)});
    ToIdleState();
}

// A bee summoned by a pet counts as belonging to that pet's owner.
Actor* Bee::Keeper() const {
    const Pet* pet = owner.As<Pet>();
    return pet ? pet->Owner() : owner.Get();
}

float Bee::KeeperStat(Ref<Parameter> Parameters::* stat) const {
    const Actor* keeper = Keeper();
    const Parameters* sheet = keeper ? keeper->GetParameters() : nullptr;
    return sheet ? (sheet->*stat)->Value() : 0;
}

int Bee::GetTotalAttack() const {
    // A count of 3 with a bonus of 1.6 gives 5; a negative bonus counts as 0.
    return attackCount + RoundToInt(std::max(KeeperStat(&Parameters::BeeAttackCountBonus), 0.0f));
}

void Bee::OnDealDamageToEnemy(const DealtDamage& dealt) {
    Companion::OnDealDamageToEnemy(dealt);
    const float share = KeeperStat(&Parameters::BeeHealToOwner);
    // A share above 0 proves there is a keeper, since `KeeperStat` gives 0 without one. A share of
    // 0.02 heals 10 of 500.
    if (share > 0) Keeper()->Heal({.amount = Keeper()->MaxHp() * share, .activeFx = true, .hpText = true});
}

void Bee::DeadExplode() {
    SpawnFx();
    Companion::DeadExplode();
}

void Bee::Despawn(const Vec3& position) {
    Companion::Despawn(position);
    // Cleared last, so that the owner is still known while the despawn event is raised.
    owner = nullptr;
}

} // namespace Quorvane2::inline Actors
