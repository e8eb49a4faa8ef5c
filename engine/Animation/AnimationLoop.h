#pragma once

#include "engine/Core/LiveList.h"

namespace Engine {

class Animator;
class Sequencer;

/// The service that advances animation in each frame. Sequencers go last, so that they win over a model's animator.
class AnimationLoop {
public:
    AnimationLoop();

    LiveList<Animator> animators;
    LiveList<Sequencer> sequencers;
};

} // namespace Engine
