/*
 * Starts a list of steps on request: those without a delay act at once, and the others wait in
 * routines whose handles are kept. Stopping, disabling or initializing the player cancels the
 * waiting ones, but only the first two also reach steps that have already acted.
 */
#include "engine/Effects/FeedbackPlayer.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(FeedbackStep, Object) {
    FIELD(delay).AtLeast(0);
}

ENGINE_TYPE(FeedbackPlayer, Behaviour) {
    FIELD(feedbacks);
    FIELD(cooldown).AtLeast(0);
    FIELD(playOnEnable);
    METHOD(PlayFeedbacks);
    METHOD(StopFeedbacks);
    type.Shorthand("feedbacks");
}

void FeedbackPlayer::Initialize() {
    CancelDelayed();
    readyTime = 0;
}

void FeedbackPlayer::PlayFeedbacks() {
    if (!IsActiveAndEnabled() || Time::UnscaledNow() < readyTime) return;
    readyTime = Time::UnscaledNow() + cooldown;
    // Handles of finished routines are dropped here, so repeated plays do not pile them up. Those
    // still waiting stay, and this play adds its own beside them.
    std::erase_if(delayed, [](const RoutineHandle& routine) { return !routine.IsRunning(); });
    for (const Ref<FeedbackStep>& step : feedbacks) {
        if (step->delay > 0) {
            delayed.push_back(StartRoutine(IEPlayLater(step)));
        } else {
            step->Play();
        }
    }
}

void FeedbackPlayer::StopFeedbacks() {
    CancelDelayed();
    // Waiting steps are cancelled first, so none can start after it has been told to stop.
    for (const Ref<FeedbackStep>& step : feedbacks) step->Stop();
}

void FeedbackPlayer::Validate(Validation& check) const {
    check.Require(std::ranges::count(feedbacks, Ref<FeedbackStep>()) == 0, "feedbacks", "must have no empty place");
}

void FeedbackPlayer::OnEnable() {
    if (playOnEnable) PlayFeedbacks();
}

void FeedbackPlayer::OnDisable() {
    CancelDelayed();
    for (const Ref<FeedbackStep>& step : feedbacks) step->Abandon();
}

Routine FeedbackPlayer::IEPlayLater(Ref<FeedbackStep> step) {
    co_await WaitRealSeconds(step->delay);
    step->Play();
}

void FeedbackPlayer::CancelDelayed() {
    for (const RoutineHandle& routine : std::exchange(delayed, {})) routine.Stop();
}

} // namespace Engine
