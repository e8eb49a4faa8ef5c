/*
 * Waits for tweens by checking whether any is still active; the single-tween forms lead to the
 * list form.
 */
#include "framework/Utils/TweenHelper.h"

#include <algorithm>

namespace Velmora::inline Utils {

// The list is taken by value so it outlives the suspension. An empty list counts as over.
Routine TweenHelper::WaitForTween(std::vector<Tween> tweens) {
    co_await WaitUntil([&] { return std::ranges::none_of(tweens, &Tween::IsActive); });
}

Routine TweenHelper::WaitForTween(Tween tween) {
    return WaitForTween(std::vector{std::move(tween)});
}

Routine TweenHelper::WaitForCompleted(Tween tween) {
    co_await WaitForTween(std::move(tween));
}

} // namespace Velmora::inline Utils
