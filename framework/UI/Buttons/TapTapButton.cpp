/*
 * Counts taps that follow each other quickly and raises `onTap` when enough have come.
 */
#include "framework/UI/Buttons/TapTapButton.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"

namespace Velmora::inline UI {
namespace {

constexpr float QuickTapSeconds = 0.5f;

} // namespace

ENGINE_TYPE(TapTapButton, BaseMono) {
    FIELD(tapCount).AtLeast(0);
    FIELD(onTap);
}

void TapTapButton::OnPointerClick(const PointerData&) {
    // The gap runs from the previous tap, so five taps 0.4 s apart count, although they span 1.6
    // s.
    if (Time::Now() - lastTimeClick > QuickTapSeconds) {
        count = 1;
    } else if (++count >= tapCount) {
        count = 0;
        onTap.Invoke();
    }
    lastTimeClick = Time::Now();
}

} // namespace Velmora::inline UI
