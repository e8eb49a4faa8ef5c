/*
 * Connects the settings screens to the stored settings, the login state and the language. The
 * radio group loads its options from settingsData and sends changes straight to that object's
 * handlers. SettingsPopup brings the login widgets up to date on each show and on each change it
 * hears of, and PauseSettingsPopup adds a way out of the run that passes through a confirmation
 * popup.
 */
#include "game/UI/Settings/SettingsPopup.h"

#include "engine/Reflection/Describe.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/Localization.h"
#include "framework/backend/Authentication.h"
#include "framework/backend/PlayFabPlayerData.h"
#include "game/GamePlay/Run/RunMonitor.h"
#include "game/Tutorial/BaseCondition.h"
#include "game/UI/Messages/NotificationPopup.h"
#include "game/UI/NotificationPopupData.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(SettingsRadioGroup, BaseMono) {
    FIELD(audioOption).Required();
    FIELD(vibrationOption).Required();
    FIELD(camShakeOption).Required();
    FIELD(settingsData).Required();
}

ENGINE_TYPE(SettingsPopup, BasePopup) {
    FIELD(settingsData).Default("run/state/settings");
    FIELD(settingsRadioGroup).Required();
    FIELD(languagePanel);
    FIELD(authentication);
    FIELD(loginGroupOffline);
    FIELD(loginGroupOnline);
    FIELD(loginButtons);
    FIELD(playFabPlayerData);
    METHOD(ToggleLangPanel);
    METHOD(OnLoginSuccess);
}

ENGINE_TYPE(PauseSettingsPopup, SettingsPopup) {
    FIELD(_condition).Required();
    FIELD(homeBtn).Required();
    FIELD(showPopupEvent).Default("events/show_popup");
    METHOD(OnQuitClick);
}

ENGINE_TYPE(SettingsButton, BaseMono) {
    FIELD(showPopupEvent).Default("events/show_popup");
    METHOD(OnClick);
}

ENGINE_TYPE(PauseButton, SettingsButton) {}

ENGINE_TYPE(LanguageButton, BaseMono) {
    FIELD(language).Required();
    FIELD(border).Required();
    METHOD(OnClickLanguage);
}

ENGINE_TYPE(GraphicsOptionUI, BaseMono) {
    FIELD(valueSettings);
    FIELD(changeGraphicSettingsValue).Required();
    FIELD(onSetting).Required();
    METHOD(OnClick);
    METHOD(OnChangeGraphicSettingsValue);
}

// Each option takes 1 for on and 0 for off, so a saved record with only the audio on gives 1, 0
// and 0.
void SettingsRadioGroup::SetUp() {
    const Ref<SettingsRecordData> saved = settingsData->Value();
    audioOption->SetValue(saved->audioState ? 1 : 0);
    vibrationOption->SetValue(saved->vibrationState ? 1 : 0);
    camShakeOption->SetValue(saved->camShakeState ? 1 : 0);
}

void SettingsRadioGroup::SubscribeEvents() {
    // The handler belongs to settingsData, not to this group, so a changed option reaches the
    // settings without passing through here.
    audioOption->OnValueChanged.Add(settingsData.Get(), &SettingsData::OnAudioChanged);
    vibrationOption->OnValueChanged.Add(settingsData.Get(), &SettingsData::OnVibrationChanged);
    camShakeOption->OnValueChanged.Add(settingsData.Get(), &SettingsData::OnCamShakeChanged);
}

void SettingsRadioGroup::UnsubscribeEvents() {
    for (const auto& option : {audioOption, vibrationOption, camShakeOption}) {
        // Removal goes by owner, so one call serves all three options although each has a
        // different handler.
        option->OnValueChanged.RemoveAll(settingsData.Get());
    }
}

void SettingsPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    settingsRadioGroup->SetUp();
    // The login state may have changed while the popup was not listening, so it is read again
    // here.
    OnAuthenticationChanged();
}

void SettingsPopup::ListenEvents() {
    BasePopup::ListenEvents();
    settingsRadioGroup->SubscribeEvents();
    if (authentication) authentication->OnChangedEvent.Add(this, &SettingsPopup::OnAuthenticationChanged);
}

void SettingsPopup::StopListenEvents() {
    BasePopup::StopListenEvents();
    settingsRadioGroup->UnsubscribeEvents();
    if (authentication) authentication->OnChangedEvent.Remove(this, &SettingsPopup::OnAuthenticationChanged);
}

void SettingsPopup::OnAuthenticationChanged() {
    // Without authentication the groups and the login buttons keep the look they have.
    if (!authentication) return;
    const bool loggedIn = authentication->IsLoggedIn();
    if (loginGroupOffline) loginGroupOffline->SetActive(!loggedIn);
    if (loginGroupOnline) loginGroupOnline->SetActive(loggedIn);
    for (const Ref<LoginButton>& button : loginButtons) {
        button->SetLoginMode(loggedIn ? LoginMode::Link : LoginMode::Login);
    }
}

void SettingsPopup::OnLoginSuccess() {
    // The login result is read only while the player is logged in, so a call at another time does
    // nothing.
    if (authentication && authentication->IsLoggedIn()) {
        playFabPlayerData->ProcessAfterLoginFromOfflineInSettings(authentication->LoginResultSuccessData(), {});
    }
}

void PauseSettingsPopup::BeforeShow(const Any& data) {
    SettingsPopup::BeforeShow(data);
    // The condition is read once per show, so a change while the popup is open does not reach the
    // button.
    homeBtn->SetActive(_condition->IsMeet());
}

void PauseSettingsPopup::OnQuitClick() {
    // Nothing is quit here: the question carries ConfirmQuit as its confirm action, and leaving
    // the run waits for that call.
    const NotificationPopupData question{.title = Localization::Translate("ALERT"),
                                         .description = Localization::Translate("GO_TO_MAIN_MENU"),
                                         .confirmAction = {this, &PauseSettingsPopup::ConfirmQuit},
                                         .showCancelButton = true};
    showPopupEvent->Raise({ClassName::Of<NotificationPopup>(), true, ShowAction::DoNothing, question});
}

void PauseSettingsPopup::ConfirmQuit() {
    // Looked up at the moment of the confirmation, so the scene must hold a RunMonitor then.
    Ref<RunMonitor>(FindObjectOfType<RunMonitor>())->OnExit();
}

void LanguageButton::OnClickLanguage() {
    // Pressing the button of the current language does not set it a second time.
    if (Localization::CurrentLanguage() != language) Localization::SetCurrentLanguage(language);
}

void LanguageButton::Tick() {
    // Compared on each tick, so the border leaves the old language's button without the buttons
    // having to know of each other.
    border->SetActive(Localization::CurrentLanguage() == language);
}

} // namespace Quorvane2::inline UI
