/*
 * Scales objects to suit the screen, either by its size or by its shape. Both types store the
 * screen size in Start and compute from that copy, so a later Setup repeats the same result until
 * Start has stored another size.
 */
#include "game/UI/Widgets/ScreenFitters.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/Transform.h"

namespace Quorvane2::inline UI {
namespace {

/// How much wider the screen's shape is than the design's.
float RelativeAspect(Vec2 screen, Vec2 design) {
    // A 2400x1080 screen against a 1280x720 design gives 2.222 / 1.778 = 1.25.
    return (screen.x / screen.y) / (design.x / design.y);
}

} // namespace

ENGINE_TYPE(ScaleObjectUI, Behaviour) {
    FIELD(defaultSize);
    FIELD(followWidth);
    FIELD(followHeight);
    METHOD(Setup);
}

void ScaleObjectUI::Start() {
    screenSize = Screen::Size();
    Setup();
}

void ScaleObjectUI::Setup() {
    // The size is still zero when OnEnable runs before Start, and the scale is then left alone.
    if (screenSize.x == 0 || screenSize.y == 0) return;
    const Vec2 ratio = Vec2(screenSize) / defaultSize;
    // Following both sides takes the larger ratio, so the design covers the screen: 2400x1080 over
    // 1280x720 gives 1.875 and 1.5, hence 1.875.
    const float scale = followWidth && followHeight ? std::max(ratio.x, ratio.y)
                        : followWidth               ? ratio.x
                        : followHeight              ? ratio.y
                                                    : RelativeAspect(screenSize, defaultSize);
    GetTransform().SetLocalScale(Vec3(scale));
}

ENGINE_TYPE(FitSpriteOnScreen, BaseMono) {
    FIELD(cameraView);
    FIELD(defaultSpriteSize);
    METHOD(Setup);
}

void FitSpriteOnScreen::Start() {
    BaseMono::Start();
    screenSize = Screen::Size();
    Setup();
}

void FitSpriteOnScreen::Setup() {
    // A narrower screen never shrinks the sprite: 4:3 against 16:9 gives 0.75, which is raised to
    // 1. A zero height would divide by zero, so it yields 1.
    const float scale = screenSize.y == 0 ? 1 : std::max(RelativeAspect(screenSize, defaultSpriteSize), 1.0f);
    GetTransform().SetLocalScale(Vec3(scale));
}

} // namespace Quorvane2::inline UI
