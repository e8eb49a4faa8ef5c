/*
 * Keeps a tree of canvases in step with the screen. The outermost canvas supplies the mode, camera
 * and reference size that inner ones read, and it alone is fitted to the screen. Enabling a canvas
 * brings up the canvas service and adds it to the running list, which that service walks in each
 * layout phase. The group and the clipper instead narrow a state handed to them.
 */
#include "engine/Canvas/Canvas.h"

#include "engine/Canvas/CanvasSystem.h"
#include "engine/Core/LiveList.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"

namespace Engine {

ENGINE_ENUM(CanvasMode, Overlay, Camera);

ENGINE_TYPE(Canvas, Widget) {
    FIELD(mode);
    FIELD(worldCamera);
    FIELD(referenceSize);
    FIELD(sortingOrder);
    FIELD(overrideSorting);
    METHOD(SetWorldCamera);
}

ENGINE_TYPE(Raycaster, Component) {}

ENGINE_TYPE(CanvasGroup, Widget) {
    FIELD(alpha);
    FIELD(interactable);
    FIELD(blocksRaycasts);
    METHOD(SetAlpha);
    METHOD(SetInteractable);
    METHOD(SetBlocksRaycasts);
}

ENGINE_TYPE(Clipper, Widget) {}

// The search starts at the parent, so a canvas does not find itself. The recursion ends at one
// with no canvas above it.
const Canvas& Canvas::RootCanvas() const {
    const SceneObject* parent = GetSceneObject().Parent();
    const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->RootCanvas() : *this;
}

float Canvas::ScaleFactor() const {
    // Taking the smaller ratio makes the whole reference size fit: 1280x720 on 1920x1200 gives 1.5
    // and 1.67, so 1.5, and a canvas of 1280x800 units. A screen of size 0 counts as one pixel,
    // since `FitScreen` divides by the result.
    const Vec2 scales = Vec2(glm::max(Screen::Size(), 1)) / RootCanvas().referenceSize;
    return std::min(scales.x, scales.y);
}

Camera* Canvas::WorldCamera() const {
    return RootCanvas().worldCamera.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera = camera;
}

void Canvas::FitScreen() {
    if (!IsRoot()) return;
    fitsScreen = true;
    RectTransform& rect = GetRectTransform();
    const Vec2 screen = glm::max(Screen::Size(), 1);
    const Vec3 scale(ScaleFactor());
    // A position places the pivot, so this puts the rectangle's corner at the screen's zero point.
    const Vec3 origin(screen * rect.Pivot(), 0);
    rect.SetSize(screen / scale.x);
    if (rect.LocalScale() != scale) rect.SetLocalScale(scale);
    if (rect.Position() != origin) rect.SetPosition(origin);
}

void Canvas::Validate(Validation& check) const {
    Widget::Validate(check);
    check.Require(referenceSize.x > 0 && referenceSize.y > 0, "referenceSize", "must be above 0");
}

void Canvas::OnEnable() {
    Service<CanvasSystem>();
    Running<Canvas>().Add(*this);
    FitScreen();
}

void Canvas::OnDisable() {
    Running<Canvas>().Remove(*this);
}

void Canvas::OnParentChanged() {
    // The flag is cleared only once the canvas has become an inner one, so a move between plain
    // parents keeps it.
    if (IsRoot() || !std::exchange(fitsScreen, false)) return;
    // It covered the screen, and now covers its parent.
    RectTransform& rect = GetRectTransform();
    rect.SetLocalScale(Vec3(1));
    rect.SetAnchors(Anchors::Fill());
    rect.SetOffsets({}, {});
}

void CanvasGroup::Affect(WidgetState& state) const {
    // Groups above one another multiply, so 0.5 inside 0.5 shows at 0.25. The flags below can only
    // be turned off, never back on.
    state.tint.a *= Clamp01(alpha);
    state.interactable &= interactable;
    state.blocksRaycasts &= blocksRaycasts;
    state.hearsKeys &= hearsKeys;
}

void Clipper::Affect(WidgetState& state) const {
    const Rect own = GetRectTransform().ScreenRect();
    state.clip = state.clip ? Intersection(*state.clip, own) : own;
}

} // namespace Engine
