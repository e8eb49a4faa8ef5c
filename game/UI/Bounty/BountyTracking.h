#pragma once

#include "framework/Core/BaseMono.h"
#include "game/GamePlay/Bounty/BountyManager.h"

namespace Engine {
class Image;
}
namespace Quorvane2::inline Actors {
class IActor;
}

namespace Quorvane2::inline UI {

/// Runs down, in game time, while the target is on the field, and lets it escape when it is empty.
class BountyCountDownBar : public BaseMono {
public:
    void Initialize() override { Hide(); }

    void OnShow(const Ref<Identity>& targetIdentity);
    void SetBountyTarget(const Ref<Identity>& targetIdentity) { bountyIdentity = targetIdentity; }
    void Show();
    void Hide() { container->SetActive(false); }
    void OnTargetDespawned(IActor& actor);

private:
    DESCRIBED(BountyCountDownBar);

    Actor* Target() const;
    Routine IECountDown();
    void LetEscape();

    Ref<BountyManager> bountyManager;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<SceneObject> container;
    Ref<Image> targetImg;
    Ref<Identity> bountyIdentity;

    float _remainingTime = 0;
    RoutineHandle _coroutine;
};

/// A child of an enemy, which marks it if it is the target a frame after it appears.
class BountyTrackActorIndicator : public BaseMono {
public:
    void DoEnable() override;

private:
    DESCRIBED(BountyTrackActorIndicator);

    Routine IEDecide();

    Ref<BountyManager> bountyManager;
    Ref<SceneObject> container;
};

} // namespace Quorvane2::inline UI
