/*
 * Takes the hero through a doorway in two stages. Interact hides the controls, starts the fade to
 * black and walks him to the inner point; his arrival calls OnFirstDoorEnter, which chooses the
 * way on by gate type. He then walks out of a gate, appears at a marker in a loaded sub-map, or
 * stays inside. OnSecondDoorExit gives back control on the gate that ends the passage, and
 * ClearScreen lifts the black.
 */
#include "game/GamePlay/Interactables/WarpGateInteractable.h"

#include "engine/Navigation/NavMeshObstacle.h"
#include "engine/Reflection/Describe.h"
#include "framework/UI/Screens/Overlays.h"
#include "game/Actor/Player/Player.h"
#include "game/GamePlay/Rooms/Room.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline GamePlay {

ENGINE_ENUM(GateType, Double, Single, Dungeon);

ENGINE_TYPE(WarpGateInteractable, BaseInteractable) {
    FIELD(gateType);
    FIELD(targetGate);
    FIELD(dungeonScene);
    FIELD(isEnter);
    FIELD(indicatorUIEvent);
    FIELD(targetGateIdentity);
    FIELD(outerPoint).Required();
    FIELD(innerPoint).Required();
    FIELD(camFollowEvent);
    FIELD(toggleUIEvent);
    FIELD(camPositionEvent);
    FIELD(delayScreenEnter).AtLeast(0);
    FIELD(delayScreenExit).AtLeast(0);
    FIELD(fadeInDuration).AtLeast(0);
    FIELD(fadeOutDuration).AtLeast(0);
    FIELD(blocker).Required();
    FIELD(roomVariable).Default("run/state/room");
}

void WarpGateInteractable::DoEnable() {
    BaseInteractable::DoEnable();
    // A gate that is switched on starts out closed, whatever state a passage left it in.
    blocker->SetEnabled(true);
}

void WarpGateInteractable::Interact() {
    ToggleView(false);
    SetInteractable(false);
    Hero().OnAutoMoveComplete.Add(this, &WarpGateInteractable::OnFirstDoorEnter);
    Hero().AutoMove(InnerPosition());
    Hero().SetIsInvisible(true);
    // A Single gate has no second stage that would lift the black again.
    if (gateType != GateType::Single) blackout = DelayToggleBlackScreen(true, delayScreenEnter);
    // Lets the hero through the doorway; OnFirstDoorEnter closes it behind him.
    blocker->SetEnabled(false);
    BaseInteractable::Interact();
}

NavMeshObstacle& WarpGateInteractable::Blocker() const {
    return *blocker;
}

SceneAsset* WarpGateInteractable::SubMap() const {
    return gateType == GateType::Dungeon && isEnter && dungeonScene ? dungeonScene.Load() : nullptr;
}

void WarpGateInteractable::OnFirstDoorEnter() {
    OnDoorEnter.Invoke();
    // Must come before the way on is chosen: the walk out ends with the same signal, and would
    // otherwise start this stage again.
    Hero().OnAutoMoveComplete.Remove(this, &WarpGateInteractable::OnFirstDoorEnter);
    blocker->SetEnabled(true);
    switch (gateType) {
    case GateType::Double: return targetGate ? WalkOutOf(*targetGate) : TurnBack("it has no target gate");
    case GateType::Dungeon: return isEnter ? EnterSubMap() : LeaveSubMap();
    case GateType::Single:
        // Only the controls come back. The hero stays invisible, and the camera is not told to
        // follow him again.
        Hero().StopAutoMove();
        if (toggleUIEvent) toggleUIEvent->Raise(true);
        SetInteractable(true);
    }
}

// Undoes what Interact and WalkOutOf changed. A sub-map arrival calls it directly, with no second
// walk, and removing the listener then finds nothing to remove.
void WarpGateInteractable::OnSecondDoorExit() {
    ToggleView(true);
    Hero().OnAutoMoveComplete.Remove(this, &WarpGateInteractable::OnSecondDoorExit);
    SetInteractable(true);
    Hero().StopAutoMove();
    Hero().SetIsInvisible(false);
    blocker->SetEnabled(true);
}

RoutineHandle WarpGateInteractable::DelayToggleBlackScreen(bool state, int delay) const {
    // Captures values and not the gate, and is bound to no owner, so it can run after the gate is
    // gone. The screen is looked up only when the fade is due, and without one nothing happens.
    const auto fade = [state, seconds = state ? fadeInDuration : fadeOutDuration] {
        if (auto* screen = FindObjectOfType<BlackScreen>(Inactive::Include)) {
            state ? screen->Show(seconds) : screen->Hide(seconds);
        }
    };
    // The cast comes before the division to keep the fraction: 1500 milliseconds give 1.5 seconds,
    // not 1.
    return CallAfterRealSeconds(static_cast<float>(delay) / 1000, {nullptr, fade});
}

