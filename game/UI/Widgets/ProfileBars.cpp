/*
 * Keeps two profile labels in step with the player's saved data, one for a currency and one for
 * hero power. Each bar refreshes when it is enabled and again on its change event, and reads the
 * current figure from the profile each time. Enabling therefore catches up on changes missed while
 * the bar was not listening.
 */
#include "game/UI/Widgets/ProfileBars.h"

#include <string>

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Reflection/Describe.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"
#include "game/Data/PlayPersistentDataSO.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(CurrencyBar, BaseMono) {
    FIELD(playPersistentDataSo).Required();
    FIELD(amountTxt).Required();
    FIELD(currencyType);
    METHOD(ChangeValue);
}

void CurrencyBar::ListenEvents() {
    playPersistentDataSo->CurrencyChangedEvent(currencyType)->Add(this, &CurrencyBar::ChangeValue);
}

void CurrencyBar::StopListenEvents() {
    // The event is looked up again by currencyType, so the field must hold the same value as when
    // ListenEvents ran, or the wrong event is asked to remove the handler.
    playPersistentDataSo->CurrencyChangedEvent(currencyType)->Remove(this, &CurrencyBar::ChangeValue);
}

void CurrencyBar::ChangeValue(int /*amount*/) {
    amountTxt->SetText(std::to_string(playPersistentDataSo->GetCurrency(currencyType)));
    // The rebuild is put off through Delay instead of running directly after the text is set.
    BehaviourExtension::Delay(*this, 1, [this] { Layout::RebuildNow(RectTransform::Of(*this)); });
}

ENGINE_TYPE(HeroPowerBar, BaseMono) {
    FIELD(playPersistentDataSo).Required();
    FIELD(powerTxt).Required();
    METHOD(ChangeValue);
}

void HeroPowerBar::ListenEvents() {
    // Hero power is refreshed on equipment changes alone.
    playPersistentDataSo->OnEquipmentChangedEvent.Add(this, &HeroPowerBar::ChangeValue);
}

void HeroPowerBar::StopListenEvents() {
    playPersistentDataSo->OnEquipmentChangedEvent.Remove(this, &HeroPowerBar::ChangeValue);
}

void HeroPowerBar::ChangeValue() {
    powerTxt->SetText(std::to_string(playPersistentDataSo->GetHeroPower()));
}

} // namespace Quorvane2::inline UI
