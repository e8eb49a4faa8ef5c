/*
 * Drives particle effects from an object's life or from a caller's steps. The trail moves on by
 * ticks: the first after enabling takes it from the pool, the second plays it, and later ones only
 * follow. The three-phase effect keeps no time of its own, so its caller decides when to step on.
 */
#include "game/Helper/EffectDrivers.h"

#include "engine/Reflection/Describe.h"
#include "framework/Utils/Extensions/TransformExtensions.h"

namespace Quorvane2::inline Helpers {

ENGINE_TYPE(TrailEmitter, BaseMono) {
    FIELD(trailFxTemplate).Required();
}

ENGINE_TYPE(SequenceParticleGo, BaseMono) {
    FIELD(_particleSystemStart).Required();
    FIELD(_particleSystemLoop).Required();
    FIELD(_particleSystemEnd).Required();
    FIELD(startDuration).AtLeast(0);
    FIELD(endDuration).AtLeast(0);
}

ENGINE_TYPE(TimelineEventListener, BaseMono) {
    METHOD(OnStart);
    METHOD(OnFinish);
}

void TrailEmitter::DoEnable() {
    state = FxState::Wait;
    fx = {};
}

void TrailEmitter::Tick() {
    switch (state) {
    case FxState::Wait:
        // Moved into place now but played a tick later, so the trail does not start from where it
        // was last used.
        fx = pools->Spawn(trailFxTemplate);
        state = FxState::Spawn;
        return Follow();
    case FxState::Spawn:
        if (fx) {
            fx->Clear();
            fx->Play();
        }
        state = FxState::Play;
        return Follow();
    case FxState::Play: return Follow();
    case FxState::Stop: return;
    }
    throw std::out_of_range("state");
}

void TrailEmitter::DoDisable() {
    if (fx && state == FxState::Spawn && fx->IsStopped()) fx.Despawn(*pools); // never played, so it would never return
    if (fx && state != FxState::Stop) fx->Stop();
    // Makes a second disable do nothing, until enabling starts over.
    state = FxState::Stop;
}

void TrailEmitter::Follow() {
    if (fx) TransformExtensions::Copy(fx->GetTransform(), GetTransform());
}

void SequenceParticleGo::Initialize() {
    _particleSystemStart->Clear();
    _particleSystemLoop->Clear();
    _particleSystemEnd->Clear();
}

void SequenceParticleGo::StartFx() {
    _particleSystemStart->Play();
    _particleSystemLoop->Stop();
    _particleSystemEnd->Stop();
}

void SequenceParticleGo::LoopFx() {
    // The start effect is cleared as well, so its remaining particles do not mix with the loop.
    _particleSystemStart->Stop();
    _particleSystemStart->Clear();
    _particleSystemLoop->Play();
    _particleSystemEnd->Stop();
}

void SequenceParticleGo::EndFx() {
    // The end can follow straight on the start phase, so that is stopped too. Its remaining
    // particles may live out, while those of the loop vanish at once.
    _particleSystemStart->Stop();
    _particleSystemLoop->Stop();
    _particleSystemLoop->Clear();
    _particleSystemEnd->Play();
}

} // namespace Quorvane2::inline Helpers
