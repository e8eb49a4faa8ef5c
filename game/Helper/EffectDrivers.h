#pragma once

#include "engine/Effects/ParticleSystem.h"
#include "framework/Core/BaseMono.h"
#include "framework/ObjectPooling/Lease.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Helpers {

enum class FxState { Wait, Spawn, Play, Stop };

/// Leads a pooled trail along behind its object. The trail is not its child, so it fades where it is left.
class TrailEmitter : public BaseMono {
public:
    TrailEmitter() { tick = true; }

    void DoEnable() override;
    void Tick() override;
    void DoDisable() override;

private:
    DESCRIBED(TrailEmitter);

    void Follow();

    Ref<ParticleSystem> trailFxTemplate;
    Lease<ParticleSystem> fx;
    FxState state = FxState::Wait;
};

/// An effect in three phases, which a skill steps through.
class SequenceParticleGo : public BaseMono {
public:
    void Initialize() override;

    void StartFx();
    void LoopFx();
    void EndFx();

    /// Seconds that the first and the last phase take.
    float StartDuration() const { return startDuration; }
    float EndDuration() const { return endDuration; }

private:
    DESCRIBED(SequenceParticleGo);

    Ref<ParticleSystem> _particleSystemStart;
    Ref<ParticleSystem> _particleSystemLoop;
    Ref<ParticleSystem> _particleSystemEnd;
    float startDuration = 0;
    float endDuration = 0;
};

/// Passes the signals of a sequence on to code.
class TimelineEventListener : public BaseMono {
public:
    void OnStart() { OnStartEvent.Invoke(); }
    void OnFinish() { OnFinishEvent.Invoke(); }

    Signal<> OnStartEvent;
    Signal<> OnFinishEvent;
};

} // namespace Quorvane2::inline Helpers
