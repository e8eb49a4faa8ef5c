#pragma once

#include "game/GamePlay/Zones/ZoneTriggerInteractable.h"

namespace Engine {
class Animator;
class Sequencer;
} // namespace Engine
namespace Quorvane2::inline Animators {
class AnimatorEventListenerRM;
}

// Keys, and what is shut until the hero opens it.
namespace Quorvane2::inline GamePlay {

/// Floats after the hero until a door uses it. Taking it can spring an ambush, as entering an arena does.
class KeyInteractable : public ZoneTriggerInteractable {
public:
    void Interact() override;
    void Tick() override;

private:
    DESCRIBED(KeyInteractable);

    float distance = 0; ///< Metres from the hero.
    float speed = 0;    ///< The share of the way that it closes in a second.

    bool _followingPlayer = false;
};

/// Blocks a passage until it is opened: freely, with a key, or by an identity event.
class ZoneLockDoor : public BaseInteractable {
public:
    ZoneLockDoor() { cleanUpOnDestroy = true; }

    void Interact() override;
    Any InteractData() override { return Ref(this); }

    /// By the hero; an event does not count.
    bool Opened() const { return _opened; }
    void OpenDoor();
    void OnEventReceived(const Ref<Identity>& named);

private:
    DESCRIBED(ZoneLockDoor);

    Routine IEFreePassage();

    Ref<Sequencer> sequencePlayer;
    Ref<NavMeshObstacle> navMeshObstacle;
    Ref<RunData> runData;
    Ref<KeyInteractable> targetKey;
    float delayComplete = 0; ///< Seconds from the start of the opening until the way is free.

    bool _opened = false;
};

class CageInteractable : public BaseInteractable {
public:
    CageInteractable() { cleanUpOnDestroy = true; }

    void Initialize() override;
    void Interact() override;
    Any InteractData() override { return Ref(this); }

    /// Removes the prisoner: the parent of its animator's object.
    void OnEndRescueAnim();

    void Validate(Validation& check) const override;

private:
    DESCRIBED(CageInteractable);

    Ref<Animator> victimAnimator;
    Ref<AnimatorEventListenerRM> eventListener;

    Ref<Animator> _animator;
};

} // namespace Quorvane2::inline GamePlay
