/*
 * Holds a key, a door it may open and a cage. A used key joins the run's list of carried keys and
 * trails the hero until its door finds it there, takes it off the list and destroys it. Door and
 * cage each start an animation and finish their work later, the door after a delay and the cage
 * when its listener reports the end.
 */
#include "game/GamePlay/Interactables/Locks.h"

#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/Animation/Sequencer.h"
#include "engine/Navigation/NavMeshObstacle.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/Player/Player.h"
#include "game/Animator/AnimatorEventListener.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Switches/FollowPlayer.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(KeyInteractable, ZoneTriggerInteractable) {
    FIELD(distance);
    FIELD(speed).AtLeast(0);
}

void KeyInteractable::Interact() {
    ZoneTriggerInteractable::Interact();
    Run().keyInteractables.push_back(this);
    _followingPlayer = true;
}

void KeyInteractable::Tick() {
    ZoneTriggerInteractable::Tick();
    const Ref<Player> hero = playerVariable->Value();
    // Keeps still while there is no hero, and takes up the trail again when there is one.
    if (_followingPlayer && hero) TrailBehind(GetTransform(), hero->LockPosition(), distance, speed);
}

ENGINE_TYPE(ZoneLockDoor, BaseInteractable) {
    FIELD(sequencePlayer).Required();
    FIELD(navMeshObstacle).Required();
    FIELD(runData).Default("profile/run");
    FIELD(targetKey);
    FIELD(delayComplete).AtLeast(0);
    METHOD(OpenDoor);
    METHOD(OnEventReceived);
}

void ZoneLockDoor::Interact() {
    auto& carried = runData->keyInteractables;
    // A door without a key opens freely. If the key is not carried, nothing at all happens and the
    // door can be tried again.
    if (targetKey && std::find(carried.begin(), carried.end(), targetKey) == carried.end()) return;

    OpenDoor();
    SetInteractable(false);
    BaseInteractable::Interact();
    _opened = true;
    if (!targetKey) return;
    std::erase(carried, targetKey);
    // The key leaves the carried list before it is destroyed, so the list keeps no entry for it.
    // Clearing targetKey means the door asks for no key from then on.
    std::exchange(targetKey, nullptr)->GetSceneObject().Destroy();
}

void ZoneLockDoor::OpenDoor() {
    sequencePlayer->Play();
    StartRoutine(IEFreePassage());
}

void ZoneLockDoor::OnEventReceived(const Ref<Identity>& named) {
    // Needs no key, and leaves the key, the interaction and Opened() as they were.
    if (named == identity) OpenDoor();
}

Routine ZoneLockDoor::IEFreePassage() {
    co_await WaitSeconds(delayComplete);
    // Waits so that the way does not open ahead of the sequence: with a delayComplete of 2, it
    // stays blocked for two seconds after Play.
    navMeshObstacle->SetEnabled(false);
}

ENGINE_TYPE(CageInteractable, BaseInteractable) {
    FIELD(victimAnimator).Required();
    FIELD(eventListener).Required();
}

void CageInteractable::Initialize() {
    BaseInteractable::Initialize();
    _animator = GetComponent<Animator>();
    // Leaves one subscription however often Initialize runs.
    eventListener->OnEndAttackEvent.RemoveAll(this);
    eventListener->OnEndAttackEvent.Add(this, &CageInteractable::OnEndRescueAnim);
}

void CageInteractable::Interact() {
    BaseInteractable::Interact();
    _animator->Play("unlocking");
    victimAnimator->Play("release");
    SetInteractable(false);
}

void CageInteractable::OnEndRescueAnim() {
    // Unsubscribes first, so that a later end event does not come back for a prisoner who is gone.
    eventListener->OnEndAttackEvent.RemoveAll(this);
    Ref(victimAnimator->GetSceneObject().Parent())->Destroy();
}

void CageInteractable::Validate(Validation& check) const {
    BaseInteractable::Validate(check);
    // Interact plays the cage's own animation without checking for the Animator.
    if (!GetComponent<Animator>()) check.Fail("", "a cage needs an Animator on its object");
}

} // namespace Quorvane2::inline GamePlay
