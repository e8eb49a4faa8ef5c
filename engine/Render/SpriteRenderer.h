#pragma once

#include "engine/Render/Renderer.h"
#include "engine/Render/Texture.h"

namespace Engine {

/// Draws a sprite in its object's x-y plane, unlit. Pitched by 90 degrees it lies on the ground, its top towards +z.
class SpriteRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;

    Ref<Texture> sprite; ///< Without one, a plain rectangle.
    Color color;
    Vec2 size{1};
    Vec2 pivot{0.5f};
    float borderScale = 0.01f; ///< Metres to a unit of a nine-sliced sprite's border.
    BlendMode blend = BlendMode::Alpha;
    float glow = 0;
    bool onTop = false;
};

} // namespace Engine
