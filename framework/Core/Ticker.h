#pragma once

#include "engine/Content/Asset.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Routine.h"
#include "framework/Core/IEntity.h"

namespace Velmora::inline Core {

class TickerMono;

/// The one per-frame driver: it calls the subscribers of each phase in the order they subscribed, advances the tweens
/// and hosts the routines of whatever is not a behaviour. A subscriber that fails is logged; the others still run.
class Ticker : public Asset {
public:
    void SubEarlyTick(IEntity& entity) { Subscribe(OnEarlyTickEvent, entity, &IEntity::EarlyTick); }
    void SubTick(IEntity& entity) { Subscribe(OnTickEvent, entity, &IEntity::Tick); }
    void SubLateTick(IEntity& entity) { Subscribe(OnLateTickEvent, entity, &IEntity::LateTick); }
    void SubFixedTick(IEntity& entity) { Subscribe(OnFixedTickEvent, entity, &IEntity::FixedTick); }

    void UnsubEarlyTick(IEntity& entity) { Unsubscribe(OnEarlyTickEvent, entity, &IEntity::EarlyTick); }
    void UnsubTick(IEntity& entity) { Unsubscribe(OnTickEvent, entity, &IEntity::Tick); }
    void UnsubLateTick(IEntity& entity) { Unsubscribe(OnLateTickEvent, entity, &IEntity::LateTick); }
    void UnsubFixedTick(IEntity& entity) { Unsubscribe(OnFixedTickEvent, entity, &IEntity::FixedTick); }

    void EarlyTick();
    /// Also advances the tweens.
    void Tick();
    void LateTick();
    void FixedTick();

    /// The routine outlasts scenes.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);

    /// Makes the driver if there is none. Nothing ticks, and no tween moves, without it.
    void Validate();
    using Asset::Validate;

    Signal<> OnEarlyTickEvent;
    Signal<> OnTickEvent;
    Signal<> OnFixedTickEvent;
    Signal<> OnLateTickEvent;

private:
    DESCRIBED(Ticker);

    using Step = void (IEntity::*)();

    void Subscribe(Signal<>& phase, IEntity& entity, Step step);
    static void Unsubscribe(Signal<>& phase, IEntity& entity, Step step);

    Ref<TickerMono> tickerMonoTemplate;
    Ref<TickerMono> tickerMono;
};

} // namespace Velmora::inline Core
