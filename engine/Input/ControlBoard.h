#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Vectors.h"

namespace Engine {

class InputAction;

/// The service behind `Input` that holds the value of every key and control, and passes changes on to the actions.
class ControlBoard {
public:
    struct Control {
        Vec2 value;
        int widgets = 0; ///< On-screen controls that write it.
        int shownWidgets = 0;
    };

    ControlBoard();

    static std::string KeyPath(std::string_view key) { return "keys/" + std::string(key); }

    Control& At(const std::string& path) { return controls[path]; }
    void Add(InputAction& action);
    void Queue(const std::string& path, Vec2 value) { queue.push_back({&At(path), value}); }
    void ReleaseAll();

    /// Whether a key that stands in for the control is down.
    bool HeldByKey(const std::string& path);

    /// Lets go of the control and of the keys that stand in for it, and presses again what held it, all in one frame.
    void QueuePressAgain(const std::string& path) { queue.push_back({&At(path), {}, true}); }

private:
    struct Change {
        Control* control;
        Vec2 value;
        bool again = false;
    };

    struct BoundAction {
        Weak<InputAction> action;
        const Control* control;
        std::vector<Control*> keys;
    };

    void Deliver();
    void PressAgain(Control& control, std::vector<const Control*>& pressed);
    void UpdateActions();

    std::map<std::string, Control> controls;
    std::vector<BoundAction> actions;
    std::vector<Change> queue;
};

} // namespace Engine
