/*
 * Holds the display settings in one `ScreenState` service, which the free functions read and
 * write.
 */
#include "engine/Render/Screen.h"

#include <optional>

#include "engine/Core/Service.h"

namespace Engine::Screen {

namespace {

struct ScreenState {
    Vec2Int size{1280, 720};
    std::optional<Rect> safeArea;
    int targetFrameRate = 60;
    bool maySleep = true;
};

} // namespace

Vec2Int Size() {
    return Service<ScreenState>().size;
}

Rect SafeArea() {
    return Service<ScreenState>().safeArea.value_or(Rect::FromCorners({}, Size()));
}

void SetSize(Vec2Int size) {
    // Each side is raised to at least 1, so (0, 720) is kept as (1, 720).
    Service<ScreenState>().size = glm::max(size, 1);
    // Even an unchanged size drops the safe area, so set the area after the size.
    Service<ScreenState>().safeArea.reset();
}

void SetSafeArea(const Rect& area) {
    Service<ScreenState>().safeArea = area;
}

int TargetFrameRate() {
    return Service<ScreenState>().targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    Service<ScreenState>().targetFrameRate = rate;
}

bool MaySleep() {
    return Service<ScreenState>().maySleep;
}

void SetMaySleep(bool maySleep) {
    Service<ScreenState>().maySleep = maySleep;
}

} // namespace Engine::Screen
