/*
 * Draws widgets in the world and measures what flat things cover on the screen. Facing works out a
 * turn for the queue's camera, and Submit puts it on top of the matrix of each widget that has a
 * mesh.
 */
#include "engine/Canvas/WorldCanvas.h"

#include "engine/Canvas/CanvasSystem.h"
#include "engine/Core/Service.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"

namespace Engine {

ENGINE_TYPE(FlatRenderer, Renderer) {
    FIELD(faceCamera);
    FIELD(onTop);
}

ENGINE_TYPE(WorldCanvas, FlatRenderer) {}

namespace {

/// One list serves every canvas in the world, in turn.
struct WorldWidgets : WidgetList {
    WorldWidgets() : WidgetList(Purpose::Drawing) {}
};

} // namespace

Vec3 ScreenLift(const Camera& camera, const Vec3& position, float pixels) {
    const Vec3 screen = camera.WorldToScreenPoint(position);
    // Only y changes, so both points are taken back to the world at the same screen depth.
    return camera.ScreenToWorldPoint(screen + Vec3(0, pixels, 0)) - camera.ScreenToWorldPoint(screen);
}

Rect ScreenFootprint(const Camera& camera, const Vec3& position, Vec2 size) {
    const Vec2 centre = camera.WorldToScreenPoint(position);
    // The lift of one pixel is the number of metres in a pixel: at 0.01, a width of 2 covers 200
    // pixels. The lower limit avoids a division by zero.
    const Vec2 pixels = size / std::max(Length(ScreenLift(camera, position, 1)), 1e-6f);
    return {centre.x - pixels.x / 2, centre.y - pixels.y / 2, pixels.x, pixels.y};
}

Mat4 FlatRenderer::Facing(const DrawQueue& queue) const {
    if (!faceCamera) return Mat4(1);
    const Transform& own = GetTransform();
    const Quat turn = queue.GetCamera().GetTransform().Rotation() * Inverse(own.Rotation());
    // Turns about the object's own position, which this translation leaves where it is. The
    // object's rotation is undone first, so the result has the camera's rotation.
    return Compose(own.Position() - turn * own.Position(), turn, Vec3(1));
}

Bounds FlatRenderer::BoundsWithin(float radius) const {
    const Vec3 scale = glm::abs(GetTransform().LossyScale());
    return {GetTransform().Position(), Vec3(2 * radius * std::max(scale.x, scale.y))};
}

Bounds WorldCanvas::WorldBounds() const {
    // The whole diagonal, 5 for 3 by 4, reaches every corner from any pivot inside the rectangle.
    return BoundsWithin(Length(RectTransform::Of(*this).Size()));
}

void WorldCanvas::Submit(DrawQueue& queue) {
    const Mat4 facing = Facing(queue);
    for (const WidgetList::Entry& entry : Service<WorldWidgets>().Gather(GetTransform())) {
        if (const CanvasMesh* mesh = entry.widget->Drawing()) {
            mesh->Submit(queue, facing * entry.widget->GetTransform().LocalToWorld(), entry.state.tint, onTop);
        }
    }
}

void WorldCanvas::Validate(Validation& check) const {
    if (!GetComponent<RectTransform>()) check.Fail("", "a WorldCanvas needs a RectTransform on its object");
}

void WorldCanvas::OnEnable() {
    FlatRenderer::OnEnable();
    Service<CanvasSystem>();
}

} // namespace Engine
