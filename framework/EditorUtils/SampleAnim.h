#pragma once

#include "framework/Core/BaseMono.h"

namespace Engine {
class AnimationClip;
}

namespace Velmora::inline EditorUtils {

/// Holds its object still in a pose from a clip: the first frame, until told otherwise.
class SampleAnim : public BaseMono {
public:
    void Initialize() override { Sample(0); }

    void Sample(int frame);

    /// `rate` goes from 0 at the clip's start to 1 at its end.
    void Sample(float rate);

private:
    DESCRIBED(SampleAnim);

    void PoseAt(float time);

    Ref<AnimationClip> clip;
};

} // namespace Velmora::inline EditorUtils
