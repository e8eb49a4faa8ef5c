/*
 * Drives one pooled vine from Setup until its time runs out. Setup places it, starts it moving and
 * makes the first scan; Tick then scans at a fixed interval and returns the vine to the pool. A
 * scan damages the targets it finds and then tries to root them. Until Setup has run, Tick does
 * nothing.
 */
#include "game/Skills/Artifacts/Vine.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/Combat/IDamageSource.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(Vine, BaseMono) {
    FIELD(agent).Required();
    FIELD(hurtBox).Required();
    FIELD(vineHitRoot);
    FIELD(postDamageSpecialConfig);
}

void Vine::Initialize() {
    constexpr int YieldsToAll = 999;
    BaseMono::Initialize();
    _isSetup = false;
    agent->speed = 0;
    agent->obstacleAvoidance = ObstacleAvoidance::None;
    agent->avoidancePriority = YieldsToAll;
}

void Vine::Setup(VineData vineData) {
    data = std::move(vineData);
    agent->Warp(data.position);
    agent->speed = data.speed;
    // The height is dropped before normalising, so a tilted direction still gives the full speed
    // along the ground.
    agent->SetVelocity(Normalized(Flat(data.direction)) * data.speed);
    _timeRemain = data.duration;
    _lastTimeTick = 0;
    _isSetup = true;
    // Must be ready before DealDamage below, which may already pass it to a root.
    _postApplyDamageData = CombinedDamageData::Combine(data.sourceData, postDamageSpecialConfig);
    DealDamage();
}

void Vine::Tick() {
    if (!_isSetup || _timeRemain <= 0) return;
    _lastTimeTick += Time::DeltaTime();
    _timeRemain -= Time::DeltaTime();
    // Catches up after a long frame: 1.2 seconds gathered at an interval of 0.5 make two scans and
    // leave 0.2.
    for (; _lastTimeTick >= data.damageInterval; _lastTimeTick -= data.damageInterval) DealDamage();
    if (_timeRemain <= 0) pools->Despawn(GetSceneObject());
}

void Vine::DealDamage() {
    if (!data.sourceData.damageSource) return;
    const Vec3 position = GetTransform().Position();
    for (const HitScanData& hit : hurtBox->Scan(data.damageLayer)) {
        IDamageTaker& target = *hit.damageTaker;
        // An explosive box pushes targets away from the vine, any other along its heading.
        const Vec3 push = hurtBox->ExplosionForce() ? target.Position() - position : GetTransform().Forward();
        const CombinedDamageData damage = CombinedDamageData::Combine(data.sourceData, data.damageConfig);
        target.TakeDamage(hit.Shape(damage, Normalized(Flat(push)), position));
        OnDealDamage(target);
    }
}

void Vine::OnDealDamage(IDamageTaker& damageTaker) {
    // Runs after the damage, so a target killed by the hit is not rooted.
    if (!vineHitRoot || !damageTaker.Alive() || !damageTaker.CanBeCinch()) return;
    VineHitRoot& root = pools->Spawn(vineHitRoot);
    root.OnRooted(damageTaker);
    if (data.isApplyPostDamage) {
        root.SetupPostCombineDamage(true, _postApplyDamageData, data.rootedLiveTime);
    } else {
        root.SetupPostCombineDamage(false);
    }
}

} // namespace Quorvane2::inline Skills
