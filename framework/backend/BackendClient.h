#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Content/Asset.h"
#include "engine/Core/Signal.h"
#include "framework/Namespaces.h"

// What the services ask of the hosted game backend. Every call answers on the main thread, in a later frame, with
// exactly one of its two callbacks; a failure carries the backend's message.
namespace Velmora::inline Backend {

/// The backend's numbers of the identity providers that this game uses.
namespace LoginProvider {
inline constexpr int None = 0;
inline constexpr int CustomId = 2;
inline constexpr int Facebook = 9;
inline constexpr int Apple = 19;
inline constexpr int GamesService = 21;

/// The backend's own name of the number, for logs.
std::string NameOf(int provider);
} // namespace LoginProvider

struct EntityKey {
    std::string Type;
    std::string Id;
};

struct LinkedAccount {
    std::optional<int> Platform;
    std::string PlatformUserId;
};

struct PlayerLocation {
    std::optional<std::string> CountryCode; ///< Two capital letters.
};

/// What a profile is asked to show.
struct ProfileConstraints {
    bool ShowLinkedAccounts = false;
    bool ShowLocations = false;
    bool ShowCreated = false;
    bool ShowDisplayName = false;
};

struct PlayerProfile {
    std::string PlayerId;
    std::string DisplayName; ///< Empty when the account has none.
    std::optional<std::vector<LinkedAccount>> LinkedAccounts;
    std::optional<std::vector<PlayerLocation>> Locations;
    std::int64_t Created = 0; ///< Unix seconds.
};

struct UserDataRecord {
    std::string Value;
    std::string Permission; ///< "Public" or "Private".
};

using UserData = std::map<std::string, UserDataRecord>;
using TitleData = std::map<std::string, std::string>;

/// What a login asks to be sent along with its result.
struct InfoRequest {
    bool GetUserAccountInfo = false;
    bool GetUserData = false;
    bool GetUserReadOnlyData = false;
    bool GetUserInventory = false;
    bool GetUserVirtualCurrency = false;
    bool GetPlayerProfile = false;
    ProfileConstraints Constraints;
};

struct CombinedInfo {
    std::optional<PlayerProfile> Profile;
    std::optional<UserData> Data;
    std::optional<UserData> ReadOnlyData;
};

struct LoginResult {
    std::string PlayFabId;
    EntityKey EntityToken;
    bool NewlyCreated = false;
    std::optional<CombinedInfo> InfoResultPayload;
};

/// One change of the user data: values to set, keys to remove, and the permission of the values when given.
struct UserDataUpdate {
    std::map<std::string, std::string> Data;
    std::vector<std::string> KeysToRemove;
    std::optional<std::string> Permission;
};

/// The client of the hosted game backend. It holds the session of the last login.
class BackendClient : public Asset {
public:
    using Failure = Delegate<const std::string&>;
    using LoginAnswer = Delegate<const LoginResult&>;

    /// Named in every login.
    const std::string& TitleId() const { return titleId; }

    virtual void LoginWithAndroidDeviceId(const std::string& deviceId, bool createAccount, const InfoRequest& info,
                                          LoginAnswer onSuccess, Failure onError) = 0;
    virtual void LoginWithServerAuthCode(const std::string& serverAuthCode, bool createAccount, const InfoRequest& info,
                                         LoginAnswer onSuccess, Failure onError) = 0;
    virtual bool IsClientLoggedIn() const = 0;
    virtual void ForgetAllCredentials() = 0;

    virtual void UpdateUserData(const UserDataUpdate& update, Delegate<> onSuccess, Failure onError) = 0;
    virtual void GetUserData(const std::string& playerId, const std::vector<std::string>& keys,
                             Delegate<const UserData&> onSuccess, Failure onError) = 0;

    /// Answers the text as it was stored.
    virtual void UpdateUserTitleDisplayName(const std::string& displayName, Delegate<const std::string&> onSuccess,
                                            Failure onError) = 0;
    virtual void GetPlayerProfile(const std::string& playerId, const ProfileConstraints& constraints,
                                  Delegate<const PlayerProfile&> onSuccess, Failure onError) = 0;

    virtual void LinkServerAuthCode(const std::string& serverAuthCode, bool forceLink, Delegate<> onSuccess,
                                    Failure onError) = 0;
    virtual void UnlinkServerAuthCode(Delegate<> onSuccess, Failure onError) = 0;
    virtual void LinkApple(const std::string& identityToken, bool forceLink, Delegate<> onSuccess, Failure onError) = 0;
    virtual void UnlinkApple(Delegate<> onSuccess, Failure onError) = 0;
    virtual void LinkFacebookAccount(const std::string& accessToken, bool forceLink, Delegate<> onSuccess,
                                     Failure onError) = 0;
    virtual void UnlinkFacebookAccount(Delegate<> onSuccess, Failure onError) = 0;

    /// All keys.
    virtual void GetTitleData(Delegate<const TitleData&> onSuccess, Failure onError) = 0;

protected:
    std::string titleId;

private:
    DESCRIBED(BackendClient);
};

/// How a sign-in to the platform's games service ended.
enum class SignInStatus { Success, InternalError, Canceled };

/// The platform's games service: who the player is there, and a one-time code that proves it to the backend.
class GamesService : public Asset {
public:
    virtual void Activate(bool debugLog) = 0;

    /// Without asking the player.
    virtual void Authenticate(Delegate<SignInStatus> onDone) = 0;
    virtual void ManuallyAuthenticate(Delegate<SignInStatus> onDone) = 0;

    /// The code is a secret: nobody logs it.
    virtual void RequestServerSideAccess(bool forceRefreshToken, Delegate<const std::string&> onCode) = 0;

    /// Possibly empty.
    virtual std::string GetUserDisplayName() const = 0;

private:
    DESCRIBED(GamesService);
};

} // namespace Velmora::inline Backend
