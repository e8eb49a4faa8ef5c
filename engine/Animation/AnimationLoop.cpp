/*
 * Registers one callback for the animation phase of the frame, which updates the listed animators
 * and then the listed sequencers.
 */
#include "engine/Animation/AnimationLoop.h"

#include "engine/Animation/Animator.h"
#include "engine/Animation/Sequencer.h"
#include "engine/Core/Frame.h"

namespace Engine {

AnimationLoop::AnimationLoop() {
    Frame::On(Phase::Animation).Add(nullptr, [this] {
        animators.ForEach([](Animator& animator) { animator.Update(); });
        sequencers.ForEach([](Sequencer& sequencer) { sequencer.Update(); });
    });
}

} // namespace Engine
