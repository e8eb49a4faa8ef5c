#include "engine/Render/Sprite.h"

#include <fmt/format.h>

#include <cstdlib>
#include <regex>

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

bool PaintsAPart(const Vec4& viewBox) {
    return viewBox != Vec4(0);
}

/// The numbers of the root's viewBox, or the box of its stated size where it has none.
Vec4 ViewBoxOf(const std::string& tag, Vec2Int size) {
    static const std::regex Box(R"(\sviewBox\s*=\s*["']\s*([-.\d]+)[\s,]+([-.\d]+)[\s,]+([-.\d]+)[\s,]+([-.\d]+))");
    std::smatch found;
    if (!std::regex_search(tag, found, Box)) return {0, 0, size.x, size.y};
    // A number the check has already named as a mistake reads as 0, so that the painter still draws what it can.
    const auto number = [&](int at) { return std::strtof(found[at].str().c_str(), nullptr); };
    return {number(1), number(2), number(3), number(4)};
}

/// The drawing framed to show only `part`, given in the units of its stated size, which is then all that is painted.
std::string ShowingOnly(std::string drawing, const Vec4& part) {
    const std::size_t start = drawing.find("<svg");
    const std::size_t end = drawing.find('>', start);
    if (start == std::string::npos || end == std::string::npos) return drawing;
    const std::string tag = drawing.substr(start, end - start);
    const Vec2Int size = Picture::SvgSize(drawing);
    const Vec4 box = ViewBoxOf(tag, size);
    const Vec2 unit(box.z / static_cast<float>(size.x), box.w / static_cast<float>(size.y));
    const Vec4 shown(box.x + part.x * unit.x, box.y + part.y * unit.y, part.z * unit.x, part.w * unit.y);
    static const std::regex Framing(R"(\s(width|height|viewBox)\s*=\s*("[^"]*"|'[^']*'))");
    const std::string framed =
        fmt::format(R"({} width="{}" height="{}" viewBox="{} {} {} {}")", std::regex_replace(tag, Framing, ""), part.z,
                    part.w, shown.x, shown.y, shown.z, shown.w);
    return drawing.replace(start, end - start, framed);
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
    FIELD(viewBox);
    FIELD(resolution);
}

void Sprite::OnAssetLoaded() {
    size = PaintsAPart(viewBox) ? Vec2Int(CeilToInt(viewBox.z), CeilToInt(viewBox.w)) : Picture::SvgSize(Svg());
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
    const Vec2Int whole = Picture::SvgSize(Svg());
    if (whole.x <= 0 || whole.y <= 0)
        return check.Fail(drawing, "a sprite needs an SVG that states its width and height");
    if (PaintsAPart(viewBox) && !(viewBox.x >= 0 && viewBox.y >= 0 && viewBox.z > 0 && viewBox.w > 0 &&
                                  viewBox.x + viewBox.z <= whole.x && viewBox.y + viewBox.w <= whole.y))
        return check.Fail(
            "viewBox",
            fmt::format("the viewBox must be the x, y, width and height of a part within the drawing's {} by {}",
                        whole.x, whole.y));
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
    const std::string colored = Recolored(drawing, recolor);
    return Picture::FromSvg(PaintsAPart(viewBox) ? ShowingOnly(colored, viewBox) : colored, resolution);
}

bool Sprite::LacksItsFile() const {
    return svg.empty() && !file.empty() && !Content::HasFile(file);
}

std::string Sprite::Svg() const {
    return svg.empty() && Content::HasFile(file) ? Content::ReadFile(file) : svg;
}

} // namespace Engine
