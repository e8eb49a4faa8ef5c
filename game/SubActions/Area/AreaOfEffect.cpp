/*
 * Runs a patch of ground that deals one damage record per tick. Setup stores the data, shows the
 * effects and deals the first hit itself; Tick then follows the target, deals the hits that have
 * come due and calls Despawn after the last. Despawn triggers the end action and reaches Leave, at
 * once or after a shrink tween. While _isDeSpawned is true, Tick does nothing and a further
 * Despawn has no effect.
 */
#include "game/SubActions/Area/AreaOfEffect.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Tween/Tween.h"
#include "framework/Utils/Extensions/TransformExtensions.h"
#include "game/Combat/TeamConfig.h"
#include "game/Helper/OptionalFx.h"
#include "game/Parameters/Parameters.h"

namespace Quorvane2::inline SubActions {

ENGINE_TYPE(AreaOfEffectData) {
    FIELD(damageData);
    FIELD(tickInterval).AtLeast(0);
    FIELD(radius);
}

ENGINE_TYPE(DamageZone, BaseMono) {
    FIELD(hurtBox).Required();
    FIELD(spawnFeedback);
    FIELD(loopFeedback);
    FIELD(playLoopFeedbackInterval).AtLeast(0);
}

ENGINE_TYPE(AreaOfEffect, DamageZone) {
    FIELD(circleObstacleCollection);
    FIELD(fxTemplate);
    FIELD(fxOffset);
    FIELD(scaleAoe);
    FIELD(depspawnFxImmediately);
    FIELD(hitFeedback);
    FIELD(isPooling);
}

ENGINE_TYPE(AoeOfEffectDagger, AreaOfEffect) {
    FIELD(poisonDamageBonus);
    FIELD(deBuffDamageEnemy);
}

std::vector<HitScanData> DamageZone::ScanAfresh(LayerMask layers) {
    // Emptying the group lets takers from an earlier tick be found again; otherwise a lasting area
    // could hit them only once.
    hurtBox->Group().DamageTakers().clear();
    return hurtBox->Scan(layers);
}

// Points outward from the centre for an explosive hurt box, otherwise the way the zone faces.
Vec3 DamageZone::PushDirection(const IDamageTaker& taker) const {
    return Normalized(Flat(hurtBox->ExplosionForce() ? taker.Position() - Position() : GetTransform().Forward()));
}

void DamageZone::PlayLoopFeedback() {
    if (!loopFeedback || Time::Now() - lastTimePlayLoopFeedback <= playLoopFeedbackInterval) return;
    loopFeedback->Play();
    lastTimePlayLoopFeedback = Time::Now();
}

void AreaOfEffect::Setup(Transform* target, const AreaOfEffectData& data, const DamageSourceData& source,
                         LayerMask layers, SubAction* onEnd) {
    _isDeSpawned = true;
    endAction = onEnd;
    followTarget = target;
    areaOfEffectData = data;
    sourceData = source;
    damageLayer = layers;
    hurtBox->OverrideRadius(data.radius);
    Show();
    AddObstacle();

    _isDeSpawned = false;
    time = 0;
    tickCount = 0;
    // This hit uses record 0. Empty damageData has no record to read, so the hit is skipped and
    // the first Tick ends the area.
    if (TotalTick() > 0) DealDamage();
    tickCount = 1;
}

void AreaOfEffect::Show() {
    const Vec3 size(areaOfEffectData.radius);
    if (fxTemplate) {
        fx = pools->Spawn(fxTemplate, &GetTransform());
        fx->GetTransform().SetPosition(Position() + fxOffset);
        fx->GetTransform().SetLocalScale(size);
        fx->Play();
    }
    PlayIfSet(spawnFeedback);
    if (scaleAoe) {
        // A shrink still running from an earlier use would go on scaling, then call Leave on the
        // area that has just started.
        Tweens::Kill(this);
        scaleAoe->SetLocalScale(size);
    }
}

void AreaOfEffect::AddObstacle() {
    constexpr int AvoidedTeam = 1;
    RemoveObstacle();
    const TeamConfig* team = sourceData.damageSource ? sourceData.damageSource->GetTeamConfig() : nullptr;
    if (!circleObstacleCollection || !team || team->Index() != AvoidedTeam) return;
    circleObstacle = New<CircleObstacle>();
    circleObstacle->center = Position();
    circleObstacle->radius = areaOfEffectData.radius;
    circleObstacleCollection->Add(circleObstacle);
}

void AreaOfEffect::RemoveObstacle() {
    if (circleObstacle) circleObstacleCollection->Remove(std::exchange(circleObstacle, nullptr));
}

// With three records, index 5 gives the one at 2. It needs at least one record, so Setup and Tick
// compare with TotalTick before dealing damage.
DamageConfig AreaOfEffect::GetDamageConfig(int tickIndex) const {
    return areaOfEffectData.damageData.at(Clamp(tickIndex, 0, TotalTick() - 1));
}

void AreaOfEffect::DealDamage() {
    for (const HitScanData& hit : ScanAfresh(damageLayer)) {
        IDamageTaker& taker = *hit.damageTaker;
        const auto damage = CombinedDamageData::Combine(sourceData, GetDamageConfig(tickCount));
        const HitType hitType = taker.TakeDamage(hit.Shape(damage, PushDirection(taker), Position()));
        hitFeedback.Play(hitType);
        OnDealDamage(taker, hitType);
    }
}

void AreaOfEffect::Tick() {
    if (_isDeSpawned) return;
    time += Time::DeltaTime();
    if (followTarget) TransformExtensions::Copy(GetTransform(), *followTarget.Get());
    PlayLoopFeedback();
    // Three records with an interval of 0.5 hit at 0, 0.5 and 1 seconds. One frame of 1.2 seconds
    // deals both later hits, time going from 1.2 to 0.7 to 0.2. A hit may lead to Despawn, hence
    // the flag in the condition.
    while (!_isDeSpawned && time >= areaOfEffectData.tickInterval && tickCount < TotalTick()) {
        DealDamage();
        ++tickCount;
        time -= areaOfEffectData.tickInterval;
    }
    if (tickCount >= TotalTick()) Despawn(depspawnFxImmediately);
}

void AreaOfEffect::Despawn(bool despawnFx) {
    constexpr Vec3 ShrunkScale(0.2f);
    constexpr float ShrinkSeconds = 0.3f;
    // Set before the end action runs, so that a call back into Despawn cannot end the area twice.
    if (std::exchange(_isDeSpawned, true)) return;

    if (fx) {
        // The effect was spawned under this transform; detached, it can fade after the area has
        // left.
        fx->GetTransform().SetParent(nullptr);
        if (fx->IsPlaying()) fx->Stop();
        if (despawnFx) fx.Despawn(*pools);
    }
    RemoveObstacle();
    // The area passes itself as the target, so that an explosion can read its place and source
    // through Get.
    if (endAction) endAction->Trigger(*this, nullptr);
    if (!scaleAoe) return Leave();

    Tweens::Kill(this);
    Tweens::Scale(*scaleAoe, ShrunkScale, ShrinkSeconds).SetEase(Ease::Linear).SetTarget(this).OnComplete([this] {
        Leave();
    });
}

void AreaOfEffect::Leave() {
    if (isPooling) {
        pools->Despawn(GetSceneObject());
    } else {
        GetSceneObject().SetActive(false);
    }
    OnDepawnedEvent.Invoke();
}

void AreaOfEffect::CleanUp() {
    _isDeSpawned = true;
    Tweens::Kill(this);
}

ExplodeActionData AreaOfEffect::Get(Wanted<ExplodeActionData>) {
    return {.position = Position(), .warningPosition = Position(), .sourceData = sourceData};
}

void AoeOfEffectDagger::Setup(Transform* target, const AreaOfEffectData& data, const DamageSourceData& source,
                              LayerMask layers, SubAction* onEnd) {
    const auto* thrower = source.damageSource.As<IActor>();
    const Parameters* parameters = thrower ? thrower->GetParameters() : nullptr;
    const bool poisonous = parameters && parameters->PoisonousDagger->Value() > 0;
    // Set on every Setup, even to 0, so a reused area keeps nothing from its last thrower. It must
    // precede the base Setup, which already deals a hit through GetDamageConfig.
    _poisonDamageBonus = poisonous ? poisonDamageBonus : 0;
    _deBuffDamageEnemy = poisonous ? deBuffDamageEnemy : 0;
    AreaOfEffect::Setup(target, data, source, layers, onEnd);
}

DamageConfig AoeOfEffectDagger::GetDamageConfig(int tickIndex) const {
    // Works on a copy, so the bonus does not pile up over the ticks. A poison value of 10 with a
    // bonus of 0.5 becomes 15.
    DamageConfig config = AreaOfEffect::GetDamageConfig(tickIndex);
    for (StatusEffectData& effect : config.statusDamageEffectDatas) {
        if (effect.type != StatusEffectType::Poison) continue;
        effect.damageValue *= 1 + _poisonDamageBonus;
        effect.dotEffectData.poisonDeBuffDamage += _deBuffDamageEnemy;
    }
    return config;
}

} // namespace Quorvane2::inline SubActions
