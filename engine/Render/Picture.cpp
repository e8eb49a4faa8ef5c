/*
 * Turns encoded pictures and SVG text into pixels, and pixels into PNG files. Bytes pass through a
 * memory stream into an SDL surface, and `ToPicture` copies that as RGBA. Rows are flipped both
 * ways, because a `Picture` keeps its bottom row first. Smart pointers free surfaces and streams,
 * also when an error is thrown.
 */
#include "engine/Render/Picture.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Own(SDL_Surface* surface, std::string_view failure) {
    if (!surface) throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
    return {surface, &SDL_FreeSurface};
}

// The stream reads the bytes in place, so they must outlive it. SDL gives null for a length of 0,
// hence the message.
Stream StreamOf(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) throw std::runtime_error("the picture is empty");
    return {stream, &SDL_RWclose};
}

/// Files and surfaces keep their top row first.
std::byte* RowOf(const SDL_Surface& surface, int y) {
    // In a surface of 4 rows, row 0 is its row 3. `pitch` counts bytes and may include padding, so
    // rows are copied one at a time.
    return static_cast<std::byte*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

Picture ToPicture(Surface any) {
    // A drawing comes in these bytes already; a converted copy would be megabytes more while the picture is made.
    Surface rgba =
        any->format->format == SDL_PIXELFORMAT_RGBA32
            ? std::move(any)
            : Own(SDL_ConvertSurfaceFormat(any.get(), SDL_PIXELFORMAT_RGBA32, 0), "cannot convert a picture");
    // Frees the unconverted pixels before the picture allocates its own. If `any` was moved from,
    // it is already empty.
    any.reset();
    Picture picture({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) std::memcpy(&picture.At(0, y), RowOf(*rgba, y), rgba->w * sizeof(Color32));
    return picture;
}

/// A length in the attributes of the `svg` element, or 0.
float SvgLength(std::string_view svg, std::string_view attribute) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return 0;
    std::string tag(svg.substr(start, svg.find('>', start) - start));
    std::ranges::replace_if(tag, [](char each) { return each == '\n' || each == '\t'; }, ' ');
    // The leading space keeps `width` from matching inside `stroke-width`, which is why line
    // breaks and tabs became spaces.
    const std::string key = fmt::format(" {}=", attribute);
    const std::size_t value = tag.find(key);
    if (value == std::string::npos || value + key.size() >= tag.size()) return 0;
    // The extra 1 skips the opening quote, and `strtof` stops at a unit: "24px" gives 24.
    return std::strtof(tag.c_str() + value + key.size() + 1, nullptr);
}

} // namespace

// Negative sides become 0, and the product is taken in `size_t`, beyond the range of `int`.
Picture::Picture(Vec2Int pictureSize, Color32 fill)
    : size(glm::max(pictureSize, 0)), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

Vec2Int Picture::SvgSize(std::string_view svg) {
    return {CeilToInt(SvgLength(svg, "width")), CeilToInt(SvgLength(svg, "height"))};
}

Picture Picture::FromSvg(std::string_view svg, float scale) {
    const Vec2 wanted = Vec2(SvgSize(svg)) * scale;
    // Written as a negated condition so that a scale that is not a number is refused too.
    if (!(std::min(wanted.x, wanted.y) > 0 && std::max(wanted.x, wanted.y) <= MaxSide)) {
        throw std::runtime_error(fmt::format("an SVG must state a width and a height, of {} pixels at most", MaxSide));
    }
    // The temporary stream lives until the end of this statement, so it is closed after the
    // drawing is made.
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(StreamOf(svg).get(), CeilToInt(wanted.x), CeilToInt(wanted.y));
    return ToPicture(Own(drawn, "cannot read an SVG"));
}

Picture Picture::Decode(std::string_view bytes) {
    // The 0 tells SDL not to close the stream, which `Stream` does itself; with 1 it would be
    // closed twice.
    return ToPicture(Own(IMG_Load_RW(StreamOf(bytes).get(), 0), "cannot read a picture"));
}

void Picture::SavePng(const std::filesystem::path& path) const {
    const std::string failure = fmt::format("cannot write {}", path.string());
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), failure);
    for (int y = 0; y < size.y; ++y) std::memcpy(RowOf(*surface, y), &At(0, y), size.x * sizeof(Color32));
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
    }
}

} // namespace Engine
