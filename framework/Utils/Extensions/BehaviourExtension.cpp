/*
 * Builds routines that wait and then run a callback. The functions that take a `Behaviour` start
 * the routine on it and return the handle; the others leave the starting to the caller. Apart from
 * the frame count, they share `IECallAfter` and differ only in the wait they pass.
 */
#include "framework/Utils/Extensions/BehaviourExtension.h"

namespace Velmora::inline Utils {
namespace BehaviourExtension {
namespace {

// Takes both by value so that the coroutine keeps them while suspended; references to the caller's
// arguments could dangle by then.
Routine IECallAfter(Wait wait, Callback callback) {
    co_await std::move(wait);
    if (callback) callback();
}

} // namespace

RoutineHandle Delay(Behaviour& behaviour, float time, bool realTime, Callback callback) {
    return behaviour.StartRoutine(WaitForExtraTime(time, realTime, std::move(callback)));
}

RoutineHandle WaitUntil(Behaviour& behaviour, std::function<bool()> condition, Callback callback) {
    return behaviour.StartRoutine(WaitUntil(std::move(condition), std::move(callback)));
}

RoutineHandle WaitForEndOfFrame(Behaviour& behaviour, Callback callback) {
    return behaviour.StartRoutine(WaitForEndOfFrame(std::move(callback)));
}

Routine WaitForExtraTime(float time, bool realTime, Callback callback) {
    return IECallAfter(realTime ? WaitRealSeconds(time) : WaitSeconds(time), std::move(callback));
}

Routine WaitForExtraFrame(int frame, Callback callback) {
    // Zero or a negative count skips the loop.
    for (int waited = 0; waited < frame; ++waited) co_await NextFrame();
    if (callback) callback();
}

Routine WaitUntil(std::function<bool()> condition, Callback callback) {
    // Unqualified, the name would find this namespace's own `WaitUntil` functions.
    return IECallAfter(Engine::WaitUntil(std::move(condition)), std::move(callback));
}

Routine WaitForEndOfFrame(Callback callback) {
    return IECallAfter(WaitEndOfFrame(), std::move(callback));
}

} // namespace BehaviourExtension
} // namespace Velmora::inline Utils
