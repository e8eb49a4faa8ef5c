#pragma once

#include "framework/Core/BaseMono.h"
#include "framework/Events/BaseEvent.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Variables {
class PlayerVariable;
}

namespace Quorvane2::inline GamePlay {

/// A circle on the ground that fires when the hero walks in, and switches its own object off.
class TriggerArea : public BaseMono {
public:
    TriggerArea() { tick = true; }

    void Initialize() override;
    void Tick() override;

    void TriggerPlayerInEvent() const { OnPlayerInEvent.Invoke(); }
    void TriggerPlayerOutEvent() const { OnPlayerOutEvent.Invoke(); }

    Signal<> OnPlayerInEvent;
    Signal<> OnPlayerOutEvent; ///< Only after something has switched the object on again.

protected:
    virtual bool IsPlayerIn() const;
    virtual bool IsPlayerOut() const;
    virtual void OnPlayerIn() {}
    virtual void OnPlayerOut() {}

private:
    DESCRIBED(TriggerArea);

    bool IsLivingPlayerWithin(float range) const;

    Ref<PlayerVariable> player;
    float radius = 0;

    bool playerIn = false;
};

class TriggerEventArea : public TriggerArea {
private:
    DESCRIBED(TriggerEventArea);

    void OnPlayerIn() override { ev->Raise(); }

    Ref<Event> ev;
};

} // namespace Quorvane2::inline GamePlay
