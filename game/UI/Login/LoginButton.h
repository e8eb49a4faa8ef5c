#pragma once

#include "engine/Reflection/Callbacks.h"
#include "framework/Core/BaseMono.h"
#include "framework/backend/SilentLoginPanel.h"
#include "game/Namespaces.h"

namespace Engine {
class Label;
}

namespace Velmora {
inline namespace Backend {
class Authentication;
class PlayFabPlayerData;
} // namespace Backend
inline namespace UI {
class RippleButton;
}
} // namespace Velmora

namespace Quorvane2::inline UI {

/// What pressing a login button does.
enum class LoginMode { Login = 0, Link = 1, LoginAfterDelete = 2 };

/// One login provider: it logs in, or links and unlinks, and shows whether the provider is linked.
class LoginButton : public BaseMono {
public:
    bool IsLinked() const;

    void DoEnable() override;

    /// Shows the button where its provider is offered, pressable only while logged out.
    void OnChanged();
    void OnClicked();

    void Login();
    void Link();
    void UnLink();
    void LoginAfterDelete();

    void OnLoginSuccess() { onLoginSuccess.Invoke(); }
    void OnLoginError() { onLoginError.Invoke(); }

    LoginMode GetLoginMode() const { return loginMode; }
    void SetLoginMode(LoginMode mode) { loginMode = mode; }
    int Method() const { return method; }

private:
    DESCRIBED(LoginButton);

    int method = 0;
    Ref<Authentication> authentication;
    Ref<Label> text;
    Ref<RippleButton> button;
    Callbacks<> onLoginBegin;
    Callbacks<> onLoginSuccess;
    Callbacks<> onLoginError;

    LoginMode loginMode = LoginMode::Login;
};

/// The start-up panel: it logs in silently, has the save settled, and hides.
class LoginPopup : public BaseMono, public ISilentLoginPanel {
public:
    void Initialize() override;

    void Hide();
    void Show(LoginMode mode);
    void Show(int value) { Show(static_cast<LoginMode>(value)); }

    void SilentLogin(Delegate<> onCompleted) override;

    void OnLoginBegin();
    void OnLoginSuccess() { CheckLoginCompleted(); }
    void OnLoginError() { CheckLoginCompleted(); }
    void CheckLoginCompleted();

private:
    DESCRIBED(LoginPopup);

    void OnSettled();

    Ref<Authentication> authentication;
    Ref<PlayFabPlayerData> playFabPlayerData;
    Ref<SceneObject> container;
    Ref<SceneObject> loginButton;
    std::vector<Ref<LoginButton>> loginButtons;

    Delegate<> onCompleted;
};

} // namespace Quorvane2::inline UI
