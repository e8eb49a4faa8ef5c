/*
 * Queues changes to keys and controls, and once a frame applies them in order and tells the
 * actions. Deliver writes each change into its control, then UpdateActions sums the control and
 * the keys that stand in for it and hands the result to the action. Keys count only while
 * KeysReach allows it, which rests on the widgets that Show and Hide report.
 */
#include "engine/Input/ControlBoard.h"

#include <algorithm>

#include "engine/Core/Service.h"
#include "engine/Input/InputAction.h"
#include "engine/Input/PointerBoard.h"
#include "engine/Scene/Component.h"

namespace Engine {

ControlBoard::ControlBoard() {
    // This signal follows the one for the interface, so what a widget queues while reading the
    // pointers is applied in the same frame.
    Service<PointerBoard>().delivered.Add(nullptr, [this] { Deliver(); });
}

void ControlBoard::Add(InputAction& action) {
    BoundAction& bound = actions.emplace_back(action, &At(action.control));
    // The pointers stay valid as controls are added, because a std::map does not move its
    // elements.
    for (const KeyBinding& binding : action.keys) bound.keys.push_back(&At(KeyPath(binding.key)));
    bound.standingIn.assign(bound.keys.size(), false);
    bound.wasDown.assign(bound.keys.size(), false);
}

void ControlBoard::ReleaseAll() {
    // Queued behind what is already waiting, so a press still in the queue is released too.
    for (auto& [path, control] : controls) queue.push_back({&control, {}});
}

void ControlBoard::Show(const std::string& path, Component& widget) {
    Control& control = At(path);
    control.shown.emplace_back(widget);
    reachedThisFrame.erase(&control);
}

void ControlBoard::Hide(const std::string& path, const Component& widget) {
    Control& control = At(path);
    std::erase_if(control.shown, [&](const Ref<Component>& each) { return !each || each == &widget; });
    reachedThisFrame.erase(&control);
}

void ControlBoard::SetRepeat(const std::string& path, float seconds) {
    const Control* control = &At(path);
    for (const BoundAction& bound : actions) {
        if (InputAction* action = bound.action.Get(); action && bound.control == control) {
            action->SetRepeatSeconds(seconds);
        }
    }
}

void ControlBoard::Deliver() {
    reachedThisFrame.clear(); // the screen may have changed since the last frame
    // The game reads presses in its update, so a release in the frame of its press waits, with all that follows it.
    std::vector<const Control*> pressed, waiting;
    const auto isAmong = [](const auto& list, const Control* control) { return std::ranges::count(list, control) > 0; };
    // The queue is emptied first, so that changes sent by subscribers during the loop wait for the
    // next frame.
    for (const Change& change : std::exchange(queue, {})) {
        const bool releases = IsZero(change.value);
        // For down, up, down in one frame, the first down is applied now; the up and the second
        // down wait and are applied together in the next.
        if (isAmong(waiting, change.control) || (releases && isAmong(pressed, change.control))) {
            queue.insert(queue.begin() + std::ssize(waiting), change); // ahead of what subscribers have sent since
            waiting.push_back(change.control);
            continue;
        }
        if (!releases && IsZero(change.control->value)) pressed.push_back(change.control);
        change.control->value = change.value;
        UpdateActions();
    }
    UpdateActions(); // one may have been enabled, or its control hidden or covered
    RepeatHeldActions();
}

void ControlBoard::UpdateActions() {
    // By index, since a subscriber may load more actions.
    for (std::size_t index = 0; index < actions.size(); ++index) {
        BoundAction& bound = actions[index];
        InputAction* action = bound.action.Get();
        if (!action) continue;
        UpdateKeys(bound);
        Vec2 sum = bound.control->value;
        for (std::size_t key = 0; key < bound.keys.size(); ++key) {
            // Held keys with directions (0, 1) and (0, -1) cancel out.
            if (bound.standingIn[key]) sum += action->keys[key].direction * bound.keys[key]->value.x;
        }
        // This comes last, since a subscriber that loads an action may grow the vector and leave
        // `bound` dangling.
        action->Apply(sum);
    }
}

void ControlBoard::UpdateKeys(BoundAction& bound) {
    for (std::size_t key = 0; key < bound.keys.size(); ++key) {
        const bool down = !IsZero(bound.keys[key]->value);
        const bool wentDown = down && !bound.wasDown[key];
        bound.wasDown[key] = down;
        if (!down) {
            bound.standingIn[key] = false;
        } else if (wentDown || bound.standingIn[key]) {
            bound.standingIn[key] = KeysReach(*bound.control);
        }
    }
}

void ControlBoard::RepeatHeldActions() {
    for (std::size_t index = 0; index < actions.size(); ++index) {
        if (InputAction* action = actions[index].action.Get()) action->RepeatIfDue();
    }
}

bool ControlBoard::KeysReach(const Control& control) {
    if (control.widgets == 0) return true;
    // The reach test runs once per control and frame, unless Show or Hide drops the answer.
    const auto [cached, fresh] = reachedThisFrame.try_emplace(&control, false);
    if (fresh) {
        cached->second = std::ranges::any_of(control.shown, [this](const Ref<Component>& widget) {
            return widget && (!reachTest || reachTest(*widget));
        });
    }
    return cached->second;
}

} // namespace Engine
