/*
 * Logs the player in through one provider per button, and runs the panel that does so at start-up.
 * LoginButton picks its action by the mode that LoginPopup gave it and reports the beginning,
 * success and failure through callbacks. LoginPopup tries a silent login first. Success and
 * failure both end in CheckLoginCompleted, which has the save settled online or offline; after
 * that the panel hides and tells whoever started it.
 */
#include "game/UI/Login/LoginButton.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Reflection/Describe.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/UI/Buttons/RippleButton.h"
#include "framework/backend/Authentication.h"
#include "framework/backend/PlayFabPlayerData.h"

namespace Quorvane2::inline UI {

namespace {

// The desktop build offers the logins of the phones it stands in for; it is neither an iPhone nor the editor.
constexpr bool OffersGamesService = true;
constexpr bool OffersApple = false;
constexpr bool OffersDeviceId = false;

} // namespace

ENGINE_ENUM(LoginMode, Login, Link, LoginAfterDelete);

ENGINE_TYPE(LoginButton, BaseMono) {
    FIELD(method);
    FIELD(authentication).Default("services/backend/authentication");
    FIELD(text);
    FIELD(button).Required();
    FIELD(onLoginBegin);
    FIELD(onLoginSuccess);
    FIELD(onLoginError);
    METHOD(OnChanged);
    METHOD(OnClicked);
}

ENGINE_TYPE(LoginPopup, BaseMono) {
    FIELD(authentication).Default("services/backend/authentication");
    FIELD(playFabPlayerData).Default("services/backend/player_data");
    FIELD(container).Required();
    FIELD(loginButton).Required();
    FIELD(loginButtons);
    METHOD(Hide);
    METHOD(Show, int);
    METHOD(OnLoginBegin);
    METHOD(OnLoginSuccess);
    METHOD(OnLoginError);
}

bool LoginButton::IsLinked() const {
    return authentication->LinkedMethods().contains(method);
}

void LoginButton::DoEnable() {
    BaseMono::DoEnable();
    OnChanged();
}

void LoginButton::OnChanged() {
    const bool loggedOut = !authentication->IsLoggedIn();
    const auto offer = [&](bool offered) {
        GetSceneObject().SetActive(offered);
        button->SetInteractable(loggedOut);
    };
    // A provider outside these three keeps its visibility and its interactable state; only its
    // text is refreshed.
    switch (method) {
    case LoginProvider::GamesService: offer(OffersGamesService); break;
    case LoginProvider::Apple: offer(OffersApple); break;
    case LoginProvider::CustomId: offer(OffersDeviceId); break;
    default: break;
    }
    if (text) text->SetTerm(IsLinked() ? "CONNECTED" : "CONNECT");
}

void LoginButton::OnClicked() {
    switch (loginMode) {
    case LoginMode::Login: return Login();
    case LoginMode::Link: return IsLinked() ? UnLink() : Link();
    case LoginMode::LoginAfterDelete: return LoginAfterDelete();
    }
    // LoginPopup::Show(int) casts its argument unchecked, so a value such as 3 passes there and
    // throws here, at the press.
    throw std::out_of_range("no such login mode");
}

// The begin callbacks run before the request, so their listeners are done even if the answer comes
// at once.
void LoginButton::Login() {
    onLoginBegin.Invoke();
    authentication->Login(method, {this, &LoginButton::OnLoginSuccess}, {this, &LoginButton::OnLoginError}, false,
                          false, {});
}

// Neither linking nor unlinking touches the login callbacks; when done, they only have the button
// read the linked methods again.
void LoginButton::Link() {
    authentication->Link(method, {this, &LoginButton::OnChanged}, false);
}

void LoginButton::UnLink() {
    authentication->UnlinkWithConfirmation(method, {this, &LoginButton::OnChanged});
}

// No success delegate is passed, so onLoginSuccess stays silent on this path.
void LoginButton::LoginAfterDelete() {
    onLoginBegin.Invoke();
    authentication->LoginAfterDelete(method, {}, {this, &LoginButton::OnLoginError});
}

void LoginPopup::Initialize() {
    BaseMono::Initialize();
    Hide();
}

void LoginPopup::Hide() {
    container->SetActive(false);
}

void LoginPopup::Show(LoginMode mode) {
    container->SetActive(true);
    // Undoes the hiding by SilentLogin or OnLoginBegin, which would otherwise leave the panel
    // without its buttons.
    loginButton->SetActive(true);
    for (const Ref<LoginButton>& button : loginButtons) button->SetLoginMode(mode);
}

// The delegate is stored first because the login may answer at once. Show turns the buttons on, so
// they have to be hidden after it; the panel then stays up without them during the attempt.
void LoginPopup::SilentLogin(Delegate<> completed) {
    onCompleted = std::move(completed);
    Show(LoginMode::Login);
    loginButton->SetActive(false);
    authentication->SilentLogin({this, &LoginPopup::OnLoginSuccess}, {this, &LoginPopup::OnLoginError});
}

void LoginPopup::OnLoginBegin() {
    loginButton->SetActive(false);
}

// The state of the authentication decides, not which callback arrived: an error reported while the
// player is logged in still takes the online path. A failed login does not block the start, since
// the offline path reaches OnSettled as well.
void LoginPopup::CheckLoginCompleted() {
    if (authentication->IsLoggedIn()) {
        Nestrel::Log("[Authentication] Login success, continue...");
        playFabPlayerData->ProcessAfterLoginOnStartUp(authentication->LoginResultSuccessData(),
                                                      {this, &LoginPopup::OnSettled});
    } else {
        Nestrel::Log("[Authentication] Not logged in or there are login issues, Play offline mode");
        playFabPlayerData->ProcessAfterLoginOnStartUpOfflineMode({this, &LoginPopup::OnSettled});
    }
}

void LoginPopup::OnSettled() {
    Hide();
    onCompleted();
}

} // namespace Quorvane2::inline UI
