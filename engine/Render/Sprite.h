#pragma once

#include <map>
#include <string>

#include "engine/Render/Texture.h"

namespace Engine {

/// A drawing: an SVG file of the content folder, which is an asset by itself, or SVG written in place.
/// It fills its whole texture, so its coordinates run from (0, 0) at the bottom left to (1, 1).
class Sprite : public Texture {
public:
    Sprite() { filter = TextureFilter::Mipmapped; }

    /// The `width` and `height` that the drawing states, or those of its `viewBox`. Knowing them costs no painting.
    Vec2Int Size() const override { return size; }

    /// The margins that nine-slicing does not stretch, in the drawing's units: left, bottom, right, top.
    const Vec4& Border() const { return border; }

    void OnAssetLoaded() override;
    void Validate(Validation& check) const override;

protected:
    Picture Paint() const override;
    bool Repaints() const override { return true; }

private:
    DESCRIBED(Sprite);

    std::string Svg() const;
    bool LacksItsFile() const;

    std::string file;
    std::string svg;
    std::map<std::string, std::string> recolor; ///< Colours to swap, each written as the drawing writes it.
    Vec4 border;
    /// The part of the drawing to paint: x, y, width and height in its units, from its top left; none paints it all.
    /// A large drawing painted in parts never needs the room of all of it at once.
    Vec4 viewBox;
    float resolution = 2; ///< Pixels painted to a unit.
    Vec2Int size;
};

} // namespace Engine
