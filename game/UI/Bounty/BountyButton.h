#pragma once

#include "framework/Core/BaseMono.h"
#include "game/GamePlay/Bounty/BountyManager.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Quorvane2::inline UI {

/// Shows the chosen target's icon at its own size, and leaves the image alone while none is chosen.
void ShowBountyTarget(Image& image, const BountyManager& manager);

/// One face of the home screen's bounty button.
class BaseBountyButtonUI : public BaseMono {
public:
    virtual void SetupUI(BountyManager& manager) { bountyManager = &manager; }
    virtual void UpdateUI() = 0;
    virtual void OnClick() = 0;

protected:
    void ShowTime(double seconds);

    Ref<Label> txtTime;
    Ref<BountyManager> bountyManager;

private:
    DESCRIBED(BaseBountyButtonUI);
};

class BountyButtonIdleUI : public BaseBountyButtonUI {
public:
    void UpdateUI() override { ShowTime(bountyManager->GetTimeToNextBountyInSeconds()); }
    void OnClick() override {}
};

class BountyButtonInProgressUI : public BaseBountyButtonUI {
public:
    void SetupUI(BountyManager& manager) override;
    void UpdateUI() override { ShowTime(bountyManager->GetTimeRemainingSeconds()); }
    void OnClick() override;

private:
    DESCRIBED(BountyButtonInProgressUI);

    Ref<Image> targetImage;
    Ref<ShowPopupEvent> showPopupEvent;
};

class BountyButtonFinishedUI : public BaseBountyButtonUI {
public:
    void SetupUI(BountyManager& manager) override;
    void UpdateUI() override;
    void OnClick() override {}

private:
    DESCRIBED(BountyButtonFinishedUI);

    Ref<Image> targetImage;
};

/// Shows the face for the bounty's state, which it looks at once a second.
class BountyButton : public BaseMono {
public:
    void DoEnable() override;
    void DoDisable() override { StopRoutine(_coroutine); }

    void ChangeUI(BountyState state);
    void OnClick();

private:
    DESCRIBED(BountyButton);

    void HideFaces();
    Routine IERefresh();

    Ref<BountyManager> bountyManager;
    Ref<BaseBountyButtonUI> idleUI;
    Ref<BaseBountyButtonUI> inProgressUI;
    Ref<BaseBountyButtonUI> finishedUI;
    Ref<SceneObject> blankUI; ///< Shown while the bounty is locked.

    BountyState _oldState = BountyState::Idle;
    RoutineHandle _coroutine;
    Ref<BaseBountyButtonUI> _activeButtonUI;
};

} // namespace Quorvane2::inline UI
