#pragma once

#include <optional>

#include "engine/Canvas/RectTransform.h"
#include "engine/Math/Color.h"
#include "engine/Scene/Behaviour.h"

namespace Engine {

class CanvasMesh;

/// What an object of a canvas is handed by the widgets on it and above it.
struct WidgetState {
    Color tint;
    std::optional<Rect> clip; ///< In screen pixels.
    bool interactable = true;
    bool blocksRaycasts = true;
    bool hearsKeys = true; ///< Keys may stand in for a finger here.
};

/// The room something wants along one axis. A negative number is no opinion.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    float flexible = -1; ///< Its share of the room that is left over.
};

/// A component of a rectangle that has a say in how the canvas is drawn, touched or laid out while it runs.
/// A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Widget : public Behaviour {
public:
    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }

    /// Changes the state of its object and of all below it.
    virtual void Affect(WidgetState&) const {}

    /// Whether a touch inside its rectangle stops here.
    virtual bool TakesTouches() const { return false; }

    /// What it draws, in its rectangle's space; null for nothing.
    virtual const CanvasMesh* Drawing() { return nullptr; }

    /// Axis 0 is the width, and 1 the height, which is asked once the width is settled.
    virtual LayoutSize Measure(int /*axis*/) { return {}; }

    void Validate(Validation& check) const override;

protected:
    using Behaviour::Behaviour;

    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

    /// What `Measure` answers may have changed.
    void SetLayoutDirty() const;
};

/// Calls `visit` with each running `T` of the object. It may not add or destroy components.
template <class T = Widget, class Visit>
void ForEachRunning(const SceneObject& object, Visit&& visit) {
    for (Component* component : object.Components().subspan(1)) {
        if (!component->IsActiveAndEnabled()) continue;
        if (T* found = dynamic_cast<T*>(component)) visit(*found);
    }
}

/// The object's first running `T`, or null.
template <class T>
T* FindRunning(const SceneObject& object) {
    T* first = nullptr;
    ForEachRunning<T>(object, [&](T& found) { first = first ? first : &found; });
    return first;
}

} // namespace Engine
