/*
 * Follows each finger from landing to release and tells the objects under it. A touch picks its
 * press and drag objects once, when it lands, and later moves go to them without a new hit test;
 * only the release tests again, to decide on a click. All calls to handlers go through one helper
 * that skips components that are not running. The same hit test tells input whether a point
 * belongs to the interface and whether keys reach a control.
 */
#include "engine/Canvas/Pointer/PointerRouter.h"

#include <algorithm>

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Core/Log.h"

namespace Engine {
namespace {

/// In canvas units: a tap may slip this far.
constexpr float TapSlack = 10;

template <class Handler>
SceneObject* NearestWith(const WidgetHit& hit) {
    // A widget that is not interactable yields no object at all, so the touch does not pass to a
    // handler further up.
    SceneObject* object = hit.interactable ? &hit.widget->GetSceneObject() : nullptr;
    while (object && !FindRunning<Handler>(*object)) object = object->Parent();
    return object;
}

/// A handler may switch off, add or destroy the others.
template <class Handler, class Parameter, class Argument>
void Send(const Ref<SceneObject>& target, void (Handler::*call)(Parameter), const Argument& argument) {
    if (!target) return;
    for (Component* component : target->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component);
        // Checked just before each call, because an earlier handler in this loop may have switched
        // this one off.
        if (handler && component->IsActiveAndEnabled()) Guarded(component, [&] { (handler->*call)(argument); });
    }
}

bool IsInteractable(const SceneObject* object) {
    WidgetState state;
    // Goes through all ancestors, since a widget on any of them can change the state of what is
    // below.
    for (; object; object = object->Parent()) ForEachRunning(*object, [&](Widget& widget) { widget.Affect(state); });
    return state.interactable;
}

} // namespace

WidgetHit HitTest(Vec2 screen) {
    WidgetList touchable(WidgetList::Purpose::Touching);
    const std::span<const WidgetList::Entry> entries = touchable.Gather();
    // Searched from the back of the list, where the frontmost entries are. A clipped widget takes
    // touches only inside its clip, even where its rectangle goes on.
    const auto front = std::find_if(entries.rbegin(), entries.rend(), [&](const WidgetList::Entry& entry) {
        return (!entry.state.clip || entry.state.clip->Contains(screen)) &&
               entry.widget->GetRectTransform().ContainsScreenPoint(screen);
    });
    return front == entries.rend() ? WidgetHit{}
                                   : WidgetHit{front->widget, front->state.interactable, front->state.hearsKeys};
}

bool ReachedByKeys(const RectTransform& rect) {
    const WidgetHit hit = HitTest(rect.ScreenRect().Center());
    // The widget hit may be a label or picture inside the rectangle, so anything below it counts
    // too.
    return hit.widget && hit.interactable && hit.hearsKeys && hit.widget->GetTransform().IsChildOf(rect);
}

PointerRouter::PointerRouter() {
    Input::SetInterfaceTest([](Vec2 screen) { return HitTest(screen).widget != nullptr; });
    Input::SetKeyReachTest([](const Component& control) {
        const auto* rect = dynamic_cast<const RectTransform*>(&control.GetTransform());
        return !rect || ReachedByKeys(*rect); // one off the canvas is pressed by code alone
    });
    Input::OnPointersRead().Add(nullptr, [this] { Route(); });
}

void PointerRouter::Route() {
    for (const PointerChange& change : Input::PointerEvents()) {
        if (change.phase == PointerPhase::Down) {
            Begin(change);
        } else if (Touch* touch = Find(change.id)) {
            // An up first moves the touch to its last position and then ends it, so the drag and
            // the click test see where the finger left. A cancel brings no move. Changes of a
            // finger without a touch are dropped.
            if (change.phase != PointerPhase::Cancel) Move(*touch, change.position);
            if (change.phase != PointerPhase::Move) End(change.id, change.phase == PointerPhase::Cancel);
        }
    }
    if (const float notches = Input::Wheel().y; notches != 0) {
        Send(NearestWith<IWheelHandler>(HitTest(Input::PointerPosition())), &IWheelHandler::OnWheel, notches);
    }
}

void PointerRouter::Begin(const PointerChange& change) {
    // A second down with the same id means that the end of the first was not seen. The old touch
    // ends as cancelled, which keeps ids unique in the list.
    if (Find(change.id)) End(change.id, true);
    const WidgetHit hit = HitTest(change.position);
    // A miss also ends here, as an empty hit is not interactable.
    if (!hit.interactable) return;
    Touch& touch = touches.emplace_back(PointerData{change.id, change.position, change.position},
                                        NearestWith<IPressHandler>(hit), NearestWith<IDragHandler>(hit));
    // When one object has both press and drag, the distance stays 0 and the first move drags.
    // Otherwise the slack is scaled to pixels: at a scale factor of 1.5 the finger has to move 15.
    if (touch.pressed != touch.dragged) {
        touch.dragDistance = TapSlack * hit.widget->GetComponentInParent<Canvas>()->ScaleFactor();
    }
    Send(touch.dragged, &IDragHandler::OnDragPossible, touch.pointer);
    Send(touch.pressed, &IPressHandler::OnPointerDown, touch.pointer);
}

void PointerRouter::Move(Touch& touch, Vec2 position) {
    PointerData& pointer = touch.pointer;
    pointer.delta = position - pointer.position;
    pointer.position = position;
    if (pointer.delta == Vec2(0) || !touch.dragged) return;
    if (!touch.dragging) {
        // Measured from where the finger landed, so slow drift adds up and starts the drag in the
        // end.
        if (Distance(position, pointer.pressPosition) < touch.dragDistance) return;
        touch.dragging = true;
        if (touch.pressed != touch.dragged) {
            PointerData taken = pointer;
            taken.cancelled = true;
            // Cleared before the call, so that the end of this touch brings neither a second up
            // nor a click.
            Send(std::exchange(touch.pressed, nullptr), &IPressHandler::OnPointerUp, taken);
        }
        Send(touch.dragged, &IDragHandler::OnBeginDrag, pointer);
    }
    Send(touch.dragged, &IDragHandler::OnDrag, pointer);
}

void PointerRouter::End(int id, bool cancelled) {
    // The caller must know that the touch exists. It is copied and taken off the list before any
    // handler runs, so handlers that lead to new touches cannot disturb this one.
    Touch touch = *Find(id);
    std::erase_if(touches, [id](const Touch& each) { return each.pointer.pointerId == id; });
    touch.pointer.cancelled = cancelled || !IsInteractable(touch.pressed.Get());
    // Decided before the up is sent, because that handler may move, hide or cover the object.
    const bool clicks = touch.pressed && !touch.pointer.cancelled &&
                        touch.pressed == NearestWith<IPressHandler>(HitTest(touch.pointer.position));
    Send(touch.pressed, &IPressHandler::OnPointerUp, touch.pointer);
    if (clicks) Send(touch.pressed, &IPressHandler::OnPointerClick, touch.pointer);
    if (touch.dragging) Send(touch.dragged, &IDragHandler::OnEndDrag, touch.pointer);
}

PointerRouter::Touch* PointerRouter::Find(int id) {
    const auto found = std::ranges::find(touches, id, [](const Touch& touch) { return touch.pointer.pointerId; });
    return found != touches.end() ? &*found : nullptr;
}

} // namespace Engine
