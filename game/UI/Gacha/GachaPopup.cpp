/*
 * Runs the popup where tickets are spent on equipment draws for a chosen class. Toggle sets the
 * class and SetupUI finds its data, which the check, the draw and the counter then share through
 * currentGachaByClassData. Each spend button is given callbacks for the check, the draw and a
 * shortage of tickets. A shortage leads to a panel that sells the missing tickets for premium
 * currency and then presses the same button again.
 */
#include "game/UI/Gacha/GachaPopup.h"

#include <algorithm>
#include <utility>

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Input/Input.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"
#include "engine/Text/Localization.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/UI/HeroSelection/CharacterClassSelectedPopup.h"
#include "game/UI/Inventory/ScreenHelpers.h"
#include "game/UI/Messages/NotificationPopup.h"
#include "game/UI/NotificationPopupData.h"
#include "game/Utils/GameConstants.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(GachaOptionTabUI, BaseMono) {
    FIELD(characterClass);
    FIELD(active).Required();
    FIELD(deActive).Required();
}

ENGINE_TYPE(GachaConvertTicketUI, BaseMono) {
    FIELD(playPersistentDataSo).Required();
    FIELD(bloodGemValueTxt).Required();
    FIELD(gachaTicketTxt).Required();
    FIELD(descFormat).Term();
    FIELD(descTxt).Required();
    METHOD(OnClickConfirm);
    METHOD(Hide);
}

ENGINE_TYPE(GachaPopup, BasePopup) {
    FIELD(playPersistentDataSO).Required();
    FIELD(gachaByClassData);
    FIELD(gachaOptionTabUI);
    FIELD(gachaGlobalData).Required();
    FIELD(title).Required();
    FIELD(description).Required();
    FIELD(tooltipBoard).Required();
    FIELD(spendX1).Required();
    FIELD(spendX10).Required();
    FIELD(lockedGroup).Required();
    FIELD(showPopupEvent).Required();
    FIELD(bg).Required();
    FIELD(icon).Required();
    FIELD(counterTxt).Required();
    FIELD(gachaResultUI).Required();
    FIELD(gachaConvertTicketUI).Required();
    FIELD(analyticEvent).Required();
    FIELD(closeEvent);
    METHOD(OnClickShowTab);
    METHOD(ShowTooltip);
    METHOD(OnClickUnlockCharacter);
}

ENGINE_TYPE(GachaButton, BaseMono) {
    FIELD(showPopupEvent).Required();
    FIELD(tapEvent);
    METHOD(OnClick);
}

void GachaOptionTabUI::Toggle(CharacterClass shown) {
    active->SetActive(shown == characterClass);
    deActive->SetActive(shown != characterClass);
}

void GachaConvertTicketUI::Show(int bloodGems, int tickets, Delegate<> onBought) {
    GetSceneObject().SetActive(true);
    // The price goes in first and the ticket count second, so the placeholders of every
    // translation have to follow that order.
    descTxt->SetText(Format(Localization::Translate(descFormat), bloodGems, tickets));
    bloodGemValueTxt->SetText(std::to_string(bloodGems));
    gachaTicketTxt->SetText(std::to_string(tickets));
    callback = std::move(onBought);
    // The amounts are kept for OnClickConfirm, so that what is charged and given is what the panel
    // showed.
    bloodGemValue = bloodGems;
    gachaTicketValue = tickets;
}

void GachaConvertTicketUI::OnClickConfirm() {
    // Tickets are given only if the spend succeeds; the panel closes either way.
    if (playPersistentDataSo->Spend(CurrencyType::PremiumCurrency, bloodGemValue, ResourceEvent::BuyGachaTicket)) {
        playPersistentDataSo->AddCurrency(CurrencyType::GachaTicket, gachaTicketValue,
                                          ResourceEvent::BuyGachaTicketByBloodGem, true);
        // The tickets are added before this runs, because it presses the draw button again and
        // that press needs them.
        const Delegate<> onBought = callback; // It may replace itself.
        onBought();
    }
    Hide();
}

void GachaPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    const CharacterClass current = playPersistentDataSO->CurrentCharacterClass()->GetCharacterClass();
    // Any other class, so that the toggle refreshes.
    curClass = current == CharacterClass::VezaRozudora ? CharacterClass::Flayer : CharacterClass::VezaRozudora;
    // Each showing starts with the result, the ticket offer and the tooltip closed, however the
    // last one ended.
    gachaResultUI->Hide();
    gachaConvertTicketUI->Hide();
    tooltipBoard->GetSceneObject().SetActive(false);
    Toggle(current);
    SetupDraw(*spendX1, 1);
    SetupDraw(*spendX10, 10);
}

void GachaPopup::BeforeResume() {
    BasePopup::BeforeResume();
    // The class may have been unlocked in a popup opened from here, so the lock is read again.
    // Toggle would not do this, as curClass is unchanged and it would return early.
    SetupUI();
}

void GachaPopup::AfterDismissed() {
    BasePopup::AfterDismissed();
    RaiseIfSet(closeEvent);
}

