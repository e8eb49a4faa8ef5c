#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math/Vectors.h"

namespace Viewer {

/// One frame of the game's, which runs 60 to a second.
constexpr double FrameSeconds = 1.0 / 60;

/// How to look at what is on the stage. What is not given is chosen so that all of it is in view.
struct Framing {
    std::optional<Engine::Vec3> camera;
    std::optional<Engine::Vec3> target;
    std::optional<float> distance;
    std::optional<float> pitch;
    std::optional<float> yaw;
    std::optional<float> fieldOfView;

    bool IsGiven() const { return camera || target || distance || pitch || yaw || fieldOfView; }
};

/// Loads the named scenes, and sets the named templates and meshes out in rows. A name that ends in "/" stands for
/// all below it. An item shows its icon, and its weapon objects in the rows; a level is laid out as the ground of a
/// mission, with nothing of the mission on it. Throws for a name that is none of those.
void SetStage(const std::vector<std::string>& names);

/// Adds a camera, unless the stage has its own and no framing is given, and a floor under things that have no scene.
void FrameStage(const Framing& framing);

} // namespace Viewer
