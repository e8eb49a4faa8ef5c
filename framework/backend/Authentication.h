#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/backend/BackendClient.h"
#include "framework/backend/PlayFabCommon.h"

namespace Velmora::inline Backend {

class BaseLogin;
class PlayFabPlayerData;

/// Error texts that the providers themselves report.
namespace ErrorCodeAPI {
/// The player's sign-in to the games service failed or was cancelled.
inline constexpr std::string_view AuthenticationFailed = "AuthenticationFailed";
} // namespace ErrorCodeAPI

/// What a provider hands over after a login.
struct LoginSuccessData {
    LoginResult Result;
    std::string DisplayName;         ///< The name that the provider suggests.
    bool DisplayNameChanged = false; ///< The stored display name has to be sent again.
};

/// What a provider hands over after a link.
struct LinkSuccessData {
    std::string DisplayName;
    bool DisplayNameChanged = false;
};

struct LinkErrorData {
    std::string Error;
    bool AlreadyLinked = false; ///< The identity belongs to another account.

    /// Tells a refusal for an identity of another account by the backend's words.
    static LinkErrorData From(const std::string& error) {
        return {error, error.find("already linked") != std::string::npos};
    }
};

/// Logs the player in to the backend through one of its providers, and remembers which one for the next start.
class Authentication : public PlayFabCommon {
public:
    /// With the remembered provider, and never with a dialog. Without one it completes at once.
    void SilentLogin(Delegate<> onCompleted, Delegate<> onError);

    /// Ignored, with neither callback, while another login runs.
    void Login(int method, Delegate<> onCompleted, Delegate<> onError, bool isSilent, bool retry = false,
               Delegate<> onRetry = {});

    /// Logs in again with the remembered provider, offering "RETRY" on failure.
    void ResumeLogin();

    bool IsLoggedIn() const;
    bool IsLoggingIn() const { return isLoggingIn; }

    /// The provider of the last successful login, kept in the player's preferences; 0 for none.
    int SilentLoginMethod() const;
    void SetSilentLoginMethod(int method);

    const std::set<int>& LinkedMethods() const { return linkedMethods; }
    const LoginSuccessData& LoginResultSuccessData() const { return loginResultSuccessData; }

    /// A login, link or unlink succeeded, the login was cleared, or the identity was restored offline.
    Signal<> OnChangedEvent;
    void TriggerChanged() { OnChangedEvent.Invoke(); }

    /// The first provider of that number; null when there is none.
    BaseLogin* GetLoginMethod(int loginMethod) const;
    static InfoRequest GetInfoRequestParametersOnLogIn();

    /// Logs out on this device.
    void ClearLoginData();

    /// Does nothing.
    void LoginAfterDelete(int /*method*/, const Delegate<>& /*onCompleted*/, const Delegate<>& /*onError*/) {}

    /// Attaches a further provider to the account. `onCompleted` runs once the flow has ended, however it ended.
    void Link(int method, Delegate<> onCompleted, bool forceLink);
    void UnlinkWithConfirmation(int method, Delegate<> onCompleted);
    void Unlink(BaseLogin& provider, Delegate<> onCompleted, bool runInBackground);

    /// Only Facebook can be removed this way; without it in the set, or without a set, it completes at once.
    void UnlinkAll(const std::set<int>* linkedAccounts, Delegate<> onCompleted, bool runInBackground);

    PlayFabPlayerData& PlayerData() const { return *playFabPlayerData; }

    void OnAssetLoaded() override;
    void Validate(Validation& check) const override;

private:
    DESCRIBED(Authentication);

    static constexpr std::string_view SilentLoginKey = "silent_login_method";

    void OnLoginSuccess(int method, const LoginSuccessData& data);
    void OnLoginError(BaseLogin& provider, const std::string& error, bool retry, Delegate<> onRetry);
    void ShowUpdateGooglePlayServices() const;
    void OnLinkSuccess(BaseLogin& provider);
    void OnLinkError(BaseLogin& provider, const LinkErrorData& error, Delegate<> onCompleted);

    Ref<PlayFabPlayerData> playFabPlayerData;
    std::vector<Ref<BaseLogin>> logins;

    bool isLoggingIn = false;
    LoginSuccessData loginResultSuccessData;
    std::set<int> linkedMethods;
};

} // namespace Velmora::inline Backend
