#pragma once

#include <string>

#include "framework/Events/Events.h"
#include "framework/Events/PopupEvents.h"
#include "framework/UI/Buttons/RadioButtons.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Data/SettingsData.h"
#include "game/UI/Login/LoginButton.h"

namespace Quorvane2::inline Tutorials {
class BaseCondition;
}

namespace Quorvane2::inline UI {

/// The player's three switches. In each group, element 0 is off and element 1 on.
class SettingsRadioGroup : public BaseMono {
public:
    /// Shows what is saved.
    void SetUp();
    void SubscribeEvents();
    void UnsubscribeEvents();

private:
    DESCRIBED(SettingsRadioGroup);

    Ref<RadioButtonGroup> audioOption;
    Ref<RadioButtonGroup> vibrationOption;
    Ref<RadioButtonGroup> camShakeOption;
    Ref<SettingsData> settingsData;
};

class SettingsPopup : public BasePopup {
public:
    void BeforeShow(const Any& data) override;
    void ListenEvents() override;
    void StopListenEvents() override;

    void ToggleLangPanel() { languagePanel->SetActive(!languagePanel->ActiveSelf()); }

    /// Shows the account as logged out or in, and has the login buttons log in or link accordingly.
    void OnAuthenticationChanged();

    /// A login made here settles the save with the account's cloud copy.
    void OnLoginSuccess();

private:
    DESCRIBED(SettingsPopup);

    Ref<SettingsData> settingsData;
    Ref<SettingsRadioGroup> settingsRadioGroup;
    Ref<SceneObject> languagePanel;

    // The account. Without a login service, none of these is touched.
    Ref<Authentication> authentication;
    Ref<SceneObject> loginGroupOffline;
    Ref<SceneObject> loginGroupOnline;
    std::vector<Ref<LoginButton>> loginButtons;
    Ref<PlayFabPlayerData> playFabPlayerData;
};

/// The settings during a run, with a way home.
class PauseSettingsPopup : public SettingsPopup {
public:
    void BeforeShow(const Any& data) override;
    void OnQuitClick();
    void ConfirmQuit();

private:
    DESCRIBED(PauseSettingsPopup);

    Ref<BaseCondition> _condition; ///< Until it is met there is no home to go to.
    Ref<SceneObject> homeBtn;
    Ref<ShowPopupEvent> showPopupEvent;
};

class SettingsButton : public BaseMono {
public:
    void OnClick() { showPopupEvent->Raise({Target(), true}); }

private:
    DESCRIBED(SettingsButton);

    virtual ClassName Target() const { return ClassName::Of<SettingsPopup>(); }

    Ref<ShowPopupEvent> showPopupEvent;
};

class PauseButton : public SettingsButton {
private:
    ClassName Target() const override { return ClassName::Of<PauseSettingsPopup>(); }
};

class LanguageButton : public BaseMono {
public:
    LanguageButton() { tick = true; }

    void OnClickLanguage();
    void Tick() override;

private:
    DESCRIBED(LanguageButton);

    std::string language;
    Ref<SceneObject> border; ///< Shown while this is the current language.
};

/// One quality level to choose.
class GraphicsOptionUI : public BaseMono {
public:
    void OnClick() { changeGraphicSettingsValue->Raise(valueSettings); }
    void OnChangeGraphicSettingsValue(int value) { onSetting->SetActive(value == valueSettings); }

private:
    DESCRIBED(GraphicsOptionUI);

    int valueSettings = 0;
    Ref<IntegerEvent> changeGraphicSettingsValue;
    Ref<SceneObject> onSetting;
};

} // namespace Quorvane2::inline UI
