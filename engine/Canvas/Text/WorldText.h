#pragma once

#include <string>
#include <vector>

#include "engine/Canvas/Drawing/CanvasMesh.h"
#include "engine/Canvas/Text/TextBlock.h"
#include "engine/Canvas/WorldCanvas.h"

namespace Engine {

/// Rich text in the world, centred on its object: a damage number, a name. It needs no canvas and no rectangle.
class WorldText : public FlatRenderer {
public:
    const std::string& Text() const { return text; }
    void SetText(const std::string& value);

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value);
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;

private:
    DESCRIBED(WorldText);

    std::string text;
    Ref<TextStyle> style;
    float size = 0.6f; ///< Of an em, in metres.
    Color color;
    std::vector<Ref<Sprite>> sprites;

    CanvasMesh mesh; ///< Opaque, so that fading does not rebuild it.
    bool meshed = false;
};

} // namespace Engine
