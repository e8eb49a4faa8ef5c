/*
 * Rotates through a list of items by sliding one out as the next slides in. A routine started on
 * enabling calls `Swap` after every interval, and `Swap` can also be called directly with an
 * offset of either sign. Both go by `currentSwapIndex` and the size measured in `Initialize`.
 */
#include "game/Tutorial/UIPeriodicSwapper.h"

#include "engine/Canvas/CanvasTweens.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Tutorials {

ENGINE_TYPE(UIPeriodicSwapper, BaseMono) {
    FIELD(targetRect).Required();
    FIELD(swapItemList);
    FIELD(duration).AtLeast(0);
    FIELD(interval).AtLeast(0);
    FIELD(vertical);
    METHOD(Swap);
}

void UIPeriodicSwapper::Initialize() {
    BaseMono::Initialize();
    rectSize = targetRect->Size();
    float x = 0;
    for (const Ref<RectTransform>& item : swapItemList) {
        // Sets the items side by side: at a width of 300 they stand at 0, 300 and 600.
        item->SetAnchoredPosition({x, item->AnchoredPosition().y});
        x += rectSize.x;
    }
}

void UIPeriodicSwapper::DoEnable() {
    _coroutine = StartRoutine(IESwap());
}

Routine UIPeriodicSwapper::IESwap() {
    while (true) {
        co_await WaitRealSeconds(interval);
        Swap(1);
    }
}

void UIPeriodicSwapper::Swap(int offset) {
    const int count = static_cast<int>(swapItemList.size());
    // The second modulo brings negative results into range: with three items, index 0 and offset
    // -1, -1 becomes 2.
    const int next = count > 0 ? ((currentSwapIndex + offset) % count + count) % count : 0;
    // Also catches an offset that is a multiple of the count.
    if (next == currentSwapIndex) return;

    const Ref<RectTransform> leaving = swapItemList[currentSwapIndex];
    RectTransform& arriving = *swapItemList[next];
    const int axis = vertical ? 1 : 0;
    Vec2 start = arriving.AnchoredPosition();
    Vec2 exit{0};
    // For offset 1 and a width of 300, the arriving item starts at 300 and the leaving one goes to
    // -300; offset -1 mirrors this.
    start[axis] = rectSize[axis] * static_cast<float>(offset);
    exit[axis] = -start[axis];
    arriving.GetSceneObject().SetActive(true);
    arriving.SetAnchoredPosition(start);
    currentSwapIndex = next;

    Tweens::AnchoredPosition(*leaving, exit, duration).SetUnscaled().SetTarget(this);
    Tweens::AnchoredPosition(arriving, Vec2(0), duration)
        .SetUnscaled()
        .SetTarget(this)
        .OnComplete([this, leaving, next] {
            leaving->GetSceneObject().SetActive(false);
            OnSwap.Invoke(next);
        });
}

} // namespace Quorvane2::inline Tutorials
