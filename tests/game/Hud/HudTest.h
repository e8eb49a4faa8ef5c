/*
 * Boots the game to its home screen and starts the first mission before each test, and gives
 * display tests short ways to read widgets and two touches to play with.
 */
#pragma once

#include "engine/Canvas/Widgets/Image.h"
#include "engine/Input/InputAction.h"
#include "tests/support/GameTest.h"
#include "tests/support/Touch.h"

namespace Testing {

/// The first mission has just begun.
class HudTest : public GameTest {
protected:
    void SetUp() override {
        BootToHome();
        StartMission("missions/mission_1/config");
    }

    Engine::InputAction& Action(const std::string& name) { return Get<Engine::InputAction>("input/" + name); }

    static float FillOf(std::string_view path) { return FindWidget(path).GetComponent<Engine::Image>()->FillAmount(); }

    /// Among the children of the widget of that path.
    static int ActiveChildren(std::string_view path) {
        // ActiveSelf reads the child's own flag, so an inactive parent does not lower the count.
        return static_cast<int>(std::ranges::count_if(FindWidget(path).Children(), [](const Engine::Transform* child) {
            return child->GetSceneObject().ActiveSelf();
        }));
    }

    Touch left{*this, 0}, right{*this, 1};
};

} // namespace Testing
