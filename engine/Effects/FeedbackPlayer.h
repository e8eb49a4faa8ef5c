#pragma once

#include <vector>

#include "engine/Scene/Behaviour.h"

namespace Engine {

/// One thing that a `FeedbackPlayer` does. The kinds are in FeedbackSteps.h.
class FeedbackStep : public Object {
public:
    float delay = 0; ///< Unscaled seconds after the player is played.

    virtual void Play() = 0;

    /// Called in each frame from `Play` on, for as long as it answers true.
    virtual bool Advance(float /*unscaledSeconds*/) { return false; }

    /// Cuts the step short.
    virtual void Stop() {}

    /// The player is going away: what would otherwise never end is stopped, and the rest plays out.
    virtual void Abandon() { Stop(); }
};

/// Plays a list of sounds, shakes and the like on request. It runs on unscaled time, since it may be what froze the
/// game.
class FeedbackPlayer : public Behaviour {
public:
    /// Makes it ready for a new owner: nothing is left of an earlier play, nor of its cooldown.
    void Initialize();

    /// Steps with no delay act inside the call.
    void PlayFeedbacks();
    void StopFeedbacks();

    /// Whether a step is still waiting or moving.
    bool IsPlaying() const { return !runs.empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBED(FeedbackPlayer);

    struct Run {
        std::size_t step = 0;
        float wait = 0;
    };

    Routine IEAdvance();

    std::vector<Ref<FeedbackStep>> feedbacks;
    float cooldown = 0; ///< Unscaled seconds after a play in which another is ignored.
    bool playOnEnable = false;

    std::vector<Run> runs;
    RoutineHandle advancing;
    float readyTime = 0;
};

} // namespace Engine