void GachaPopup::SetupDraw(SpendButton& button, int count) {
    // The button is held by reference and has to outlive this delegate, which may run only after a
    // purchase. Pressing the button, rather than calling OnClickGacha, leaves the spending of
    // tickets to the button.
    const Delegate<> pressAgain{&button, [&button] { button.OnClicked(); }};
    // The count serves as both the price in tickets and the number of items drawn, so a draw of 10
    // costs 10 tickets.
    button.Set(ResourceEvent::Gacha, CurrencyType::GachaTicket, count, [this, count] { return ValidateGacha(count); },
               {}, {this, [this, count] { OnClickGacha(count); }},
               {this, [this, pressAgain](int missing) { OnSpendGachaFailed(missing, pressAgain); }});
}

void GachaPopup::Toggle(CharacterClass shown) {
    if (shown == curClass) return;
    curClass = shown;
    // SetupUI searches by curClass, so the new class has to be stored first.
    SetupUI();
    for (const auto& tab : gachaOptionTabUI) tab->Toggle(shown);
}

void GachaPopup::SetupUI() {
    const auto found = std::ranges::find_if(gachaByClassData,
                                            [this](const auto& each) { return each->GetCharacterClass() == curClass; });
    // A class without an entry gives null, which ValidateGacha and OnClickGacha check before they
    // draw.
    currentGachaByClassData = found == gachaByClassData.end() ? nullptr : found->Get();
    if (!currentGachaByClassData) return;
    const GachaByClass& gacha = *currentGachaByClassData;
    lockedGroup->SetActive(!gacha.IsUnlocked());
    bg->SetSprite(gacha.Bg().Get());
    icon->SetSprite(gacha.Icon().Get());
    title->SetText(gacha.Title());
    description->SetText(gacha.Description());
}

void GachaPopup::ShowTooltip() {
    tooltipBoard->GetSceneObject().SetActive(true);
    // The layout is rebuilt after the board is switched on, so that it fits its content without
    // waiting for a later pass.
    Layout::RebuildNow(*tooltipBoard);
}

void GachaPopup::Tick() {
    if (Input::PrimaryWentDown()) tooltipBoard->GetSceneObject().SetActive(false);
    // Read anew each frame, so the counter follows a draw or a change of class without being told.
    if (currentGachaByClassData) counterTxt->SetText(std::to_string(currentGachaByClassData->BestGachaRemain()));
}

// Both arguments are localisation terms, not finished text; they are translated here.
void GachaPopup::Tell(const std::string& titleTerm, const std::string& descriptionTerm) {
    const NotificationPopupData message{.title = Localization::Translate(titleTerm),
                                        .description = Localization::Translate(descriptionTerm)};
    showPopupEvent->Raise({ClassName::Of<NotificationPopup>(), true, ShowAction::PauseCurrent, message});
}

bool GachaPopup::ValidateGacha(int count) {
    if (!currentGachaByClassData) return false;
    // Room is checked for the whole count, so a draw of 10 is refused outright rather than cut
    // short.
    if (!playPersistentDataSO->CheckInventoryFull(count)) return true;
    Tell("FullInventoryTitle", "FullInventoryDesc");
    return false;
}

void GachaPopup::OnClickGacha(int count) {
    if (!currentGachaByClassData) return;
    const EquipmentList items = currentGachaByClassData->Gacha(count);
    // The items are put into the profile before they are shown, so the player already owns what
    // the result displays.
    playPersistentDataSO->ReceiveNewEquipments(items, true);
    gachaResultUI->Show(items);
    // The option is named after the count, so a draw of 10 is reported as option_10.
    analyticEvent->Raise(Dictionary::Of({
        {"event_name", std::string(EventName::Gacha)},
        {"character", std::string(EnumName(curClass))},
        {"gacha_option", Format("option_{0}", count)},
    }));
}

void GachaPopup::OnSpendGachaFailed(int count, Delegate<> callback) {
    // The count here is the number of missing tickets, not the size of the draw. With 7 tickets
    // for a draw of 10, 3 are missing, and at 50 per ticket the price is 150.
    const int price = count * gachaGlobalData->costPerTicket;
    // A balance equal to the price is enough. Below it only the notice appears, and the callback
    // is dropped.
    if (playPersistentDataSO->PremiumCurrency() < price) return Tell("NoBloodGemTitle", "NoBloodGemDesc");
    gachaConvertTicketUI->Show(price, count, std::move(callback));
}

void GachaPopup::OnClickUnlockCharacter() {
    // Passes the class on view, which may differ from the one the player currently uses.
    showPopupEvent->Raise({ClassName::Of<CharacterClassSelectedPopup>(), true, ShowAction::PauseCurrent, curClass});
}

void GachaButton::OnClick() {
    showPopupEvent->Raise({ClassName::Of<GachaPopup>(), true, ShowAction::PauseCurrent});
    RaiseIfSet(tapEvent);
}

} // namespace Quorvane2::inline UI
