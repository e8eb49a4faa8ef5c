#include "engine/Render/Sprite.h"

#include <fmt/format.h>

#include "engine/Content/Content.h"
#include "engine/Core/Log.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/SvgSyntax.h"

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
    if (const std::optional<SvgMistake> mistake = FindSvgMistake(Svg())) {
        // A file's mistake is at its own line. Written in place over several lines, the drawing is a block, which
        // begins on the line after its key.
        ContentPlace place = svg.empty() ? ContentPlace{&file, mistake->line} : check.PlaceOf("svg");
        if (svg.find('\n') != std::string::npos) place.line += mistake->line;
        return check.Fail(place, mistake->message);
    }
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
    const std::string drawing = Svg();
    // What can be drawn still is, as the painter leaves out only the shapes that it cannot read.
    if (const std::optional<SvgMistake> mistake = FindSvgMistake(drawing)) {
        const std::string where = svg.empty() ? fmt::format("{}:{}", file, mistake->line)
                                              : fmt::format("line {} of the SVG of {}", mistake->line, ContentName());
        Log::Write(LogLevel::Error, fmt::format("{}: {}", where, mistake->message), this);
    }
    return Picture::FromSvg(Recolored(drawing, recolor), resolution);
}

bool Sprite::LacksItsFile() const {
    return svg.empty() && !file.empty() && !Content::HasFile(file);
}

std::string Sprite::Svg() const {
    return svg.empty() && Content::HasFile(file) ? Content::ReadFile(file) : svg;
}

} // namespace Engine
