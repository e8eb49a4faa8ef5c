/*
 * Builds the talent screen from the current class's tiers and runs the paid reset. Each opening
 * clears the selection, returns the old rows to the pool and spawns a row per tier. The reset
 * takes two steps: the first button leads to a question, and the spend button there calls
 * OnClickReset, which resets the tiers, saves and reports. Validate checks the tiers of every
 * configured class against the room in a row.
 */
#include "game/UI/TalentSkill/TalentPopup.h"

#include <fmt/format.h>

#include "engine/Reflection/Describe.h"
#include "framework/DataStorage/GameData.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Switches/SetActiveObject.h"
#include "game/UI/Blockers/ForceShowTarget.h"
#include "game/UI/Inventory/ScreenHelpers.h"
#include "game/Utils/GameConstants.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(TalentPopup, BasePopup) {
    FIELD(talentSkillDetailUI).Required();
    FIELD(talentSkillGroupUITemplate).Required();
    FIELD(content).Required();
    FIELD(curTalent).Required();
    FIELD(playPersistentDataSo).Required();
    FIELD(resetCost);
    FIELD(resetSpendButton).Required();
    FIELD(confirmResetSpendButton).Required();
    FIELD(confirmResetField).Required();
    FIELD(closeEvent);
    FIELD(analyticEvent).Required();
    FIELD(firstFrameBlocker);
    FIELD(firstFrameLevel);
    METHOD(OnClickShowConfirm);
    METHOD(OnClickCancel);
}

ENGINE_TYPE(ShowTalentPopupButton, BaseMono) {
    FIELD(showPopupEvent).Required();
    FIELD(tapEvent);
    FIELD(notification).Required();
    FIELD(playPersistentDataSo).Required();
    METHOD(OnClick);
}

// A talent beyond the places of a row would never be shown, so a tier that has one is named where it is written.
void TalentPopup::Validate(Validation& check) const {
    BasePopup::Validate(check);
    if (!talentSkillGroupUITemplate || !playPersistentDataSo) return;
    const std::size_t places = talentSkillGroupUITemplate->Places();
    for (const Ref<CharacterClassConfig>& hero :
         playPersistentDataSo->GetCharacterClassManager().CharacterClassConfigs()) {
        if (!hero) continue;
        for (const Ref<ClassSkillGroup>& tier : hero->SkillGroupManager().ClassSkillGroups()) {
            // A full row still passes: with room for 3, a tier of 3 talents is accepted and one of
            // 4 is reported.
            if (!tier || tier->ClassSkillTalents().size() <= places) continue;
            check.Fail(check.PlaceOf(*tier, "classSkillTalents", "talentSkillGroupUITemplate"),
                       fmt::format("classSkillTalents has {} talents, where a row of the talent screen has room for {}",
                                   tier->ClassSkillTalents().size(), places));
        }
    }
}

void TalentPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    // The detail panel and the selected id are emptied before the rows are spawned, so nothing
    // picked on an earlier visit carries over.
    talentSkillDetailUI->SetupUI({});
    curTalent->SetValue("");
    SetupUI();
}

void TalentPopup::AfterDismissed() {
    BasePopup::AfterDismissed();
    RaiseIfSet(closeEvent);
}

void TalentPopup::SetupUI() {
    constexpr auto Currency = CurrencyType::PremiumCurrency;
    // This button gets the price but no callback. The reset itself hangs on the confirm button
    // alone.
    resetSpendButton->Set(ResourceEvent::ResetTalentSkill, Currency, resetCost);
    confirmResetSpendButton->Set(ResourceEvent::ResetTalentSkill, Currency, resetCost, {}, {},
                                 {this, [this] { OnClickReset(); }});
    for (const auto& row : rows) {
        // Only the first tier's row is given the tutorial's identities. A pooled row can come back
        // for another tier, so it must lose them before it is returned.
        row->ClearIdentities();
        GetPools().Despawn(Ref<Component>(row));
    }
    // SpawnRows appends, so rows already given back to the pool must not stay in the list.
    rows.clear();
    SpawnRows();
    SetupSpend(false);
}

void TalentPopup::SpawnRows() {
    const CharacterClassConfig& hero = *playPersistentDataSo->CurrentCharacterClass();
    const auto& tiers = hero.SkillGroupManager().ClassSkillGroups();
    bool higherReached = false;
    // Runs from the last tier down, so that the first one reached is also the furthest. The index
    // is signed: with no tiers it starts at -1 and the loop does not run.
    for (auto index = std::ssize(tiers) - 1; index >= 0; --index) {
        TalentSkillGroupUI& row = GetPools().Spawn(talentSkillGroupUITemplate, content.Get());
        const bool reached = hero.Level() >= tiers[index]->HeroLevelToUnlock();
        // The last argument is true for one row at most. With unlock levels 5, 10 and 15 and a
        // hero of level 12, the third tier gets false and false, the second true and true, and the
        // first true and false.
        row.SetupUI(*tiers[index], reached, reached && !higherReached);
        // Updated only after SetupUI, or the furthest tier reached would count itself as a higher
        // one.
        higherReached |= reached;
        // Each row goes in front of those spawned before it, so the backward loop still leaves the
        // first tier at the front.
        row.GetTransform().SetAsFirstSibling();
        if (index == 0) NameForTutorial(row);
        rows.emplace_back(row);
    }
}

void TalentPopup::NameForTutorial(TalentSkillGroupUI& row) const {
    // Frames that are switched off are included, since any of them may be switched on later and
    // needs its identity by then.
    for (SetActiveObject* frame : row.GetComponentsInChildren<SetActiveObject>(Inactive::Include)) {
        frame->SetIdentity(firstFrameLevel);
        // Binding follows the assignment, so that it works with the new identity.
        frame->BindIdentity();
    }
    row.GetComponent<BlockerForceShowTarget>()->SetIdentity(firstFrameBlocker);
    row.SetupIdentities();
}

void TalentPopup::SetupSpend(bool isShowConfirm) {
    confirmResetField->SetActive(isShowConfirm);
    resetSpendButton->GetSceneObject().SetActive(!isShowConfirm);
}

void TalentPopup::OnClickShowConfirm() {
    // The question appears only if the price can be paid at this moment.
    if (resetSpendButton->CanSpend()) SetupSpend(true);
}

void TalentPopup::OnClickReset() {
    const CharacterClassConfig& hero = *playPersistentDataSo->CurrentCharacterClass();
    for (const auto& tier : hero.SkillGroupManager().ClassSkillGroups()) tier->ResetSkillTalents();
    // Written once, after the loop, so that the save holds all the tiers already reset.
    GameData::Write();
    SetupSpend(false);
    analyticEvent->Raise(Dictionary::Of({
        {"event_name", std::string(EventName::TalentReset)},
        {"character", std::string(EnumName(hero.GetCharacterClass()))},
    }));
}

void ShowTalentPopupButton::OnClick() {
    OpenPopup<TalentPopup>(*showPopupEvent);
    RaiseIfSet(tapEvent);
}

} // namespace Quorvane2::inline UI
