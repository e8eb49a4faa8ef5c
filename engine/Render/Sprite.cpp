#include "engine/Render/Sprite.h"

#include <fmt/format.h>

#include "engine/Content/Content.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

namespace {

/// In one pass, so that two colours can change places.
std::string Recolored(std::string drawing, const std::map<std::string, std::string>& swaps) {
    for (std::size_t at = drawing.find('#'); at != std::string::npos; at = drawing.find('#', at + 1)) {
        const std::size_t length = drawing.find_first_not_of("0123456789abcdefABCDEF", at + 1) - at;
        if (const auto swap = swaps.find(drawing.substr(at, length)); swap != swaps.end()) {
            drawing.replace(at, length, swap->second);
        }
    }
    return drawing;
}

std::string NoFile(const std::string& file) {
    return fmt::format("there is no file '{}'", file);
}

} // namespace

ENGINE_TYPE(Sprite, Texture) {
    type.Imports(".svg");
    FIELD(file);
    FIELD(svg);
    FIELD(recolor);
    FIELD(border);
    FIELD(resolution);
}

void Sprite::OnAssetLoaded() {
    size = Picture::SvgSize(Svg());
}

void Sprite::Validate(Validation& check) const {
    if (LacksItsFile()) return check.Fail("file", NoFile(file));
    const char* const drawing = svg.empty() ? "file" : "svg";
    if (size.x <= 0 || size.y <= 0)
        return check.Fail(drawing, "a sprite needs an SVG that states its width and height");
    check.Require(resolution > 0 && std::max(size.x, size.y) * resolution <= Picture::MaxSide, "resolution",
                  fmt::format("must be above 0, and give no more than {} pixels a side", Picture::MaxSide));
    check.Require(border.x + border.z <= size.x && border.y + border.w <= size.y, "border",
                  "must fit inside the drawing");
}

Picture Sprite::Paint() const {
    // Said as it is, since an absent drawing would otherwise be blamed for stating no size.
    if (LacksItsFile()) throw std::runtime_error(NoFile(file));
    return Picture::FromSvg(Recolored(Svg(), recolor), resolution);
}

bool Sprite::LacksItsFile() const {
    return svg.empty() && !file.empty() && !Content::HasFile(file);
}

std::string Sprite::Svg() const {
    return svg.empty() && Content::HasFile(file) ? Content::ReadFile(file) : svg;
}

} // namespace Engine
