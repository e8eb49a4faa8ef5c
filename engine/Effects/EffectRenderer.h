#pragma once

#include <span>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Render/Renderer.h"

namespace Engine {

class Texture;
struct QuadStyle;

/// What particles, trails and lines share: they are unlit, blended pictures.
class EffectRenderer : public Renderer {
public:
    /// The colour at `t`, from 0 to 1, along `colors`.
    Color ColorAt(float t) const;

    Ref<Texture> texture;
    BlendMode blend = BlendMode::Alpha;
    float glow = 0; ///< How much it blooms, up to 1.

    /// Evenly spaced over a particle's life, or from the head of a trail or line to its tail. White when empty.
    std::vector<Color> colors;

protected:
    struct RibbonPoint {
        Vec3 position; ///< In the world.
        float width = 0;
        float t = 0; ///< 0 at the head, which shows the top of the texture, and 1 at the tail.
    };

    QuadStyle Style() const;

    /// A strip through the points that shows its face to the camera.
    void SubmitRibbon(DrawQueue& queue, std::span<const RibbonPoint> ribbon) const;
    Bounds BoundsOf(std::span<const RibbonPoint> ribbon) const;
};

} // namespace Engine
