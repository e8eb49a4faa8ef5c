#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Animation/AnimationClip.h"

namespace Engine {

class Animator;

/// Hangs on a state of a controller, and so is shared by every animator that uses that.
class AnimatorStateBehaviour : public Object {
public:
    /// Runs in the animator's update once the state has begun to play or fade in, never inside the call that plays it.
    virtual void OnStateEnter(Animator& animator) = 0;
};

/// A clip of a blend, which plays alone when the two parameters are `at` its place.
struct BlendPoint {
    Ref<AnimationClip> clip;
    Vec2 at;
};

/// What an animator plays under one name: a clip, or several that are blended and kept in step.
struct AnimatorState {
    Ref<AnimationClip> clip;
    std::map<std::string, BlendPoint> blend;
    std::string blendX;
    std::string blendY;
    float speed = 1;

    /// The state that it fades into when its clip ends. Without one it loops or holds, and an overlay is over.
    std::string next;
    float nextFade = 0.1f; ///< Seconds.
    std::vector<Ref<AnimatorStateBehaviour>> behaviours;

    /// The share of one point of the blend at `position`, before the shares are scaled to add up to 1.
    float InfluenceOf(const BlendPoint& point, Vec2 position) const;

    void Validate(Validation& check) const;
};

/// The states of an animator. One that inherits from another and swaps some of its clips is an override set.
class AnimatorController : public Asset {
public:
    using States = std::map<std::string, AnimatorState, std::less<>>;

    /// Layer 0 poses the model. Layer 1, the overlay, is added on top and is mostly empty.
    static constexpr int LayerCount = 2;

    const std::string& StartState() const { return start; }
    const States& BaseStates() const { return states; }

    /// The state with its name, or null.
    const States::value_type* FindState(std::string_view name, int layer = 0) const;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(AnimatorController);

    std::string start;
    States states;
    States overlay;
};

} // namespace Engine
