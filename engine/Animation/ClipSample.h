#pragma once

#include "engine/Core/Ref.h"

namespace Engine {

class AnimationClip;

/// One ingredient of a pose: a clip at a time.
struct ClipSample {
    Ref<AnimationClip> clip;
    float time = 0;        ///< Seconds.
    float weight = 1;      ///< Against the other samples; if additive, from 0 to 1.
    bool additive = false; ///< Added on top of the blend of the samples before it.
};

} // namespace Engine
