/*
 * Keeps the home screen's bounty button in step with the bounty by swapping between three faces.
 * Enabling picks a face at once and starts a routine that looks at the state each second, swaps
 * the face if it has changed and then refreshes the time on it. Clicks are passed on to the active
 * face. While the bounty is locked, a blank object stands in for the faces and no refresh is
 * started.
 */
#include "game/UI/Bounty/BountyButton.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/Times/TimeUtils.h"
#include "game/UI/Bounty/BountyPopups.h"

namespace Quorvane2::inline UI {

void ShowBountyTarget(Image& image, const BountyManager& manager) {
    const BountyTargetSetting* target = manager.GetSelectedBountyEnemy();
    if (!target) return;
    image.SetSprite(target->bountyIcon.Get());
    // The size comes from the sprite, so the sprite has to be set first.
    image.SetNativeSize();
}

ENGINE_TYPE(BaseBountyButtonUI, BaseMono) {
    FIELD(txtTime).Required();
}

void BaseBountyButtonUI::ShowTime(double seconds) {
    txtTime->SetText(TimeUtils::FormatTimeSpanExcludeDay(seconds));
}

ENGINE_TYPE(BountyButtonIdleUI, BaseBountyButtonUI) {}

ENGINE_TYPE(BountyButtonInProgressUI, BaseBountyButtonUI) {
    FIELD(targetImage).Required();
    FIELD(showPopupEvent).Default("events/show_popup");
}

void BountyButtonInProgressUI::SetupUI(BountyManager& manager) {
    BaseBountyButtonUI::SetupUI(manager);
    ShowBountyTarget(*targetImage, manager);
}

void BountyButtonInProgressUI::OnClick() {
    showPopupEvent->Raise({ClassName::Of<BountyDetailPopup>()});
}

ENGINE_TYPE(BountyButtonFinishedUI, BaseBountyButtonUI) {
    FIELD(targetImage).Required();
}

void BountyButtonFinishedUI::SetupUI(BountyManager& manager) {
    BaseBountyButtonUI::SetupUI(manager);
    txtTime->GetSceneObject().SetActive(manager.IsUnlocked());
    ShowBountyTarget(*targetImage, manager);
}

void BountyButtonFinishedUI::UpdateUI() {
    // After the day's last window the state is the first one's, which is long over.
    const double left = bountyManager->GetTimeRemainingSeconds();
    // Zero still counts as time left; only a negative value switches to the next window. With -5
    // left and 3600 to go until the next, 3600 seconds are shown.
    ShowTime(left >= 0 ? left : bountyManager->GetTimeToNextBountyInSeconds());
}

ENGINE_TYPE(BountyButton, BaseMono) {
    FIELD(bountyManager).Required();
    FIELD(idleUI).Required();
    FIELD(inProgressUI).Required();
    FIELD(finishedUI).Required();
    FIELD(blankUI).Required();
    METHOD(OnClick);
}

void BountyButton::DoEnable() {
    const bool unlocked = bountyManager->IsUnlocked();
    blankUI->SetActive(!unlocked);
    if (!unlocked) return HideFaces();
    _oldState = bountyManager->GetBountyState();
    // The routine changes the face only when the state differs from _oldState, so the first face
    // has to be set here.
    ChangeUI(_oldState);
    _coroutine = StartRoutine(IERefresh());
}

Routine BountyButton::IERefresh() {
    while (true) {
        const BountyState state = bountyManager->GetBountyState();
        if (state != _oldState) ChangeUI(state);
        _oldState = state;
        _activeButtonUI->UpdateUI();
        co_await WaitRealSeconds(1);
    }
}

void BountyButton::HideFaces() {
    for (const auto& face : {idleUI, inProgressUI, finishedUI}) face->GetSceneObject().SetActive(false);
}

void BountyButton::ChangeUI(BountyState state) {
    // Hiding all three first leaves just the chosen one visible, whichever was shown before.
    HideFaces();
    switch (state) {
    case BountyState::Idle: _activeButtonUI = idleUI; break;
    case BountyState::InProgress: _activeButtonUI = inProgressUI; break;
    case BountyState::Finished: _activeButtonUI = finishedUI; break;
    }
    _activeButtonUI->GetSceneObject().SetActive(true);
    // Hands the face its manager, which UpdateUI reads, so this has to come before the next
    // refresh.
    _activeButtonUI->SetupUI(*bountyManager);
}

void BountyButton::OnClick() {
    Nestrel::Log(_activeButtonUI);
    // There is no active face until the first ChangeUI, for example when the button was enabled
    // while locked.
    if (_activeButtonUI) _activeButtonUI->OnClick();
}

} // namespace Quorvane2::inline UI
