/*
 * Builds the meshes of two widgets, one for a sprite or plain colour and one for a whole texture.
 * For the first, the picture's area comes out of the rectangle, then the fill style and the
 * sprite's border choose between a sector, a nine-slice and one quad. A partial fill without
 * slices takes the same fractions of the area and of the texture, so it crops the picture and does
 * not squeeze it.
 */
#include "engine/Canvas/Widgets/Image.h"

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_ENUM(FillStyle, None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise);

ENGINE_TYPE(Image, Graphic) {
    FIELD(sprite);
    FIELD(keepAspect);
    FIELD(borderScale);
    FIELD(fill);
    FIELD(fillAmount).Within(0, 1);
    METHOD(SetSprite);
    METHOD(SetFillAmount);
    type.Shorthand("sprite");
}

ENGINE_TYPE(RawImage, Graphic) {
    FIELD(texture);
    METHOD(SetTexture);
}

namespace {

Rect PartOf(const Rect& whole, const Rect& fractions) {
    return Rect::FromCorners(whole.Min() + whole.Size() * fractions.Min(),
                             whole.Min() + whole.Size() * fractions.Max());
}

// Both anchors go to one point first, so that the size delta is the whole size and not an addition
// to the anchors' span. The position is noted before and put back last, as these changes can move
// the rectangle.
void TakeSizeOf(const Texture* texture, RectTransform& rect) {
    if (!texture) return;
    const Vec2 position = rect.LocalPosition();
    rect.SetAnchors({rect.AnchorMin(), rect.AnchorMin()});
    rect.SetSizeDelta(texture->Size());
    rect.SetLocalPosition({position, rect.LocalPosition().z});
}

} // namespace

void Image::SetNativeSize() {
    TakeSizeOf(ShownSprite(), GetRectTransform());
}

LayoutSize Image::Measure(int axis) {
    if (!ShownSprite() || IsSliced()) return {};
    return {.preferred = static_cast<float>(ShownSprite()->Size()[axis])};
}

void Image::BuildMesh(CanvasMesh& mesh) {
    const Rect area = PictureArea();
    // The amount counts only where there is a fill: with None, an amount of 0 still draws
    // everything.
    if (area.width <= 0 || area.height <= 0 || (fill != FillStyle::None && fillAmount <= 0)) return;
    mesh.Use(ShownSprite(), GetMaterial());
    if (fill == FillStyle::Clockwise || fill == FillStyle::CounterClockwise) {
        AddSector(mesh, area);
    } else if (IsSliced()) {
        AddSlices(mesh, area);
    } else {
        mesh.AddQuad(PartOf(area, FilledPart()), GetColor(), FilledPart());
    }
}

void Image::ChangeSprite(Ref<Sprite>& slot, Sprite* value) {
    if (Change(slot, Ref<Sprite>(value))) SetLayoutDirty();
}

Rect Image::PictureArea() const {
    const Rect& rect = GetRectTransform().LocalRect();
    if (!keepAspect || !ShownSprite()) return rect;
    const Vec2 native = ShownSprite()->Size();
    // The smaller ratio fits both ways: a 50 by 50 sprite in a 200 by 100 rectangle is scaled by
    // min(4, 2) = 2 and drawn 100 by 100 in the middle.
    const Vec2 half = native * std::min(rect.width / native.x, rect.height / native.y) / 2.0f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

Rect Image::FilledPart() const {
    switch (fill) {
    case FillStyle::LeftToRight: return {0, 0, fillAmount, 1};
    case FillStyle::RightToLeft: return {1 - fillAmount, 0, fillAmount, 1};
    case FillStyle::BottomToTop: return {0, 0, 1, fillAmount};
    case FillStyle::TopToBottom: return {0, 1 - fillAmount, 1, fillAmount};
    default: return CanvasMesh::WholeTexture;
    }
}

void Image::AddSlices(CanvasMesh& mesh, const Rect& whole) const {
    const Vec4& border = ShownSprite()->Border();
    const Vec2 low{border.x, border.y};
    const Vec2 high{border.z, border.w};
    const Vec2 native = ShownSprite()->Size();
    const Rect area = PartOf(whole, FilledPart());

    // Corners that do not fit shrink alike on both axes, and stay round; only a nearly empty bar squeezes them.
    const Vec2 borders = glm::max(low + high, TinyLength);
    const Vec2 roomFor = whole.Size() / borders;
    // With borders of 10 on each side and a borderScale of 1, a 100 by 30 image filled to 0.1 from
    // the left has an area 10 wide. The width scale is min(10 / 20, 1) = 0.5 while the height
    // scale stays 1, so the inner lines meet at 5 and do not cross.
    const Vec2 scale = glm::min(area.Size() / borders, std::min({borderScale, roomFor.x, roomFor.y}));
    const Vec2 lines[] = {area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    const Vec2 uvLines[] = {Vec2(0), low / native, 1.0f - high / native, Vec2(1)};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int corner =
                mesh.AddVertex({lines[column].x, lines[row].y}, GetColor(), {uvLines[column].x, uvLines[row].y});
            if (row == 0 || column == 0) continue;
            // Vertices are numbered along rows of four, so corner - 1 is to the left, corner - 4
            // below and corner - 5 diagonally below.
            mesh.AddTriangle(corner - 5, corner - 1, corner);
            mesh.AddTriangle(corner - 5, corner, corner - 4);
        }
    }
}

void Image::AddSector(CanvasMesh& mesh, const Rect& area) const {
    const auto add = [&](Vec2 uv) { return mesh.AddVertex(area.Min() + area.Size() * uv, GetColor(), uv); };
    const auto addOnEdge = [&](float turns) {
        const float angle = turns * 2 * Pi * (fill == FillStyle::Clockwise ? 1.0f : -1.0f);
        // Dividing by the longer component moves the ray's end from the circle to the square's
        // edge: an eighth of a turn clockwise gives (1, 1), the top right corner.
        const Vec2 ray{std::sin(angle), std::cos(angle)};
        return add(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    const int center = add(Vec2(0.5f));
    int previous = addOnEdge(0);
    // A corner of the square needs its own vertex, or a triangle would cut it off. An amount of
    // 0.5 stops at 0.125, 0.375 and 0.5, which makes three triangles.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
        const int next = addOnEdge(std::min(corner, fillAmount));
        mesh.AddTriangle(center, std::exchange(previous, next), next);
        if (corner >= fillAmount) break;
    }
}

void RawImage::SetNativeSize() {
    TakeSizeOf(texture.Get(), GetRectTransform());
}

void RawImage::BuildMesh(CanvasMesh& mesh) {
    if (!texture) return;
    mesh.Use(texture.Get(), GetMaterial());
    mesh.AddQuad(GetRectTransform().LocalRect(), GetColor());
}

} // namespace Engine
