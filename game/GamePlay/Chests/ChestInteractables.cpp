/*
 * Implements opening for two kinds of chest: one driven by animation sequences and one by
 * particles. Interact fixes the order: the subclass's BeforeInteract spills the loot, then
 * listeners of OnInteract run, then the collect event is raised, then AfterInteract cleans up.
 * Spill turns interaction off before any listener hears of it, and Initialize turns it on again
 * for reuse.
 */
#include "game/GamePlay/Chests/ChestInteractables.h"

#include "engine/Animation/Sequencer.h"
#include "engine/Reflection/Describe.h"
#include "framework/Feedbacks/Feedback.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Loot/IdentityDropper.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(BaseChestInteractable, BaseInteractable) {
    FIELD(chestCollectEvent);
}

void BaseChestInteractable::Initialize() {
    BaseInteractable::Initialize();
    SetInteractable(true);
}

void BaseChestInteractable::CleanUp() {
    BaseInteractable::CleanUp();
    OnInteract.Clear();
}

void BaseChestInteractable::Interact() {
    BeforeInteract();
    BaseInteractable::Interact();
    if (chestCollectEvent) chestCollectEvent->Raise(1);
    AfterInteract();
}

void BaseChestInteractable::Validate(Validation& check) const {
    BaseInteractable::Validate(check);
    if (!GetComponent<IdentityDropper>()) check.Fail("", "a chest needs an IdentityDropper on its object");
}

void BaseChestInteractable::Spill() {
    SetInteractable(false);
    // Relies on the IdentityDropper that Validate demands on the same object.
    Ref(GetComponent<IdentityDropper>())->Drop(GetTransform().Position());
}

ENGINE_TYPE(ChestInteractable, BaseChestInteractable) {
    FIELD(playPersistentData);
    FIELD(openTrack).Required();
    FIELD(idleTrack).Required();
    FIELD(appearTrack).Required();
    FIELD(idleOpenedTrack);
    FIELD(sequencePlayer).Required();
    FIELD(chestOpen);
    FIELD(chestAppear);
    FIELD(playAppearAnim);
    METHOD(OnChestAfterAppear);
    METHOD(OnChestClosed);
}

void ChestInteractable::DoEnable() {
    BaseChestInteractable::DoEnable();
    // Without the appear animation no sequence starts here, and the idle one is started only by
    // OnChestAfterAppear.
    if (!playAppearAnim) return;
    sequencePlayer->Play(appearTrack);
    PlayIfSet(chestAppear);
}

void ChestInteractable::OnChestAfterAppear() {
    sequencePlayer->Play(idleTrack);
}

void ChestInteractable::OnChestClosed() {
    sequencePlayer->Stop();
    GetSceneObject().Destroy();
}

void ChestInteractable::BeforeInteract() {
    sequencePlayer->Play(openTrack);
    Spill();
    PlayIfSet(chestOpen);
}

ENGINE_TYPE(LootSpotInteractable, BaseChestInteractable) {
    FIELD(active).Required();
    FIELD(collect).Required();
    FIELD(collectFeedback);
}

void LootSpotInteractable::DoEnable() {
    BaseChestInteractable::DoEnable();
    active->Play();
}

void LootSpotInteractable::BeforeInteract() {
    collect->Play();
    active->Stop();
    // Stop ends the glimmer, and Clear removes what it has already emitted, so only the collect
    // effect remains.
    active->Clear();
    Spill();
    PlayIfSet(collectFeedback);
}

Routine LootSpotInteractable::IEDespawn() {
    constexpr float LingerSeconds = 2;
    // Gives the collect effect two seconds to be seen before the object returns to the pools.
    co_await WaitSeconds(LingerSeconds);
    pools->Despawn(GetSceneObject());
}

} // namespace Quorvane2::inline GamePlay
