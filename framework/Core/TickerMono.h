#pragma once

#include "engine/Scene/Behaviour.h"
#include "framework/Core/Ticker.h"

namespace Velmora::inline Core {

/// Passes the engine's frame on to the ticker that made it.
class TickerMono : public Behaviour {
public:
    TickerMono() : Behaviour({.update = true, .lateUpdate = true, .fixedUpdate = true}) {}

    Ticker* GetTicker() const { return ticker.Get(); }
    void SetTicker(Ticker& driven) { ticker = driven; }

protected:
    void Update() override {
        ticker->EarlyTick();
        ticker->Tick();
    }
    void LateUpdate() override { ticker->LateTick(); }
    void FixedUpdate() override { ticker->FixedTick(); }

private:
    Ref<Ticker> ticker;
};

} // namespace Velmora::inline Core
