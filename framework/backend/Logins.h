#pragma once

#include <string>
#include <string_view>

#include "framework/backend/Authentication.h"

namespace Velmora::inline Backend {

class GamesService;

/// One way of logging in. Each call answers with exactly one of its two callbacks, or, where a provider says so,
/// with neither.
class BaseLogin : public BaseSO {
public:
    using LoginSucceeded = Delegate<const LoginSuccessData&>;
    using Failed = Delegate<const std::string&>;
    using LinkSucceeded = Delegate<const LinkSuccessData&>;
    using LinkFailed = Delegate<const LinkErrorData&>;

    int Method() const { return method; }
    const std::string& DisplayName() const { return name; }

    /// The player's name as the provider knows it.
    virtual std::string PlatformDisplayName() const { return platformDisplayName; }
    virtual void SetPlatformDisplayName(std::string shown) { platformDisplayName = std::move(shown); }

    virtual void Login(LoginSucceeded onLoginSuccess, Failed onLoginError, bool isSilent) = 0;
    virtual void Link(LinkSucceeded onLinkSuccess, LinkFailed onLinkError, bool forceLink) = 0;
    virtual void Unlink(Delegate<> onUnlinkSuccess, Failed onUnlinkError) = 0;
    virtual void SwitchAccount(Delegate<> onSuccess, Failed onError) = 0;

    void Validate(Validation& check) const override;

protected:
    BackendClient& Client() const { return authentication->Client(); }

    /// The name part of the profile's stored display name, or the player id.
    static std::string ExtractedName(const LoginResult& result);

    int method = 0;
    std::string name;
    Ref<Authentication> authentication;
    Ref<PlayFabPlayerData> playFabPlayerData;
    std::string platformDisplayName;

private:
    DESCRIBED(BaseLogin);
};

/// Logs in with this install's device id. It cannot link or unlink.
class AnonymousLogin : public BaseLogin {
public:
    void Login(LoginSucceeded onLoginSuccess, Failed onLoginError, bool isSilent) override;
    void Link(LinkSucceeded, LinkFailed, bool) override {}
    void Unlink(Delegate<>, Failed) override {}
    void SwitchAccount(Delegate<>, Failed) override {}

private:
    DESCRIBED(AnonymousLogin);
};

/// Signs in to the platform's games service, and logs in to the backend with the code that it hands out.
class GooglePlayGamesLogin : public BaseLogin {
public:
    void Login(LoginSucceeded onLoginSuccess, Failed onLoginError, bool isSilent) override;
    void Link(LinkSucceeded onLinkSuccess, LinkFailed onLinkError, bool forceLink) override;
    void LinkWithPlayFab(const std::string& code, LinkSucceeded onLinkSuccess, LinkFailed onLinkError, bool forceLink);
    void Unlink(Delegate<> onUnlinkSuccess, Failed onUnlinkError) override;
    void SwitchAccount(Delegate<>, Failed) override {}

    std::string GetGooglePlayGamesName(const std::string& defaultName) const;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(GooglePlayGamesLogin);

    void Activate() const;
    void OnSignedIn(SignInStatus status, LoginSucceeded onLoginSuccess, Failed onLoginError);
    void LoginWithCode(const std::string& code, LoginSucceeded onLoginSuccess, Failed onLoginError);

    Ref<GamesService> gamesService;
};

/// Its sign-in does nothing on this build; it can unlink, and has a link request that nothing starts.
class AppleLogin : public BaseLogin {
public:
    static constexpr std::string_view UserIdKey = "apple_id";
    static constexpr std::string_view TokenKey = "apple_token";

    void Init() {}
    void Login(LoginSucceeded, Failed, bool) override {}
    void SilentLogin(const Delegate<>&, const Failed&) {}
    void Link(LinkSucceeded, LinkFailed, bool) override {}
    void LinkWithPlayFab(LinkSucceeded onLinkSuccess, LinkFailed onLinkError, bool forceLink);
    void Unlink(Delegate<> onUnlinkSuccess, Failed onUnlinkError) override;
    void SwitchAccount(Delegate<>, Failed) override { Login({}, {}, true); }

    std::string UserId() const;
    void SetUserId(const std::string& userId);
    std::string IdentityToken() const;
    void SetIdentityToken(const std::string& token);

    /// `length` random bytes in Base64; empty for a length of 0 or less.
    static std::string RandomNonce(int length);

private:
    DESCRIBED(AppleLogin);
};

/// Its sign-in does nothing on this build; it can unlink, and has a link request that nothing starts.
class FacebookLogin : public BaseLogin {
public:
    static constexpr std::string_view FacebookPermissionKeys[] = {"gaming_profile", "gaming_user_picture",
                                                                  "user_friends"};

    void Login(LoginSucceeded, Failed, bool) override {}
    void Link(LinkSucceeded, LinkFailed, bool) override {}
    void Link(const std::string& token, LinkSucceeded onLinkSuccess, LinkFailed onLinkError, bool forceLink);
    void Unlink(Delegate<> onUnlinkSuccess, Failed onUnlinkError) override;
    void SwitchAccount(Delegate<>, Failed) override {}

    void GetFacebookName(const Delegate<const std::string&>& /*onCompleted*/, const std::string& /*defaultName*/) {}
    void OnHideGame(bool /*isGameShown*/) {}
    void OnFacebookInitialized(const Delegate<>& /*onSuccess*/, const Failed& /*onError*/) {}

private:
    DESCRIBED(FacebookLogin);
};

} // namespace Velmora::inline Backend
