#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Quorvane2::inline Tutorials {

/// A window through which items slide in turn, on real time.
class UIPeriodicSwapper : public BaseMono {
public:
    void Initialize() override;
    void DoEnable() override;
    void DoDisable() override { _coroutine.Stop(); }

    /// Brings in the item that many places on. With fewer than two items it does nothing.
    void Swap(int offset);

    /// With the index of the item that has just arrived.
    Signal<int> OnSwap;

private:
    DESCRIBED(UIPeriodicSwapper);

    Routine IESwap();

    Ref<RectTransform> targetRect;
    std::vector<Ref<RectTransform>> swapItemList;
    float duration = 0;
    float interval = 0;
    bool vertical = false;

    int currentSwapIndex = 0;
    Vec2 rectSize;
    RoutineHandle _coroutine;
};

} // namespace Quorvane2::inline Tutorials
