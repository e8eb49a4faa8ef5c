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

void ControlBoard::Deliver() {
    // The game reads presses in its update, so a release in the frame of its press waits, with all that follows it.
    std::vector<const Control*> pressed, waiting;
    const auto isAmong = [](const auto& list, const Control* control) { return std::ranges::count(list, control) > 0; };
    for (const Change& change : std::exchange(queue, {})) {
        const bool releases = IsZero(change.value);
        if (isAmong(waiting, change.control) || (releases && isAmong(pressed, change.control))) {
            queue.insert(queue.begin() + std::ssize(waiting), change); // ahead of what subscribers have sent since
            waiting.push_back(change.control);
            continue;
        }
        if (!releases && IsZero(change.control->value)) pressed.push_back(change.control);
        change.control->value = change.value;
        UpdateActions();
    }
    UpdateActions(); // one may have been enabled, or its control hidden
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
