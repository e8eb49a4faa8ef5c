/*
 * Finds widgets by the tail of their path and sends pointer events to them. Press first checks
 * that a finger would reach the widget, whereas PressAt, MoveBy and Release send their events
 * unchecked. The finger's last position is kept between calls, so a move or a release goes on from
 * where the previous call left it.
 */
#include "tests/support/Touch.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/Pointer/PointerRouter.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Core/LiveList.h"

namespace Testing {

using namespace Engine;

std::vector<RectTransform*> FindWidgets(std::string_view path) {
    // Brings pending layout up to date first, so that rectangles read afterwards are current.
    Layout::RebuildDirty();
    std::vector<RectTransform*> found;
    Running<Canvas>().ForEach([&](Canvas& canvas) {
        // Canvases nested in a root are covered by the search from that root; visiting them too
        // would list their widgets twice.
        if (!canvas.IsRoot()) return;
        for (RectTransform* rect : canvas.GetComponentsInChildren<RectTransform>()) {
            // The slash put before both sides makes whole names match: "Buttons/Yes" fits
            // "Panel/Buttons/Yes" but not "MyButtons/Yes".
            if (("/" + rect->GetSceneObject().ToString()).ends_with(fmt::format("/{}", path))) found.push_back(rect);
        }
    });
    return found;
}

namespace {

/// Empty when nothing keeps a finger from it.
std::string WhyUntouchable(const RectTransform& rect) {
    // Only the centre counts, which is also the point that Press touches.
    const WidgetHit hit = HitTest(rect.ScreenRect().Center());
    if (!hit.widget) return "nothing takes touches there";
    if (!hit.widget->GetTransform().IsChildOf(rect)) return "the touch lands on " + hit.widget->ToString();
    return hit.interactable ? "" : "it is not interactable";
}

} // namespace

RectTransform& FindWidget(std::string_view path) {
    const std::vector<RectTransform*> found = FindWidgets(path);
    if (found.size() != 1) throw std::runtime_error(fmt::format("{} active widgets are named {}", found.size(), path));
    return *found.front();
}

bool CanTouch(std::string_view path) {
    // No match gives false, but several matches still throw, from FindWidget.
    return !FindWidgets(path).empty() && WhyUntouchable(FindWidget(path)).empty();
}

std::string TextOf(std::string_view path) {
    const Label* label = FindWidget(path).GetComponentInChildren<Label>();
    if (!label) throw std::runtime_error(fmt::format("{} has no label", path));
    return label->Text();
}

void Touch::Press(std::string_view path) {
    const RectTransform& rect = FindWidget(path);
    if (const std::string reason = WhyUntouchable(rect); !reason.empty()) {
        throw std::runtime_error(fmt::format("cannot touch {}: {}", path, reason));
    }
    PressAt(rect.ScreenRect().Center());
}

void Touch::Tap(std::string_view path) {
    Press(path);
    Release();
}

void Touch::Drag(std::string_view path, Vec2 by, int frames) {
    Press(path);
    MoveBy(by, frames);
    Release();
}

void Touch::PressAt(Vec2 point) {
    position = point;
    Input::Pointer({id, PointerPhase::Down, position});
    // One frame runs after each event, so that the engine handles it before the next is sent.
    sandbox.Step();
}

void Touch::TapAt(Vec2 point) {
    PressAt(point);
    Release();
}

void Touch::MoveBy(Vec2 by, int frames) {
    const Vec2 start = position;
    for (int frame = 1; frame <= frames; ++frame) {
        // Worked out from the start rather than added up, so rounding does not build up: 100
        // pixels in 10 frames pass 10, 20 and so on to 100.
        position = start + by * static_cast<float>(frame) / static_cast<float>(frames);
        Input::Pointer({id, PointerPhase::Move, position});
        sandbox.Step();
    }
}

void Touch::Release() {
    Input::Pointer({id, PointerPhase::Up, position});
    sandbox.Step();
}

} // namespace Testing
