#include "framework/backend/Authentication.h"

#include <memory>

#include "engine/Core/Preferences.h"
#include "engine/Reflection/Describe.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/Events/RequestEvents.h"
#include "framework/Utils/UrlUtils.h"
#include "framework/backend/Logins.h"
#include "framework/backend/PlayFabPlayerData.h"

namespace Velmora::inline Backend {

ENGINE_TYPE(Authentication, PlayFabCommon) {
    FIELD(playFabPlayerData).Required();
    FIELD(logins);
    METHOD(ResumeLogin);
    METHOD(ClearLoginData);
    METHOD(TriggerChanged);
}

void Authentication::OnAssetLoaded() {
    PlayFabCommon::OnAssetLoaded();
    isLoggingIn = false;
}

void Authentication::Validate(Validation& check) const {
    PlayFabCommon::Validate(check);
    for (const Ref<BaseLogin>& login : logins) check.Require(static_cast<bool>(login), "logins", "has an empty place");
}

int Authentication::SilentLoginMethod() const {
    return Preferences::GetInt(std::string(SilentLoginKey), LoginProvider::None);
}

void Authentication::SetSilentLoginMethod(int method) {
    Preferences::SetInt(std::string(SilentLoginKey), method);
    Preferences::Save();
}

bool Authentication::IsLoggedIn() const {
    return SilentLoginMethod() != LoginProvider::None && Client().IsClientLoggedIn();
}

BaseLogin* Authentication::GetLoginMethod(int loginMethod) const {
    for (const Ref<BaseLogin>& login : logins) {
        if (login && login->Method() == loginMethod) return login.Get();
    }
    return nullptr;
}

InfoRequest Authentication::GetInfoRequestParametersOnLogIn() {
    return {.GetUserAccountInfo = true,
            .GetUserData = true,
            .GetUserReadOnlyData = true,
            .GetUserInventory = true,
            .GetUserVirtualCurrency = true,
            .GetPlayerProfile = true,
            .Constraints = {
                .ShowLinkedAccounts = true, .ShowLocations = true, .ShowCreated = true, .ShowDisplayName = true}};
}

void Authentication::SilentLogin(Delegate<> onCompleted, Delegate<> onError) {
    if (SilentLoginMethod() == LoginProvider::None) return onCompleted();
    linkedMethods.clear();
    Login(SilentLoginMethod(), std::move(onCompleted), std::move(onError), true, false, {});
}

void Authentication::ResumeLogin() {
    if (SilentLoginMethod() == LoginProvider::None) return;
    linkedMethods.clear();
    Login(SilentLoginMethod(), {}, {}, false, true, {this, &Authentication::ResumeLogin});
}

void Authentication::Login(int method, Delegate<> onCompleted, Delegate<> onError, bool isSilent, bool retry,
                           Delegate<> onRetry) {
    if (isLoggingIn) return;
    isLoggingIn = true;
    if (!CheckInternet(isSilent, retry, onRetry)) {
        isLoggingIn = false;
        return onError();
    }
    Nestrel::LogFormat("[Authentication] Try login by {0}...", LoginProvider::NameOf(method));
    ShowScreenBlocker();

    Ref<BaseLogin> provider = GetLoginMethod(method);
    if (!provider) {
        // A remembered provider that this build no longer has is a login that failed.
        HideScreenBlocker();
        isLoggingIn = false;
        Nestrel::LogError("[Authentication] There is no login by " + LoginProvider::NameOf(method));
        return onError();
    }
    provider->Login({this,
                     [this, method, onCompleted](const LoginSuccessData& data) {
                         HideScreenBlocker();
                         isLoggingIn = false;
                         OnLoginSuccess(method, data);
                         onCompleted();
                     }},
                    {this,
                     [this, provider, isSilent, retry, onRetry, onError](const std::string& error) {
                         HideScreenBlocker();
                         isLoggingIn = false;
                         if (!isSilent) OnLoginError(*provider, error, retry, onRetry);
                         onError();
                     }},
                    isSilent);
}

void Authentication::OnLoginSuccess(int method, const LoginSuccessData& data) {
    SetSilentLoginMethod(method);
    loginResultSuccessData = data;
    linkedMethods.clear();
    const auto& payload = data.Result.InfoResultPayload;
    if (payload && payload->Profile && payload->Profile->LinkedAccounts) {
        for (const LinkedAccount& account : *payload->Profile->LinkedAccounts) {
            if (account.Platform) linkedMethods.insert(*account.Platform);
        }
    }
    linkedMethods.insert(method);
    PlayerData().SetPlayerId(data.Result.PlayFabId);
    PlayerData().SetEntityKey({data.Result.EntityToken.Type, data.Result.EntityToken.Id});
    Nestrel::LogFormat("[Authentication] Login with {0} Success! PlayerId: {1}", LoginProvider::NameOf(method),
                       data.Result.PlayFabId);
    TriggerChanged();
}

void Authentication::OnLoginError(BaseLogin& provider, const std::string& error, bool retry, Delegate<> onRetry) {
    Nestrel::LogError("[Authentication] Login " + provider.DisplayName() + " Failed! " + error);
    if (provider.Method() == LoginProvider::GamesService && error == ErrorCodeAPI::AuthenticationFailed) {
        return ShowUpdateGooglePlayServices();
    }
    ShowMessage(New<ConfirmationData>("LoginFailed", "LOGIN_FAILED_DESC", true, retry ? "RETRY" : "OK",
                                      retry ? onRetry : Delegate<>(), false, "", Delegate<>(), false, Delegate<>(),
                                      std::vector<std::string>{provider.DisplayName(), error}));
}

void Authentication::ShowUpdateGooglePlayServices() const {
    ShowMessage(New<ConfirmationData>("ERROR", "FAILED_TO_LOG_IN_WITH_GOOGLE_PLAY_GAMES_CONSIDER", true, "UPDATE",
                                      Delegate<>(nullptr, [] { UrlUtils::NavigateToUpdateGooglePlayServices(); }), true,
                                      "CANCEL", Delegate<>(), false, Delegate<>()));
}

void Authentication::ClearLoginData() {
    PlayerData().SetPlayerId("");
    Client().ForgetAllCredentials();
    SetSilentLoginMethod(LoginProvider::None);
    linkedMethods.clear();
    TriggerChanged();
}

void Authentication::Link(int method, Delegate<> onCompleted, bool forceLink) {
    if (!CheckInternet(false)) return onCompleted();
    ShowScreenBlocker();
    Nestrel::LogFormat("[Authentication] Try link with {0}...", LoginProvider::NameOf(method));
    Ref<BaseLogin> provider = GetLoginMethod(method);
    if (!provider) {
        HideScreenBlocker();
        ShowCommonErrorMessage("There is no login by " + LoginProvider::NameOf(method));
        return onCompleted();
    }
    provider->Link({this,
                    [this, provider, onCompleted](const LinkSuccessData& data) {
                        HideScreenBlocker();
                        if (!data.DisplayNameChanged) {
                            OnLinkSuccess(*provider);
                            return onCompleted();
                        }
                        // A failed name update still ends the link, and its retry may answer later: record it once.
                        auto done = std::make_shared<bool>(false);
                        const Delegate<> recorded(this, [this, provider, onCompleted, done] {
                            if (std::exchange(*done, true)) return;
                            OnLinkSuccess(*provider);
                            onCompleted();
                        });
                        const CountryCodeData* country = PlayerData().GetCountryCode();
                        PlayerData().UpdateDisplayName(data.DisplayName, country ? country->code : ECountryCode::UKN,
                                                       PlayerData().Status(), recorded, recorded, true, false);
                    }},
                   {this,
                    [this, provider, onCompleted](const LinkErrorData& error) {
                        HideScreenBlocker();
                        OnLinkError(*provider, error, onCompleted);
                    }},
                   forceLink);
}

void Authentication::OnLinkSuccess(BaseLogin& provider) {
    linkedMethods.insert(provider.Method());
    if (provider.Method() == LoginProvider::GamesService) SetSilentLoginMethod(LoginProvider::GamesService);
    Nestrel::Log("[Authentication] Link with " + provider.DisplayName() +
                 " Success! PlayerId: " + PlayerData().PlayerId());
    ShowMessage(New<ConfirmationData>("ALERT", "GAME_DATA_SAVED_TO_YOUR_0_ACCOUNT", true, "OK", Delegate<>(), false, "",
                                      Delegate<>(), false, Delegate<>(),
                                      std::vector<std::string>{provider.DisplayName()}));
    TriggerChanged();
}

void Authentication::OnLinkError(BaseLogin& provider, const LinkErrorData& error, Delegate<> onCompleted) {
    if (error.AlreadyLinked) {
        Nestrel::Log("[Authentication] " + provider.DisplayName() + " already linked, asking for force link...");
        const int method = provider.Method();
        ShowMessage(New<ConfirmationData>(
            "ALERT", "THIS_ACCOUNT_IS_ALREADY", true, "YES",
            Delegate<>(this, [this, method, onCompleted] { Link(method, onCompleted, true); }), true, "CANCEL",
            onCompleted, false, Delegate<>(), std::vector<std::string>{provider.DisplayName()}));
        return;
    }
    Nestrel::LogError("[Authentication] Link Failed! " + error.Error);
    if (provider.Method() == LoginProvider::GamesService) {
        ShowUpdateGooglePlayServices();
    } else {
        ShowCommonErrorMessage(error.Error);
    }
    onCompleted();
}

void Authentication::UnlinkWithConfirmation(int method, Delegate<> onCompleted) {
    Ref<BaseLogin> provider = GetLoginMethod(method);
    if (!provider) return onCompleted();
    ShowMessage(New<ConfirmationData>(
        "ALERT", "ARE_YOU_SURE_YOU_WANT_TO_UNLINK", true, "YES",
        Delegate<>(this, [this, provider, onCompleted] { Unlink(*provider, onCompleted, false); }), true, "CANCEL",
        onCompleted, false, Delegate<>(), std::vector<std::string>{provider->DisplayName()}));
}

void Authentication::Unlink(BaseLogin& login, Delegate<> onCompleted, bool runInBackground) {
    if (!runInBackground) {
        if (!CheckInternet(false)) return onCompleted();
        ShowScreenBlocker();
    }
    Ref<BaseLogin> provider = &login;
    Nestrel::Log("[Authentication] Try unlink with " + provider->DisplayName() + "...");
    provider->Unlink(
        {this,
         [this, provider, onCompleted, runInBackground] {
             if (!runInBackground) HideScreenBlocker();
             linkedMethods.erase(provider->Method());
             Nestrel::Log("[Authentication] UnLink with " + provider->DisplayName() + " Success!");
             TriggerChanged();
             onCompleted();
         }},
        {this, [this, provider, onCompleted, runInBackground](const std::string& error) {
             if (!runInBackground) {
                 HideScreenBlocker();
                 Nestrel::LogError("[Authentication] UnLink with " + provider->DisplayName() + " Failed! " + error);
                 ShowCommonErrorMessage(error);
             }
             onCompleted();
         }});
}

void Authentication::UnlinkAll(const std::set<int>* linkedAccounts, Delegate<> onCompleted, bool runInBackground) {
    BaseLogin* facebook = GetLoginMethod(LoginProvider::Facebook);
    if (linkedAccounts && linkedAccounts->contains(LoginProvider::Facebook) && facebook) {
        return Unlink(*facebook, std::move(onCompleted), runInBackground);
    }
    onCompleted();
}

} // namespace Velmora::inline Backend
