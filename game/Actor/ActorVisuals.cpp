/*
 * Shows what happens to an actor: dissolving, stealth, particle effects, feedbacks and floating
 * texts. Most effects are optional, and an unset one is passed over. Some belong to the actor and
 * are restarted in place, while others are spawned from pools for one use. Hit effects and damage
 * texts also remember when they last appeared, to keep rapid hits readable.
 */
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Tween/Tween.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"
#include "game/Actor/Actor.h"
#include "game/Helper/OptionalFx.h"
#include "game/SubCombat/TextSpawner.h"

namespace Quorvane2::inline Actors {

namespace {

/// Texts that follow one another more closely than this are scattered.
constexpr float CrowdedTextInterval = 0.2f;
// Seconds that must pass between two hit effects on the same actor.
constexpr float MinHitFxInterval = 0.5f;
constexpr float DashFxLinger = 0.5f;

const ShaderProperty CutOff{"_CutOff"};
const ShaderProperty GhostValue{"_GhostValue"};

void SetOnEach(const std::vector<Ref<Renderer>>& renderers, ShaderProperty property, float value) {
    for (const Ref<Renderer>& renderer : renderers) renderer->Values().SetFloat(property, value);
}

} // namespace

void Actor::ShowVisual(bool shown) {
    for (const Ref<Renderer>& renderer : renderers) renderer->SetEnabled(shown);
    for (const Ref<SceneObject>& visual : visualGo) visual->SetActive(shown);
}

void Actor::Dissolve(float duration) {
    ReplayIfSet(dissolveFx);
    // Drives the cut-off of all renderers from 0 to 1 over the duration. It stays at 1 until
    // UnDissolve puts it back to 0.
    Tweens::Value(this, 0.0f, 1.0f, duration, [this](float gone) { SetOnEach(renderers, CutOff, gone); });
}

void Actor::UnDissolve() {
    SetOnEach(renderers, CutOff, 0);
}

void Actor::EnterStealth() {
    SwitchStealth(0, feedback->stealthEnterFeedback);
}

void Actor::ExitStealth() {
    SwitchStealth(1, feedback->stealthExitFeedback);
}

// Entering stealth sets the ghost value to 0 and leaving it sets 1, so the lower value is the
// hidden one.
void Actor::SwitchStealth(float ghostValue, const Ref<Feedback>& switchFeedback) {
    if (stealthFx) ReplayIfSet(SpawnFx(*stealthFx));
    SetOnEach(renderers, GhostValue, ghostValue);
    PlayIfSet(switchFeedback);
}

// The effect is placed but not started; callers play it themselves.
ParticleSystem& Actor::SpawnFx(ParticleSystem& fxTemplate) {
    ParticleSystem& fx = pools->Spawn(fxTemplate);
    fx.GetTransform().SetPosition(FXPosition());
    return fx;
}

void Actor::ResetFx(const Ref<ParticleSystem>& fx) {
    // An effect that has already stopped is left alone, so its object is not switched off and on
    // needlessly.
    if (!fx || fx->IsStopped()) return;
    fx->Stop();
    fx->GetSceneObject().SetActive(false);
    fx->GetSceneObject().SetActive(true);
}

void Actor::ToggleRunTraceFX(bool state) {
    state ? ReplayIfSet(runTraceFX) : StopIfSet(runTraceFX);
}

void Actor::PlayTrailFx() {
    if (trailFx && !trailFx->IsPlaying()) trailFx->Play();
}

void Actor::StopTrailFx() {
    PlayWhile(false, trailFx);
}

BuffFx* Actor::FindPassiveBuffFx(const BuffType& buffType) {
    for (BuffFx& fx : passiveBuffFx) {
        // Types are matched by address, so an equal but separate BuffType finds nothing. The
        // result points into passiveBuffFx and should not be kept across changes to it.
        if (fx.type == &buffType) return &fx;
    }
    return nullptr;
}

void Actor::PlayPassiveBuffFx(const BuffType& buffType) {
    if (const BuffFx* fx = FindPassiveBuffFx(buffType)) fx->Play();
}

void Actor::StopPassiveBuffFx(const BuffType& buffType) {
    if (const BuffFx* fx = FindPassiveBuffFx(buffType)) fx->Stop();
}

void Actor::StartDash() {
    if (!dashFx) return;
    // Wipes what is left of the previous dash, since StopDash lets the effect run on for
    // DashFxLinger seconds.
    dashFx->Clear();
    if (!dashFx->IsPlaying()) dashFx->Play();
}

void Actor::StopDash() {
    if (dashFx) BehaviourExtension::Delay(*this, DashFxLinger, false, [this] { dashFx->Stop(); });
}

void Actor::OnBeginRoll() {
    PlayIfSet(feedback->rollFeedback);
}

void Actor::HealFx(bool active) {
    // Passing false does nothing; an effect that is already running plays to its end.
    if (active) RestartIfSet(healFoodFx);
}

void Actor::PlayGetHitFeedback() {
    PlayIfSet(feedback->getHitFeedback);
}

void Actor::PlayDamagedFx(const Vec3& pos, const Vec3& dir) {
    // The time is stamped only when an effect is shown, so skipped hits do not prolong the wait:
    // of hits at 10, 10.3 and 10.6 seconds, the first and third show one.
    if (!damageFxMain || Time::Now() - _lastTimeHitFx < MinHitFxInterval) return;
    _lastTimeHitFx = Time::Now();

    const Ref<ParticleSystem> fx = pools->Spawn(damageFxMain);
    // A zero direction gives no rotation, so the effect then faces opposite to the actor's
    // forward.
    fx->GetTransform().SetPositionAndRotation(pos, LookRotation(IsZero(dir) ? -GetTransform().Forward() : dir));
    fx->Play();

    // Not a routine of the actor's: a fatal hit may despawn the actor first, and the effect would never go back.
    Tweens::DelayedCall(fx.Get(), fx->duration, [home = pools, fx] { home->Despawn(fx); });
}

void Actor::PlayDeadFx() {
    // Only the particles depend on deadFxMain; the feedback is played either way.
    if (deadFxMain) SpawnFx(*deadFxMain).Play();
    PlayDeadFeedback();
}

void Actor::PlayDeadFeedback() {
    PlayIfSet(feedback->deadFeedback);
}

void Actor::SpawnDamageText(const DamageAmounts& amounts, Vec3 hitPos, const Vec3& hitDir) {
    // Each call renews the time, even one that shows nothing, so a steady stream stays scattered.
    // With calls at 10, 10.1 and 10.25 seconds, the third is moved too, being 0.15 after the
    // second.
    if (Time::Now() - _lastTimeSpawnDamageText < CrowdedTextInterval) hitPos += EngineRandom().InsideUnitSphere();
    _lastTimeSpawnDamageText = Time::Now();
    if (!textSpawner) return;

    const auto show = [&](float amount, auto spawnOfItsKind) {
        // On the player every kind of damage, critical hits included, uses the same player text.
        // Elsewhere the kind decides, and a hit with both fire and ice shows two texts at the same
        // place.
        const auto spawn = IsPlayer() ? &TextSpawner::SpawnPlayerPhysicText : spawnOfItsKind;
        if (amount > 0) (*textSpawner.*spawn)(amount, hitPos, hitDir);
    };
    show(amounts.physic, amounts.isCritical ? &TextSpawner::SpawnCriticalText : &TextSpawner::SpawnPhysicText);
    show(amounts.fire, &TextSpawner::SpawnFireText);
    show(amounts.ice, &TextSpawner::SpawnIceText);
    show(amounts.poison, &TextSpawner::SpawnPoisonText);
    show(amounts.electric, &TextSpawner::SpawnElectricText);
    show(amounts.bleed, &TextSpawner::SpawnBleedText);
}

void Actor::SpawnHealText(float amount) {
    if (textSpawner) textSpawner->SpawnHealText(amount, LockPosition());
}

void Actor::SpawnStatusText(const std::string& text, const Vec3& position) {
    if (textSpawner) textSpawner->SpawnStatusText(text, position);
}

void Actor::SpawnSkillText(const std::string& text, const Vec3& position) {
    if (textSpawner) textSpawner->SpawnSkillText(text, position);
}

void Actor::SpawnExpText(double value) {
    if (textSpawner) textSpawner->SpawnExpText(value, HeadPosition());
}

} // namespace Quorvane2::inline Actors
