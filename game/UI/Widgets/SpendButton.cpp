/*
 * Runs a button that pays a price in one currency and reports the outcome through callbacks. The
 * Set overloads feed into one another and end in OnChanged, which compares the balance with the
 * price and updates the cost label. The same handler follows the currency's change event while the
 * button is listening. OnClicked validates, announces the start, tries to spend and then reports
 * success or the shortfall. SpendButtonGrayScale adds a pair of objects that mirror whether the
 * price can be met.
 */
#include "game/UI/Widgets/SpendButton.h"

#include <stdexcept>
#include <utility>

#include "engine/Canvas/Text/Label.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"
#include "game/Data/PlayPersistentDataSO.h"

namespace Quorvane2::inline UI {
namespace {

bool IsSpendable(CurrencyType type) {
    using enum CurrencyType;
    // Besides guarding the tap, this list decides which currencies ListenEvents subscribes to.
    return type == SoulFragment || type == PremiumCurrency || type == RuneFragment || type == GachaTicket;
}

} // namespace

ENGINE_TYPE(SpendButton, BaseMono) {
    FIELD(playPersistentData).Required();
    // Not required, like costText and tapSpendEvent, so each is tested before use.
    FIELD(config);
    FIELD(currencyType);
    FIELD(costText);
    FIELD(format);
    FIELD(whiteColor);
    FIELD(redColor);
    FIELD(cost);
    FIELD(tapSpendEvent);
    FIELD(sourceName);
    METHOD(OnClicked);
    METHOD(OnChanged);
    METHOD(OnAccumulateSpendChanged);
}

ENGINE_TYPE(SpendButtonGrayScale, SpendButton) {
    FIELD(grayScaleBtn).Required();
    FIELD(normalBtn).Required();
}

void SpendButton::Set(std::string source, CurrencyType currency, int price, std::function<bool()> validate,
                      Delegate<> beginSpend, Delegate<> spendSuccess, Delegate<int> spendFailed) {
    // Has to be set before the call below, which ends in OnChanged and reads the balance of
    // currencyType.
    currencyType = currency;
    Set(std::move(source), price, std::move(validate), std::move(beginSpend), std::move(spendSuccess),
        std::move(spendFailed));
}

void SpendButton::Set(std::string source, int price, std::function<bool()> validate, Delegate<> beginSpend,
                      Delegate<> spendSuccess, Delegate<int> spendFailed) {
    cost = price;
    validation = std::move(validate);
    Set(std::move(source), std::move(beginSpend), std::move(spendSuccess), std::move(spendFailed));
}

void SpendButton::Set(std::string source, Delegate<> beginSpend, Delegate<> spendSuccess, Delegate<int> spendFailed) {
    sourceName = std::move(source);
    onBeginSpend = std::move(beginSpend);
    onSpendSuccess = std::move(spendSuccess);
    onSpendFailed = std::move(spendFailed);
    OnChanged();
}

void SpendButton::ListenEvents() {
    if (!IsSpendable(currencyType)) return;
    // Remembers the event actually subscribed to, since Set may change currencyType before
    // StopListenEvents runs.
    followed = currencyType;
    playPersistentData->CurrencyChangedEvent(currencyType)->Add(this, &SpendButton::OnChanged);
}

void SpendButton::StopListenEvents() {
    if (!followed) return;
    playPersistentData->CurrencyChangedEvent(*followed)->Remove(this, &SpendButton::OnChanged);
    followed.reset();
}

int SpendButton::GetCost() {
    // Without a config, the plain cost is the price. With one, it is loaded first and given the
    // cost to work out the price from.
    if (!config) return cost;
    config->Load();
    return config->GetValue(cost);
}

void SpendButton::OnChanged(int /*amount*/) {
    // The amount passed in is ignored and the balance read afresh, which lets Set call this
    // without one.
    const int owned = playPersistentData->GetCurrency(currencyType);
    const int price = GetCost();
    canSpend = owned >= price;
    if (!costText) return;
    // In the format, {0} is the price and {1} the amount owned.
    costText->SetText(Format(format, price, owned));
    costText->SetColor(canSpend ? whiteColor : redColor);
}

// Each callback is copied before it runs, as it may replace itself.

void SpendButton::OnClicked() {
    // No validation counts as a pass. A refusal ends the tap before any callback or tapSpendEvent.
    if (const auto validate = validation; validate && !validate()) return;
    // The price is fixed before OnBeginSpend, so a callback that changes the cost does not alter
    // what this tap pays.
    const int price = GetCost();
    if (!IsSpendable(currencyType)) throw std::out_of_range("A spend button cannot spend this currency");

    OnBeginSpend();
    // Spend decides the outcome, not canSpend, which only drives the display.
    if (playPersistentData->Spend(currencyType, price, sourceName)) {
        OnSpendSuccess();
    } else {
        // With a price of 500 and 320 owned, the callback receives 180.
        OnSpendFailed(price - playPersistentData->GetCurrency(currencyType));
    }
    // Raised after success and failure alike.
    if (tapSpendEvent) tapSpendEvent->Raise();
}

void SpendButton::OnBeginSpend() {
    const Delegate<> callback = onBeginSpend;
    callback();
}

void SpendButton::OnSpendSuccess() {
    // The config is told first, so the success callback runs with the purchase already recorded
    // there.
    if (config) config->OnSpent();
    const Delegate<> callback = onSpendSuccess;
    callback();
}

void SpendButton::OnSpendFailed(int shortfall) {
    const Delegate<int> callback = onSpendFailed;
    callback(shortfall);
}

void SpendButtonGrayScale::Tick() {
    // Set on each tick from CanSpend(), so exactly one of the two objects is switched on.
    grayScaleBtn->SetActive(!CanSpend());
    normalBtn->SetActive(CanSpend());
}

} // namespace Quorvane2::inline UI
