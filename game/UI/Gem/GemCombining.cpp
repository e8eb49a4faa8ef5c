/*
 * Lets the player merge gems of one id into the next tier on a roll. Refresh clears the shared
 * choice and resets the bag and the detail panel. SetupUI then takes a gem and works out from the
 * number held whether a combine is offered. OnClickCombine rolls, and Succeed or Fail settles
 * gems, lucky points and crests, saves, and opens the matching popup.
 */
#include "game/UI/Gem/GemCombining.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "engine/Text/Format.h"
#include "framework/DataType/Dictionary.h"
#include "framework/Utils/CryptoRandom.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Items/ItemTypes.h"
#include "game/UI/Inventory/ScreenHelpers.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(CombineGemDetailUI, BaseMono) {
    FIELD(gemGroupManager).Required();
    FIELD(playPersistentDataSo).Required();
    FIELD(gemCombineData).Required();
    FIELD(gemDataVariable).Required();
    FIELD(luckyPointRate).Required();
    FIELD(luckyPointText).Required();
    FIELD(gemComponentsUI);
    FIELD(gemResultUi).Required();
    FIELD(resultTitle).Required();
    FIELD(resultDescription).Required();
    FIELD(activeField);
    FIELD(rateTxt).Required();
    FIELD(rateTxtFormat);
    FIELD(rateBoard).Required();
    FIELD(normalRateBoard);
    FIELD(luckyRateBoard);
    FIELD(rateTxtLuckyColor);
    FIELD(rateTxtNormalColor);
    FIELD(luckyField).Required();
    FIELD(lionCrestActiveField).Required();
    FIELD(lionCrestDeActiveField).Required();
    FIELD(lionCrestAmountText).Required();
    FIELD(lionCrestDeActiveAmountText).Required();
    FIELD(showPopupEvent).Required();
    FIELD(analyticEvent).Required();
    METHOD(SetupUI);
    METHOD(OnClickLionCrest);
    METHOD(OnClickCombine);
}

ENGINE_TYPE(CombineGemOptionUI, BaseGemOptionUI) {
    FIELD(gemBagUI).Required();
    FIELD(combineGemDetailUI).Required();
    FIELD(gemDataVariable).Required();
}

ENGINE_TYPE(CombineGemSuccessPopup, BasePopup) {
    FIELD(icon).Required();
    FIELD(title).Required();
    FIELD(description).Required();
}

ENGINE_TYPE(CombineGemFailPopup, BasePopup) {
    FIELD(valueLuckyPoint).Required();
}

void CombineGemDetailUI::Show() {
    useLionCrest = false;
    SetupUI(nullptr);
}

// The crest count is polled, so both labels follow a change from any source without an event.
void CombineGemDetailUI::Tick() {
    const std::string held = std::to_string(gemCombineData->Value()->lionCrest);
    lionCrestAmountText->SetText(held);
    lionCrestDeActiveAmountText->SetText(held);
}

float CombineGemDetailUI::Rate() const {
    // Full lucky points override the rate of the tier. Otherwise gemData is dereferenced, so a gem
    // must be set.
    return gemCombineData->IsLuckyPointFull() ? 1 : gemCombineData->GetRate(gemData->Tier());
}

void CombineGemDetailUI::SetupUI(Ref<GemData> gem) {
    gemData = std::move(gem);
    // Comes before the early return, so the lucky bar is up to date even when no combine is
    // offered.
    SetupLuckyUI();

    // A Tier5 gem is handled like no gem at all: held stays 0, so the component slots are emptied
    // and activeField is hidden.
    const bool combines = gemData && gemData->Tier() != GemTier::Tier5;
    const int held = combines ? playPersistentDataSo->GetTotalGemById(gemData->Id()) : 0;
    const bool ready = combines && held >= gemCombineData->componentToCombine;
    const GemData* next = ready ? gemGroupManager->GetNextGemTierById(gemData->Id()) : nullptr;
    for (int index = 0; index < std::ssize(gemComponentsUI); ++index) {
        // With three gems needed and two held, the first two slots are filled; once ready, all of
        // them are. gemData is read only when it is set, since without a gem ready is false and
        // held is 0.
        gemComponentsUI[index]->SetupUI(ready || index < held ? &gemData->GemPassive() : nullptr);
    }
    gemResultUi->SetupUI(next ? &next->GemPassive() : nullptr);
    SetAllActive(activeField, ready);
    if (!ready) return;

    SetupLionCrestUI();
    resultTitle->SetText(next ? next->GemPassive().Title() : "");
    resultDescription->SetText(next ? next->GetDesc() : "");
    rateTxt->SetText(Format(rateTxtFormat, Rate()));
    luckyField->SetActive(gemCombineData->IsLuckyPointFull());
}

