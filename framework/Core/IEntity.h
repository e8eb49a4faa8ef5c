#pragma once

#include "framework/Namespaces.h"

namespace Velmora::inline Core {

/// The one lifecycle of behaviours and assets, in the order it runs. Only an `Object` may implement it.
class IEntity {
public:
    virtual void BindVariable() = 0;
    virtual void ListenEvents() = 0;
    virtual void DoEnable() = 0;
    virtual void Initialize() = 0;
    virtual void EarlyTick() = 0;
    virtual void Tick() = 0;
    virtual void LateTick() = 0;
    virtual void FixedTick() = 0;
    virtual void CleanUp() = 0;
    virtual void DoDisable() = 0;
    virtual void StopListenEvents() = 0;
    virtual void UnbindVariable() = 0;

protected:
    ~IEntity() = default;
};

} // namespace Velmora::inline Core
