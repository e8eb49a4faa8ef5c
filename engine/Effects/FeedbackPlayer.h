#pragma once

#include <vector>

#include "engine/Scene/Behaviour.h"

namespace Engine {

/// One thing that a `FeedbackPlayer` does. The kinds are in FeedbackSteps.h.
class FeedbackStep : public Object {
public:
    float delay = 0; ///< Real seconds after the player is played.

    virtual void Play() = 0;

    /// Cuts the step short.
    virtual void Stop() {}

    /// The player is going away: what would otherwise never end is stopped, and the rest plays out.
    virtual void Abandon() {}
};

/// Plays a list of sounds, shakes and the like on request. It runs on unscaled time, since it may be what froze the
/// game.
class FeedbackPlayer : public Behaviour {
public:
    /// Makes it ready for a new owner: no step of an earlier play is still to come, and no cooldown runs.
    void Initialize();

    /// Steps with no delay act inside the call.
    void PlayFeedbacks();
    void StopFeedbacks();

    void Validate(Validation& check) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBED(FeedbackPlayer);

    Routine IEPlayLater(Ref<FeedbackStep> step);
    void CancelDelayed();

    std::vector<Ref<FeedbackStep>> feedbacks;
    float cooldown = 0; ///< Unscaled seconds after a play in which another is ignored.
    bool playOnEnable = false;

    std::vector<RoutineHandle> delayed;
    float readyTime = 0;
};

} // namespace Engine
