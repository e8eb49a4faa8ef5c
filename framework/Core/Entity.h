#pragma once

#include <string_view>

#include "engine/Core/Ref.h"
#include "framework/Core/IEntity.h"

namespace Velmora::inline ObjectPooling {
class Pools;
}

namespace Velmora::inline Core {

class Ticker;

/// What `BaseMono` and `BaseSO` have in common: the shared assets, the tick flags, and the order of the lifecycle.
class Entity : public IEntity {
public:
    void BindVariable() override {}
    void ListenEvents() override {}
    void DoEnable() override {}
    void Initialize() override {}
    void EarlyTick() override {}
    void Tick() override {}
    void LateTick() override {}
    void FixedTick() override {}
    void CleanUp() override {}
    void DoDisable() override {}
    void StopListenEvents() override {}
    void UnbindVariable() override {}

    Pools& GetPools() const { return *pools; }
    Ticker& GetTicker() const { return *ticker; }

protected:
    static constexpr std::string_view SharedPools = "shared/pools";
    static constexpr std::string_view SharedTicker = "shared/ticker";

    ~Entity() = default;

    void RunEnableSteps();
    void RunDisableSteps();

    Ref<Pools> pools;
    Ref<Ticker> ticker;

    // The phases to be called in. A class sets them in its constructor; they must not change while it is enabled.
    bool earlyTick = false;
    bool tick = false;
    bool lateTick = false;
    bool fixedTick = false;
};

} // namespace Velmora::inline Core
