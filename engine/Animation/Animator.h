#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/ClipSample.h"
#include "engine/Animation/NameId.h"
#include "engine/Scene/Component.h"

namespace Engine {

class Model;

/// A component of the animator's object that takes its root motion, which the engine then does not apply.
class IRootMotionReceiver {
public:
    /// Once in every update of the animator. The motion is in `Animator::DeltaPosition`.
    virtual void OnAnimatorMove() = 0;

protected:
    ~IRootMotionReceiver() = default;
};

/// Plays the states of a controller on the first model at or below its object, and sends their clips' events to the
/// components of its object. It runs whether or not anything is drawn, and starts afresh after its object was off.
class Animator : public Component {
public:
    /// The id by which a float parameter is set and read.
    static constexpr int ParameterId(std::string_view name) { return NameId(name); }

    const Ref<AnimatorController>& Controller() const { return controller; }

    /// What is playing goes on if the new controller has a state of that name.
    void SetController(Ref<AnimatorController> newController);

    /// Starts the state from its beginning, even if it is the current one. An unknown state is logged as an error.
    void Play(std::string_view state, int layer = 0) { CrossFade(state, 0, layer); }

    /// The same over `seconds`, whatever the speed. What fades out sends no more events, but stays current meanwhile.
    void CrossFade(std::string_view state, float seconds, int layer = 0);

    bool HasState(std::string_view state, int layer = 0) const;

    /// Both are empty when there is none. There is a next state only during a transition.
    std::string_view CurrentState(int layer = 0) const;
    std::string_view NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const { return layers.at(layer).size() > 1; }

    /// Of the current state: 1 at the end of its clip, and rising on from there.
    float NormalizedTime(int layer = 0) const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// 0 until it is set.
    float GetFloat(int id) const;
    void SetFloat(int id, float value);

    /// Moves it towards `value`, covering about two thirds of the way in `dampTime`.
    void SetFloat(int id, float value, float dampTime, float deltaTime);

    /// The root motion of the latest update, in world space.
    const Vec3& DeltaPosition() const { return deltaPosition; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBED(Animator);
    friend class AnimationLoop;

    /// One run through a state.
    struct Playback {
        std::string_view name;
        const AnimatorState* state = nullptr;
        double progress = 0; ///< Normalised time.
        float fade = 1;      ///< How far it has faded in.
        float fadeSeconds = 0;
        bool entered = false; ///< Its behaviours have been told.
        bool begun = false;   ///< It has been advanced, so the events at its very start have been sent.
    };

    /// The oldest playback is the current one, the newest the next. Any between were cut short while fading in.
    using Layer = std::vector<Playback>;

    void Update();
    void EnsureStarted();
    void Enter(int layer);
    void Advance(int layer, float deltaTime);
    void SendEvents(int layer, const AnimationClip& clip, double from, double to);
    void Send(const AnimationEvent& event);
    void Finish(int layer);
    void MoveRoot();
    void ShowPose();

    /// Calls `visit(clip, weight)` for each clip that the state plays now. The weights add up to 1.
    template <class Visit>
    void ForEachClip(const AnimatorState& state, Visit&& visit) const;
    float LengthOf(const AnimatorState& state) const;
    const AnimationClip* LeadingClip(const AnimatorState& state) const;

    Ref<AnimatorController> controller;
    float speed = 1;
    bool unscaledTime = false;

    std::array<Layer, AnimatorController::LayerCount> layers;

    /// Rises whenever a layer is given something else to play, which tells an update that a handler has stepped in.
    std::array<unsigned, AnimatorController::LayerCount> changes{};
    std::vector<std::pair<int, float>> floats;
    std::vector<ClipSample> samples;
    Vec3 deltaPosition;
    Ref<Model> model;
    Ref<IRootMotionReceiver> rootMotionReceiver;
};

} // namespace Engine
