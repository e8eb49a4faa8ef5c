#pragma once

#include "framework/Events/Events.h"
#include "game/GamePlay/Interactables/BaseInteractable.h"

namespace Engine {
class ParticleSystem;
class Sequence;
class Sequencer;
} // namespace Engine
namespace Velmora::inline Feedbacks {
class Feedback;
}
namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline GamePlay {

/// Something that is opened once, and drops the table of the `IdentityDropper` on its object.
class BaseChestInteractable : public BaseInteractable {
public:
    /// One that comes back from the pools can be opened again.
    void Initialize() override;

    /// Forgets its listeners, or the next owner of a pooled one would mark an unopened chest as looted.
    void CleanUp() override;
    void Interact() override;
    Any InteractData() override { return Ref(this); }

    void Validate(Validation& check) const override;

protected:
    virtual void BeforeInteract() = 0;
    virtual void AfterInteract() = 0;

    /// Drops its loot, and cannot be used again.
    void Spill();

private:
    DESCRIBED(BaseChestInteractable);

    Ref<IntegerEvent> chestCollectEvent;
};

class ChestInteractable : public BaseChestInteractable {
public:
    void DoEnable() override;

    // For the signals at the ends of its sequences.
    void OnChestAfterAppear();
    void OnChestClosed();

private:
    DESCRIBED(ChestInteractable);

    void BeforeInteract() override;
    void AfterInteract() override {}

    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<Sequence> openTrack;
    Ref<Sequence> idleTrack;
    Ref<Sequence> appearTrack;
    Ref<Sequence> idleOpenedTrack;
    Ref<Sequencer> sequencePlayer;
    Ref<Feedback> chestOpen;
    Ref<Feedback> chestAppear;
    bool playAppearAnim = false;
};

/// A glimmer on the ground that gives up its loot.
class LootSpotInteractable : public BaseChestInteractable {
public:
    void DoEnable() override;

private:
    DESCRIBED(LootSpotInteractable);

    void BeforeInteract() override;
    void AfterInteract() override { StartRoutine(IEDespawn()); }
    Routine IEDespawn();

    Ref<ParticleSystem> active;
    Ref<ParticleSystem> collect;
    Ref<Feedback> collectFeedback;
};

} // namespace Quorvane2::inline GamePlay
