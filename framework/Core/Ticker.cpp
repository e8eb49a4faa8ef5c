/*
 * Raises one signal per phase and keeps a hidden scene object that supplies the engine's frame
 * calls and hosts routines. That object is made on demand by Validate, which subscribing and both
 * routine calls go through first. TickerMono then calls back into the phase methods here.
 */
#include "framework/Core/Ticker.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Tween/Tween.h"
#include "framework/Core/TickerMono.h"

namespace Velmora::inline Core {

ENGINE_TYPE(TickerMono, Behaviour) {}

ENGINE_TYPE(Ticker, Asset) {
    FIELD(tickerMonoTemplate).Required();
}

void Ticker::EarlyTick() {
    OnEarlyTickEvent.InvokeGuarded();
}

void Ticker::Tick() {
    OnTickEvent.InvokeGuarded();
    // Follows the subscribers, so tweens move after whatever those changed in this tick.
    Tweens::Advance(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void Ticker::LateTick() {
    OnLateTickEvent.InvokeGuarded();
}

void Ticker::FixedTick() {
    OnFixedTickEvent.InvokeGuarded();
}

RoutineHandle Ticker::StartRoutine(Routine routine) {
    Validate();
    return tickerMono->StartRoutine(std::move(routine));
}

void Ticker::StopRoutine(const RoutineHandle& routine) {
    Validate();
    tickerMono->StopRoutine(routine);
}

void Ticker::Validate() {
    if (tickerMono) return;
    tickerMono = Instantiate(*tickerMonoTemplate);
    // Must be set before the first frame call, because TickerMono uses its ticker without a check.
    tickerMono->SetTicker(*this);
    tickerMono->GetSceneObject().SetName("Ticker");
    // At once rather than when it starts: a scene load in this very frame would take its routines with it.
    tickerMono->GetSceneObject().KeepAcrossScenes();
}

void Ticker::Subscribe(Signal<>& phase, IEntity& entity, Step step) {
    Validate();
    phase.Add(&entity, step);
}

void Ticker::Unsubscribe(Signal<>& phase, IEntity& entity, Step step) {
    // Entity and step together must match what was added. No driver is needed to remove them, so
    // none is made.
    phase.Remove(&entity, step);
}

} // namespace Velmora::inline Core