void WarpGateInteractable::OnDestroyed() {
    // The level is being left in mid-passage, and the black screen outlives it.
    if (blackout) ClearScreen();
    BaseInteractable::OnDestroyed();
}

Player& WarpGateInteractable::Hero() const {
    // Call this only while there is a hero, as the value is used without a check.
    return *playerVariable->Value();
}

void WarpGateInteractable::ToggleView(bool shown) const {
    // The camera lets go before the controls hide, and the controls are back before it follows again.
    if (camFollowEvent && !shown) camFollowEvent->Raise(false);
    if (toggleUIEvent) toggleUIEvent->Raise(shown);
    if (camFollowEvent && shown) camFollowEvent->Raise(true);
}

void WarpGateInteractable::ClearScreen() {
    if (blackout) blackout->Stop(); // After a short walk it may still be waiting, and would come last.
    // An empty blackout tells OnDestroyed that the screen needs no more clearing. For the stop
    // above, take an enter delay of 1000, a walk of 400 and an exit delay of 200: the black would
    // lift at 600 and return at 1000.
    blackout.reset();
    DelayToggleBlackScreen(false, delayScreenExit);
}

void WarpGateInteractable::WalkOutOf(WarpGateInteractable& gate) {
    // The far gate ends the passage, since this one may be unloaded with its sub-map before then.
    SetInteractable(true);
    // The gate may be this one, when TurnBack calls. Coming second, this line then wins, and the
    // gate stays off until OnSecondDoorExit.
    gate.SetInteractable(false);
    gate.Blocker().SetEnabled(false); // Before the warp, which needs ground to land on.
    Hero().Warp(gate.InnerPosition());
    Hero().AutoMove(gate.OuterPosition());
    Hero().OnAutoMoveComplete.Add(&gate, &WarpGateInteractable::OnSecondDoorExit);
    if (camPositionEvent) camPositionEvent->Raise(gate.OuterPosition());
    ClearScreen();
}

void WarpGateInteractable::EnterSubMap() {
    const Ref<Room> room = roomVariable->Value().As<Room>();
    if (!room) return TurnBack("there is no room");
    // The hero waits at the inner point, unseen and without controls, until the callback either
    // places him or turns him back.
    room->LoadSubMap(dungeonScene, {this, &WarpGateInteractable::OnSubMapLoaded});
}

void WarpGateInteractable::OnSubMapLoaded(Scene* scene) {
    const auto markers = scene ? scene->FindAll<SpawnPosition>(Inactive::Include) : std::vector<SpawnPosition*>();
    // A failed load gives an empty list too, so both failures share the branch below. Of several
    // markers the first one found is used.
    if (markers.empty()) {
        roomVariable->Value().As<Room>()->UnloadCurrentSubMap();
        return TurnBack("its sub-map did not load, or has no SpawnPosition");
    }
    const Vec3 arrival = markers.front()->GetTransform().Position();
    Hero().Warp(arrival);
    if (camPositionEvent) camPositionEvent->Raise(arrival);
    OnSecondDoorExit();
    // Asked for after the warp, so that the jump stays behind the black.
    ClearScreen();
    if (indicatorUIEvent) indicatorUIEvent->Raise(false);
}

void WarpGateInteractable::LeaveSubMap() {
    // The entrance belongs to another scene, so it is found through the identity and not through
    // targetGate.
    const auto entrance = targetGateIdentity ? targetGateIdentity->Value().As<WarpGateInteractable>() : nullptr;
    if (!entrance) return TurnBack("its identity holds no gate");
    WalkOutOf(*entrance);
    if (indicatorUIEvent) indicatorUIEvent->Raise(true);
    // Comes last, since this gate may go with the sub-map and the lines above still use its
    // members.
    roomVariable->Value().As<Room>()->UnloadCurrentSubMap();
}

void WarpGateInteractable::TurnBack(const char* reason) {
    Log::Error("{} leads nowhere: {}", ToString(), reason);
    // Walks the hero out of the gate he went in by, which also brings back the screen, the view
    // and the controls.
    WalkOutOf(*this);
}

void WarpGateInteractable::Validate(Validation& check) const {
    BaseInteractable::Validate(check);
    // A Single gate is exempt because the hero does not come out of it.
    check.Require(requireButton || gateType == GateType::Single, "requireButton",
                  "must be on, or the hero is taken in again on coming out");
}

void WarpGateInteractable::CheckIn(RoomCheck& room) const {
    // A hero who cannot reach one of the points walks on for ever, with the controls hidden.
    room.RequireOnFloor(*innerPoint);
    room.RequireOnFloor(*outerPoint);
    room.Require(gateType != GateType::Double || targetGate, *this, "needs a targetGate");
    // Only an entrance needs a scene; an exit relies on targetGateIdentity instead.
    room.Require(gateType != GateType::Dungeon || !isEnter || dungeonScene, *this, "needs a dungeonScene");
}

} // namespace Quorvane2::inline GamePlay
