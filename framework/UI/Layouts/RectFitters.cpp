/*
 * Fits rectangles to a target, to their content or to the screen. The covering components read
 * Target when enabled and do not follow its later changes, and the forced layout starts on
 * enabling too. SafeArea instead checks on every Tick and writes its anchors when the safe area
 * has changed.
 */
#include "framework/UI/Layouts/RectFitters.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Layout/Layout.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Screen.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"

namespace Velmora::inline UI {

ENGINE_TYPE(CoveringRectTransform, BaseMono) {
    FIELD(refSize);
}

ENGINE_TYPE(FitScreenRectTransform, CoveringRectTransform) {}

ENGINE_TYPE(FitParentRectTransform, CoveringRectTransform) {
    FIELD(parent).Required();
}

ENGINE_TYPE(ForceUpdateRectTransform, BaseMono) {}
ENGINE_TYPE(SafeArea, BaseMono) {}

void CoveringRectTransform::DoEnable() {
    if (!Target()) return;
    const Vec2 area = Target()->Size();
    const float aspect = refSize.x / refSize.y;
    // A shape wider than the area matches its height and overflows sideways: 16:9 over 1000 by
    // 1000 gives about 1778 by 1000, and over 2000 by 1000 it gives 2000 by 1125.
    const bool wider = aspect >= area.x / area.y;
    RectTransform::Of(*this).SetSize(wider ? Vec2(area.y * aspect, area.y) : Vec2(area.x, area.x / aspect));
}

void CoveringRectTransform::Validate(Validation& check) const {
    // refSize starts at 0, which has no aspect, so it must be set.
    check.Require(refSize.x > 0 && refSize.y > 0, "refSize", "must be above 0");
}

const RectTransform* FitScreenRectTransform::Target() const {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    return canvas ? &canvas->GetRectTransform() : nullptr;
}

const RectTransform* FitParentRectTransform::Target() const {
    return parent.Get();
}

void ForceUpdateRectTransform::DoEnable() {
    const auto rebuild = [this] { Layout::RebuildNow(RectTransform::Of(*this)); };
    rebuild();
    // The second pass takes in what changed after enabling.
    BehaviourExtension::Delay(*this, 1, rebuild);
}

void SafeArea::Initialize() {
    rect = GetComponent<RectTransform>();
    Refresh();
}

void SafeArea::Refresh() {
    if (!rect || Screen::SafeArea() == lastSafeArea) return;
    lastSafeArea = Screen::SafeArea();
    // Anchors are fractions of the screen: 100 to 1900 of 2000 becomes 0.05 to 0.95. The floor of
    // 1 avoids a division by zero.
    const Vec2 screen = glm::max(Screen::Size(), 1);
    rect->SetAnchors({lastSafeArea.Min() / screen, lastSafeArea.Max() / screen});
}

} // namespace Velmora::inline UI
