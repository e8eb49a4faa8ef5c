#pragma once

#include <vector>

#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/UI/TalentSkill/TalentSkillDetailUI.h"
#include "game/UI/TalentSkill/TalentSkillGroupUI.h"
#include "game/UI/Widgets/SpendButton.h"

namespace Quorvane2::inline UI {

/// The current class's talents, one to pick in each tier, and the paid reset of them all.
class TalentPopup : public BasePopup {
public:
    void SetupUI();

    /// Shows either the reset's price or the question whether to pay it.
    void SetupSpend(bool isShowConfirm);
    void OnClickShowConfirm();
    void OnClickCancel() { SetupSpend(false); }

    /// Once it has been paid for.
    void OnClickReset();

    void Validate(Validation& check) const override;

protected:
    void BeforeShow(const Any& data) override;
    void AfterDismissed() override;

private:
    DESCRIBED(TalentPopup);

    void SpawnRows();
    void NameForTutorial(TalentSkillGroupUI& row) const;

    Ref<TalentSkillDetailUI> talentSkillDetailUI;
    Ref<TalentSkillGroupUI> talentSkillGroupUITemplate;
    Ref<Transform> content;
    Ref<StringVariable> curTalent; ///< The selected talent's id, shared with the buttons and the panel.
    Ref<PlayPersistentDataSO> playPersistentDataSo;
    int resetCost = 50; ///< In premium currency.
    Ref<SpendButton> resetSpendButton;
    Ref<SpendButton> confirmResetSpendButton;
    Ref<SceneObject> confirmResetField;
    Ref<Event> closeEvent;
    Ref<DictionaryEvent> analyticEvent;
    Ref<Identity> firstFrameBlocker;
    Ref<Identity> firstFrameLevel;

    std::vector<Ref<TalentSkillGroupUI>> rows;
};

/// Opens the talent screen, and is marked while a talent can be unlocked.
class ShowTalentPopupButton : public BaseMono {
public:
    ShowTalentPopupButton() { tick = true; }

    void Tick() override { notification->SetActive(playPersistentDataSo->CanUnlockTalent()); }
    void OnClick();

private:
    DESCRIBED(ShowTalentPopupButton);

    Ref<ShowPopupEvent> showPopupEvent;
    Ref<Event> tapEvent;
    Ref<SceneObject> notification;
    Ref<PlayPersistentDataSO> playPersistentDataSo;
};

} // namespace Quorvane2::inline UI
