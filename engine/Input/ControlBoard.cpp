#include "engine/Input/ControlBoard.h"

#include <algorithm>

#include "engine/Core/Service.h"
#include "engine/Input/InputAction.h"
#include "engine/Input/PointerBoard.h"

namespace Engine {

ControlBoard::ControlBoard() {
    Service<PointerBoard>().delivered.Add(nullptr, [this] { Deliver(); });
}

void ControlBoard::Add(InputAction& action) {
    BoundAction& bound = actions.emplace_back(action, &At(action.control));
    for (const KeyBinding& binding : action.keys) bound.keys.push_back(&At(KeyPath(binding.key)));
}

void ControlBoard::ReleaseAll() {
    for (auto& [path, control] : controls) queue.push_back({&control, {}});
}

bool ControlBoard::HeldByKey(const std::string& path) {
    const Control* control = &At(path);
    return std::ranges::any_of(actions, [&](const BoundAction& bound) {
        return bound.control == control &&
               std::ranges::any_of(bound.keys, [](const Control* key) { return !IsZero(key->value); });
    });
}

void ControlBoard::Deliver() {
    // The game reads presses in its update, so a release in the frame of its press waits, with all that follows it.
    std::vector<const Control*> pressed, waiting;
    const auto isAmong = [](const auto& list, const Control* control) { return std::ranges::count(list, control) > 0; };
    for (const Change& change : std::exchange(queue, {})) {
        const bool releases = !change.again && IsZero(change.value);
        if (isAmong(waiting, change.control) || (releases && isAmong(pressed, change.control))) {
            queue.insert(queue.begin() + std::ssize(waiting), change); // ahead of what subscribers have sent since
            waiting.push_back(change.control);
            continue;
        }
        if (change.again) {
            PressAgain(*change.control, pressed);
            continue;
        }
        if (!releases && IsZero(change.control->value)) pressed.push_back(change.control);
        change.control->value = change.value;
        UpdateActions();
    }
    UpdateActions(); // one may have been enabled, or its control hidden
}

void ControlBoard::PressAgain(Control& control, std::vector<const Control*>& pressed) {
    std::vector<Control*> holding;
    if (!IsZero(control.value)) holding.push_back(&control);
    for (const BoundAction& bound : actions) {
        if (bound.control != &control) continue;
        for (Control* key : bound.keys) {
            if (!IsZero(key->value) && std::ranges::count(holding, key) == 0) holding.push_back(key);
        }
    }
    if (holding.empty()) return; // it was let go before this came round
    std::vector<Vec2> values;
    for (Control* each : holding) values.push_back(std::exchange(each->value, {}));
    UpdateActions();
    for (std::size_t index = 0; index < holding.size(); ++index) holding[index]->value = values[index];
    UpdateActions();
    pressed.insert(pressed.end(), holding.begin(), holding.end());
}

void ControlBoard::UpdateActions() {
    // By index, since a subscriber may load more actions.
    for (std::size_t index = 0; index < actions.size(); ++index) {
        const BoundAction& bound = actions[index];
        InputAction* action = bound.action.Get();
        if (!action) continue;
        Vec2 sum = bound.control->value;
        if (bound.control->widgets == 0 || bound.control->shownWidgets > 0) {
            for (std::size_t key = 0; key < bound.keys.size(); ++key) {
                sum += action->keys[key].direction * bound.keys[key]->value.x;
            }
        }
        action->Apply(sum);
    }
}

} // namespace Engine
