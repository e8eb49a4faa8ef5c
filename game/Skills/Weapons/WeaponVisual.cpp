/*
 * Shows a weapon's or an effect's parts for an actor. Binding applies them at once, and a setter
 * with listenEvent set applies them again on each buff change of that actor.
 */
#include "game/Skills/Weapons/WeaponVisual.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(WeaponVisual) {
    FIELD(visuals);
}

void WeaponVisual::Show(bool shown) {
    isShow = shown;
    for (const Ref<SceneObject>& visual : visuals) visual->SetActive(shown);
}

ENGINE_TYPE(WeaponVisualSetter, BaseMono) {
    FIELD(listenEvent);
    FIELD(defaultVisual);
}

void WeaponVisualSetter::Bind(IActor* actor) {
    // Comes before _actor changes, because unsubscribing goes through the actor still stored
    // there.
    StopListenEvents();
    _actor = actor;
    ListenEvents();
    Apply();
}

void WeaponVisualSetter::Bind(IActor* actor, const SceneObject& target) {
    for (auto* setter : target.GetComponentsInChildren<WeaponVisualSetter>(Inactive::Include)) setter->Bind(actor);
}

void WeaponVisualSetter::ListenEvents() {
    StopListenEvents(); // it may have been bound while it was switched off
    // A null actor gets no subscription, yet Bind still shows the parts.
    if (listenEvent && _actor) _actor->OnBuffChangedEvent().Add(this, &WeaponVisualSetter::Apply);
}

void WeaponVisualSetter::StopListenEvents() {
    if (_actor) _actor->OnBuffChangedEvent().RemoveAll(this);
}

} // namespace Quorvane2::inline Skills
