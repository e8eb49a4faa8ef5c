#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Vectors.h"

namespace Engine {

class Component;
class InputAction;

/// The service behind `Input` that holds the value of every key and control, and passes changes on to the actions.
class ControlBoard {
public:
    struct Control {
        Vec2 value;
        int widgets = 0;                   ///< On-screen controls that write it.
        std::vector<Ref<Component>> shown; ///< Those of them that are switched on.
    };

    ControlBoard();

    static std::string KeyPath(std::string_view key) { return "keys/" + std::string(key); }

    Control& At(const std::string& path) { return controls[path]; }
    void Add(InputAction& action);
    void Queue(const std::string& path, Vec2 value) { queue.push_back({&At(path), value}); }
    void ReleaseAll();

    /// An on-screen control that writes the path is switched on or off.
    void Show(const std::string& path, Component& widget);
    void Hide(const std::string& path, const Component& widget);

    /// Sets the repeat of every action that the control feeds.
    void SetRepeat(const std::string& path, float seconds);

    /// Whether a finger could press that on-screen control now; without a test, it always could.
    std::function<bool(const Component&)> reachTest;

private:
    struct Change {
        Control* control;
        Vec2 value;
    };

    struct BoundAction {
        Weak<InputAction> action;
        const Control* control;
        std::vector<Control*> keys;
        /// By key: it is down and has stood in for the control since it went down, so a key that went down while
        /// the control was out of reach, or that was held as it went out of reach, does nothing until pressed again.
        std::vector<bool> standingIn;
        std::vector<bool> wasDown;
    };

    void Deliver();
    void UpdateActions();
    void UpdateKeys(BoundAction& bound);
    void RepeatHeldActions();
    /// Keys stand in for a control with widgets only while a finger could press one of them.
    bool KeysReach(const Control& control);

    std::map<std::string, Control> controls;
    std::vector<BoundAction> actions;
    std::vector<Change> queue;
    std::map<const Control*, bool> reachedThisFrame;
};

} // namespace Engine