void CombineGemDetailUI::SetupLuckyUI() {
    const bool full = gemCombineData->IsLuckyPointFull();
    luckyPointRate->SetFillAmount(gemCombineData->LuckyPointRatio());
    rateTxt->SetColor(full ? rateTxtLuckyColor : rateTxtNormalColor);
    rateBoard->SetSprite((full ? luckyRateBoard : normalRateBoard).Get());
    luckyPointText->SetText(Format("{0}/{1}", gemCombineData->Value()->luckyPoint, gemCombineData->maxLuckyPoints));
}

void CombineGemDetailUI::SetupLionCrestUI() {
    // At a full lucky bar the combine cannot fail, so there is nothing to safeguard and both crest
    // fields are hidden.
    const bool canFail = gemCombineData->LuckyPointRatio() < 1;
    lionCrestActiveField->SetActive(canFail && useLionCrest);
    lionCrestDeActiveField->SetActive(canFail && !useLionCrest);
}

void CombineGemDetailUI::OnClickLionCrest() {
    // Switching on takes at least one crest, while switching off always works. With none held, a
    // press leaves it off.
    useLionCrest = !useLionCrest && gemCombineData->Value()->lionCrest > 0;
    SetupLionCrestUI();
}

void CombineGemDetailUI::OnClickCombine() {
    // Held in a local, so the settling and the event below speak of the gem that was rolled for,
    // even if gemData is set anew meanwhile.
    const Ref<GemData> gem = gemData;
    if (!gem) return;
    GemData* next = gemGroupManager->GetNextGemTierById(gem->Id());
    // At a rate of 0.3, a roll of 0.25 wins and one of 0.35 loses. The roll must come before the
    // settling, which changes the lucky points that Rate depends on.
    const bool success = Rate() >= CryptoRandom::Value();
    success ? Succeed(*gem, next) : Fail(*gem);

    analyticEvent->Raise(Dictionary::Of({{"event_name", "rune_merge"},
                                         {"rune_source_id", gem->Id()},
                                         {"rune_target_id", next ? next->Id() : ""},
                                         {"rune_merge_result", success ? "success" : "fail"},
                                         {"use_safeguard", useLionCrest}}));
    // Cleared only after the event has read the ids. A second press then finds no gem and returns
    // at once.
    gemData = nullptr;
    gemDataVariable->SetValue(nullptr);
}

void CombineGemDetailUI::Succeed(const GemData& gem, GemData* next) {
    if (next) playPersistentDataSo->ReceiveNewGem(next->Id(), 1, false);
    playPersistentDataSo->RemoveGemById(gem.Id(), gemCombineData->componentToCombine);
    // The points are used up only by a win at a full bar; a win on the ordinary rate keeps them.
    if (gemCombineData->IsLuckyPointFull()) gemCombineData->ResetLuckyPoint();
    // With the safeguard on, a success costs a crest as well as the gems.
    if (useLionCrest) gemCombineData->SpendLionCrest(1);
    gemCombineData->Save(true);
    OpenPopup<CombineGemSuccessPopup>(*showPopupEvent, next);
}

void CombineGemDetailUI::Fail(const GemData& gem) {
    // The crest counts only if it could be spent. If SpendLionCrest returns false, the gems are
    // lost as they would be without the safeguard.
    const bool safeguarded = useLionCrest && gemCombineData->SpendLionCrest(1);
    if (!safeguarded) playPersistentDataSo->RemoveGemById(gem.Id(), gemCombineData->componentToCombine);
    gemCombineData->AddLuckyPoint(gemCombineData->luckyPointPerFail);
    gemCombineData->Save(true);
    OpenPopup<CombineGemFailPopup>(*showPopupEvent, gemCombineData->luckyPointPerFail);
}

void CombineGemOptionUI::Refresh() {
    gemDataVariable->SetValue(nullptr);
    gemBagUI->Show();
    combineGemDetailUI->Show();
}

void CombineGemSuccessPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    const auto* gem = data.As<GemData>();
    if (!gem) return;
    icon->SetSprite(gem->Icon().Get());
    title->SetText(gem->GemPassive().Title());
    description->SetText(gem->GetDesc());
}

void CombineGemFailPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    // The points have to arrive as an int; with any other data the label keeps its text.
    if (const int* points = data.TryGet<int>()) valueLuckyPoint->SetText(std::to_string(*points));
}

} // namespace Quorvane2::inline UI
