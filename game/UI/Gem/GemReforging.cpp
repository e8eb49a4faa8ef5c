/*
 * Trades rune fragments for a random gem of a reforge type. Refresh resets the bag, sets up each
 * option with its price and callback, and then selects Basic. The spend button calls
 * OnClickReforge, which draws the gem, adds it to the player's gems, reports it and presents it.
 * Setup has to run first, as it is what connects the button.
 */
#include "game/UI/Gem/GemReforging.h"

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Input/Input.h"
#include "engine/Reflection/Describe.h"
#include "framework/DataType/Dictionary.h"
#include "game/Data/CurrencyDataSO.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Items/GemData.h"
#include "game/UI/Gem/GemCombining.h"
#include "game/UI/Inventory/ScreenHelpers.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(ReforgeOptionUI, BaseMono) {
    FIELD(reforgeType);
    FIELD(activeObj);
    FIELD(spendButton).Required();
    FIELD(tooltipBoard).Required();
    FIELD(gemReforgeData).Required();
    FIELD(playPersistentDataSo).Required();
    FIELD(showPopupEvent).Required();
    FIELD(analyticEvent).Required();
    METHOD(ShowTooltip);
}

ENGINE_TYPE(ReforgeGemTabUI, BaseGemOptionUI) {
    FIELD(gemBagUI).Required();
    FIELD(reforgeOptionUI);
    METHOD(OnClickReforgeType);
}

void ReforgeOptionUI::Setup() {
    const ReforgeRate* rate = gemReforgeData->GetRateByType(reforgeType);
    // A type without a rate is a mistake in the data, and it surfaces when the tab opens rather
    // than at a press.
    if (!rate) throw std::logic_error("there is no price for " + EnumName(reforgeType) + " reforging");
    spendButton->Set("reforge_rune", CurrencyType::RuneFragment, rate->cost, {}, {},
                     {this, &ReforgeOptionUI::OnClickReforge});
    tooltipBoard->GetSceneObject().SetActive(false);
}

void ReforgeOptionUI::Toggle(ReforgeType type) {
    SetAllActive(activeObj, type == reforgeType);
}

void ReforgeOptionUI::ShowTooltip() {
    tooltipBoard->GetSceneObject().SetActive(true);
    // The board is activated first, so that the rebuild works on a visible layout.
    Layout::RebuildNow(*tooltipBoard);
}

void ReforgeOptionUI::Tick() {
    if (Input::PrimaryWentDown()) tooltipBoard->GetSceneObject().SetActive(false);
}

void ReforgeOptionUI::OnClickReforge() {
    GemData* gem = gemReforgeData->RandomGemByType(reforgeType);
    if (!gem) return;
    playPersistentDataSo->ReceiveNewGem(gem->Id(), 1, true);
    analyticEvent->Raise(
        Dictionary::Of({{"event_name", "rune_reforge"}, {"reforge_option_id", EnumName(reforgeType)}}));
    // Shares the popup with combining, as that one needs nothing but the gem.
    OpenPopup<CombineGemSuccessPopup>(*showPopupEvent, gem);
}

void ReforgeGemTabUI::Refresh() {
    gemBagUI->Show();
    for (const Ref<ReforgeOptionUI>& option : reforgeOptionUI) option->Setup();
    // Each refresh goes back to Basic, whichever type was selected before.
    Toggle(ReforgeType::Basic);
}

void ReforgeGemTabUI::Toggle(ReforgeType reforgeType) {
    for (const Ref<ReforgeOptionUI>& option : reforgeOptionUI) option->Toggle(reforgeType);
}

} // namespace Quorvane2::inline UI
