/*
 * Runs the login, link and unlink requests of the login providers and settles which player name to
 * show afterwards. Control moves through chained callbacks: where a provider has its own sign-in,
 * that yields a code, the backend client takes the code, token or device id, and the answer
 * becomes a name with a flag that tells whether it replaces the stored one. The shared state is
 * platformDisplayName, which the success handlers set before they call back. The Google calls
 * activate the games service first, and the Apple link reads an identity token that must already
 * be stored.
 */
#include "framework/backend/Logins.h"

#include "engine/Core/Preferences.h"
#include "engine/Network/Encodings.h"
#include "engine/Platform/Credentials.h"
#include "engine/Reflection/Describe.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/Utils/DeviceUtils.h"
#include "framework/backend/PlayFabHelper.h"
#include "framework/backend/PlayFabPlayerData.h"

namespace Velmora::inline Backend {

ENGINE_TYPE(BaseLogin, BaseSO) {
    FIELD(method);
    FIELD(name);
    FIELD(authentication).Required();
    FIELD(playFabPlayerData).Required();
}

ENGINE_TYPE(AnonymousLogin, BaseLogin) {
    FIELD(platformDisplayName);
}

// Unlike the other three providers, this one does not describe platformDisplayName. The value is
// worked out again from the games service after each successful login or link.
ENGINE_TYPE(GooglePlayGamesLogin, BaseLogin) {
    FIELD(gamesService);
}

ENGINE_TYPE(AppleLogin, BaseLogin) {
    FIELD(platformDisplayName);
}

ENGINE_TYPE(FacebookLogin, BaseLogin) {
    FIELD(platformDisplayName);
}

void BaseLogin::Validate(Validation& check) const {
    check.Require(method != LoginProvider::None, "method", "names no provider");
}

// The payload and its profile are both optional, so either one missing counts as an empty name.
// ExtractDataFromName then falls back to the player id, and LoginWithCode relies on that to detect
// a player without a stored name. The bool result is ignored because a name without status or
// country is still usable. With id "A1B2" and US as a known country, "Mira|US|3" gives "Mira" and
// an empty name gives "A1B2".
std::string BaseLogin::ExtractedName(const LoginResult& result) {
    const auto& payload = result.InfoResultPayload;
    const std::string raw = payload && payload->Profile ? payload->Profile->DisplayName : std::string();
    PlayFabHelper::NameParts parts;
    PlayFabHelper::ExtractDataFromName(raw, result.PlayFabId, parts);
    return parts.displayName;
}

// The device id is all the request needs, so no sign-in step comes first and silent and
// interactive logins run alike.
void AnonymousLogin::Login(LoginSucceeded onLoginSuccess, Failed onLoginError, bool /*isSilent*/) {
    Client().LoginWithAndroidDeviceId(DeviceUtils::GetDeviceId(), true,
                                      Authentication::GetInfoRequestParametersOnLogIn(),
                                      {this,
                                       [this, onLoginSuccess](const LoginResult& result) {
                                           // Must come before PlatformDisplayName() is read below.
                                           // This provider has no name of its own to offer, so the
                                           // player id takes that place.
                                           SetPlatformDisplayName(result.PlayFabId);
                                           std::string shown = ExtractedName(result);
                                           const bool changed = shown.empty();
                                           if (changed) shown = PlatformDisplayName();
                                           onLoginSuccess(LoginSuccessData{result, shown, changed});
                                       }},
                                      onLoginError);
}

// The base check is called explicitly because this override replaces it. The methods below use
// gamesService without testing it, so they depend on this requirement being met.
void GooglePlayGamesLogin::Validate(Validation& check) const {
    BaseLogin::Validate(check);
    check.Require(static_cast<bool>(gamesService), "gamesService", "is required");
}

void GooglePlayGamesLogin::Activate() const {
    gamesService->Activate(true);
}

std::string GooglePlayGamesLogin::GetGooglePlayGamesName(const std::string& defaultName) const {
    std::string shown = gamesService->GetUserDisplayName();
    return shown.empty() ? defaultName : shown;
}

// A silent login tries the automatic sign-in and turns to the interactive one if that fails; any
// other login starts with the interactive one. Both routes meet in OnSignedIn, then go on to
// LoginWithCode.
void GooglePlayGamesLogin::Login(LoginSucceeded onLoginSuccess, Failed onLoginError, bool isSilent) {
    Activate();
    // Holds copies of both callbacks, and is itself copied into the Authenticate callback, so it
    // stays valid if the answer arrives after Login has returned.
    const auto interactive = [this, onLoginSuccess, onLoginError] {
        gamesService->ManuallyAuthenticate({this, [this, onLoginSuccess, onLoginError](SignInStatus status) {
                                                OnSignedIn(status, onLoginSuccess, onLoginError);
                                            }});
    };
    if (!isSilent) return interactive();
    // The automatic sign-in may fail over to the interactive one, which the games service may show even now.
    gamesService->Authenticate({this, [this, interactive, onLoginSuccess, onLoginError](SignInStatus status) {
                                    // A failed automatic attempt is not reported to the caller.
                                    // Only the outcome of the interactive attempt that follows
                                    // decides whether onLoginError is called for the sign-in.
                                    if (status != SignInStatus::Success) return interactive();
                                    OnSignedIn(status, onLoginSuccess, onLoginError);
                                }});
}

// The status is tested here although the automatic route passes on nothing but Success, because
// the interactive route hands over whatever status it received.
void GooglePlayGamesLogin::OnSignedIn(SignInStatus status, LoginSucceeded onLoginSuccess, Failed onLoginError) {
    if (status != SignInStatus::Success) {
        Nestrel::Log("[Authentication] Login Unsuccessful");
        return onLoginError(std::string(ErrorCodeAPI::AuthenticationFailed));
    }
    Nestrel::Log("[Authentication] Google Play Games is logged in successful!");
    // Being signed in to the games service is not yet a backend login. The backend gets the server
    // access code, so the login can continue only from this callback.
    gamesService->RequestServerSideAccess(true, {this, [this, onLoginSuccess, onLoginError](const std::string& code) {
                                                     Nestrel::Log("[Authentication] The server access code arrived");
                                                     LoginWithCode(code, onLoginSuccess, onLoginError);
                                                 }});
}

// Chooses between the stored name and the games service's name. The platform name is set in either
// case, even when the stored name is the one reported.
void GooglePlayGamesLogin::LoginWithCode(const std::string& code, LoginSucceeded onLoginSuccess, Failed onLoginError) {
    Client().LoginWithServerAuthCode(code, true, Authentication::GetInfoRequestParametersOnLogIn(),
                                     {this,
                                      [this, onLoginSuccess](const LoginResult& result) {
                                          const std::string extracted = ExtractedName(result);
                                          SetPlatformDisplayName(GetGooglePlayGamesName(extracted));
                                          // An extracted name equal to the player id means that no
                                          // name is stored. With id "A1B2" and games name "Mira",
                                          // the caller gets "Mira" and true; with no games name,
                                          // the default "A1B2" comes back with false. A stored
                                          // "Leo" is reported as "Leo" and false, while the
                                          // platform name becomes "Mira".
                                          if (extracted == result.PlayFabId) {
                                              return onLoginSuccess(LoginSuccessData{
                                                  result, PlatformDisplayName(), PlatformDisplayName() != extracted});
                                          }
                                          onLoginSuccess(LoginSuccessData{result, extracted, false});
                                      }},
                                     onLoginError);
}

// Follows the same steps as an interactive login, but ends in a link request and reports failures
// as LinkErrorData. There is no silent variant, so the player may be shown a sign-in.
void GooglePlayGamesLogin::Link(LinkSucceeded onLinkSuccess, LinkFailed onLinkError, bool forceLink) {
    Activate();
    gamesService->ManuallyAuthenticate(
        {this, [this, onLinkSuccess, onLinkError, forceLink](SignInStatus status) {
             if (status != SignInStatus::Success) {
                 Nestrel::Log("[Authentication] Login Unsuccessful");
                 return onLinkError(LinkErrorData{std::string(ErrorCodeAPI::AuthenticationFailed), false});
             }
             Nestrel::Log("[Authentication] Google Play Games is logged in successful!");
             gamesService->RequestServerSideAccess(true,
                                                   {this, [=, this](const std::string& code) {
                                                        Nestrel::Log("[Authentication] The server access code arrived");
                                                        LinkWithPlayFab(code, onLinkSuccess, onLinkError, forceLink);
                                                    }});
         }});
}

// Expects a server access code obtained through Link. The link answer carries no profile, so the
// names are compared through playFabPlayerData, which has to hold the current player's data by
// then.
void GooglePlayGamesLogin::LinkWithPlayFab(const std::string& code, LinkSucceeded onLinkSuccess, LinkFailed onLinkError,
                                           bool forceLink) {
    Client().LinkServerAuthCode(
        code, forceLink,
        {this,
         [this, onLinkSuccess] {
             PlayFabPlayerData& player = *playFabPlayerData;
             SetPlatformDisplayName(GetGooglePlayGamesName(player.DisplayName()));
             // Same rule as in LoginWithCode: a display name equal to the player id counts as no
             // name, and the games service's name is offered in its place. An existing name is
             // kept and reported with false.
             if (player.DisplayName() == player.PlayerId()) {
                 return onLinkSuccess({PlatformDisplayName(), PlatformDisplayName() != player.DisplayName()});
             }
             onLinkSuccess({player.DisplayName(), false});
         }},
        {this, [onLinkError](const std::string& error) { onLinkError(LinkErrorData::From(error)); }});
}

// Only the backend is asked to drop the link. The games service is not signed out, and
// platformDisplayName keeps its last value.
void GooglePlayGamesLogin::Unlink(Delegate<> onUnlinkSuccess, Failed onUnlinkError) {
    Client().UnlinkServerAuthCode(onUnlinkSuccess, onUnlinkError);
}

std::string AppleLogin::UserId() const {
    return Preferences::GetString(std::string(UserIdKey));
}

void AppleLogin::SetUserId(const std::string& userId) {
    Preferences::SetString(std::string(UserIdKey), userId);
}

// The token goes through Credentials while the user id goes through Preferences, so clearing one
// store does not clear the other.
std::string AppleLogin::IdentityToken() const {
    return Credentials::Get(std::string(TokenKey));
}

void AppleLogin::SetIdentityToken(const std::string& token) {
    Credentials::Set(std::string(TokenKey), token);
}

std::string AppleLogin::RandomNonce(int length) {
    // Also keeps a negative length from turning into a huge unsigned byte count in the cast below.
    // The length counts bytes, not characters: 32 bytes become 44 characters of padded Base64.
    if (length <= 0) return {};
    return Base64::Encode(SecureRandom::Bytes(static_cast<std::size_t>(length)));
}

// Reads the stored identity token at the moment of the call, so SetIdentityToken has to run first.
void AppleLogin::LinkWithPlayFab(LinkSucceeded onLinkSuccess, LinkFailed onLinkError, bool forceLink) {
    Client().LinkApple(
        IdentityToken(), forceLink,
        {this,
         [this, onLinkSuccess] {
             PlayFabPlayerData& player = *playFabPlayerData;
             // A platform name that is already known is kept, since it may be the only one that
             // differs from the player id. If it is empty and the player's name is "A1B2", the
             // same as the id, the caller gets "A1B2" and false; a known "Mira" would give "Mira"
             // and true.
             if (PlatformDisplayName().empty()) SetPlatformDisplayName(player.DisplayName());
             if (player.DisplayName() == player.PlayerId()) {
                 return onLinkSuccess({PlatformDisplayName(), PlatformDisplayName() != player.DisplayName()});
             }
             onLinkSuccess({player.DisplayName(), false});
         }},
        {this, [onLinkError](const std::string& error) { onLinkError(LinkErrorData::From(error)); }});
}

// The stored user id and identity token are left in place; only the backend link is removed.
void AppleLogin::Unlink(Delegate<> onUnlinkSuccess, Failed onUnlinkError) {
    Client().UnlinkApple(onUnlinkSuccess, onUnlinkError);
}

void FacebookLogin::Link(const std::string& token, LinkSucceeded onLinkSuccess, LinkFailed onLinkError,
                         bool forceLink) {
    Client().LinkFacebookAccount(
        token, forceLink,
        {this,
         [this, onLinkSuccess] {
             // The name would come from the social network, which this build does not reach, so this reports nothing.
             GetFacebookName({this,
                              [this, onLinkSuccess](const std::string& shown) {
                                  SetPlatformDisplayName(shown);
                                  onLinkSuccess({shown, shown != playFabPlayerData->DisplayName()});
                              }},
                             playFabPlayerData->DisplayName());
         }},
        {this, [onLinkError](const std::string& error) { onLinkError(LinkErrorData::From(error)); }});
}

void FacebookLogin::Unlink(Delegate<> onUnlinkSuccess, Failed onUnlinkError) {
    Client().UnlinkFacebookAccount(onUnlinkSuccess, onUnlinkError);
}

} // namespace Velmora::inline Backend
