#pragma once

#include <string>
#include <vector>

#include "framework/Core/BaseMono.h"

namespace Engine {
class AnimationClip;
class Animator;
class RawImage;
} // namespace Engine

// Aids for laying out screens and looking at clips. The shipped game places neither.
namespace Velmora::inline Common {

/// Fills a raw image with a picture of its size from a placeholder service.
class RandomImage : public BaseMono {
public:
    void Initialize() override;
    void DoEnable() override { StartRoutine(Fetch()); }

private:
    DESCRIBED(RandomImage);

    Routine Fetch();
    RawImage& GetRawImage();

    std::string baseAddress;
    Ref<RawImage> rawImage;
};

/// Only holds the settings of a clip's preview.
class AnimationViewer : public BaseMono {
public:
    Ref<Animator> animator;
    int startFrame = 0;
    int endFrame = 60;
    float animationSlider = 0;
    std::vector<Ref<AnimationClip>> animationClips;
    std::vector<std::string> aniClipsName;
    int selectAniClip = 0;
    std::string playStateName;
};

} // namespace Velmora::inline Common
