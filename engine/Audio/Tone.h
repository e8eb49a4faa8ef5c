#pragma once

#include <vector>

namespace Engine {

struct SoundLayer;

/// One note of a layer's instrument in mono: `held` seconds and then the release. It starts and ends in silence.
std::vector<float> RenderTone(const SoundLayer& layer, float frequency, float held);

} // namespace Engine
