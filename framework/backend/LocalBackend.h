#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/Platform/SharedFolder.h"
#include "framework/backend/BackendClient.h"

namespace Velmora::inline Backend {

/// Stands in for the games service: the player is signed in as the local account of the setting, or not at all.
class LocalGamesService : public GamesService {
public:
    void Activate(bool debugLog) override { verbose = debugLog; }
    void Authenticate(Delegate<SignInStatus> onDone) override { SignIn(std::move(onDone)); }
    void ManuallyAuthenticate(Delegate<SignInStatus> onDone) override { SignIn(std::move(onDone)); }
    void RequestServerSideAccess(bool forceRefreshToken, Delegate<const std::string&> onCode) override;
    std::string GetUserDisplayName() const override { return displayName; }

    /// The account whose code it is, once; nothing for a code it never gave or that has been used.
    std::optional<std::string> Redeem(const std::string& serverAuthCode);

    const std::string& Account() const { return account; }
    void SetAccount(std::string name, std::string shownName = {});

private:
    DESCRIBED(LocalGamesService);

    void SignIn(Delegate<SignInStatus> onDone);

    std::string account;     ///< Empty: nobody is signed in on this device.
    std::string displayName; ///< The player's name there; may be empty.

    bool verbose = false;
    std::map<std::string, std::string> codes; ///< Given out and not yet used.
};

/// Stands in for the hosted backend. It keeps its accounts in a folder, so that installs that share the folder are
/// devices on one cloud. It answers a frame or more after each call, and checks the session of every call that needs
/// a login. Tests can make any call fail or answer late, by the name of its method.
class LocalBackend : public BackendClient {
public:
    /// Each call of that name fails with the message, `times` times, or always when `times` is negative.
    void FailCall(const std::string& call, const std::string& message, int times = -1);

    /// Each call of that name answers this many frames later.
    void DelayCall(const std::string& call, int frames);
    void ClearFaults();

    /// The folder it keeps its accounts in.
    const SharedFolder& Folder() const;

    void LoginWithAndroidDeviceId(const std::string& deviceId, bool createAccount, const InfoRequest& info,
                                  LoginAnswer onSuccess, Failure onError) override;
    void LoginWithServerAuthCode(const std::string& serverAuthCode, bool createAccount, const InfoRequest& info,
                                 LoginAnswer onSuccess, Failure onError) override;
    bool IsClientLoggedIn() const override { return !sessionTicket.empty(); }
    void ForgetAllCredentials() override;

    void UpdateUserData(const UserDataUpdate& update, Delegate<> onSuccess, Failure onError) override;
    void GetUserData(const std::string& playerId, const std::vector<std::string>& keys,
                     Delegate<const UserData&> onSuccess, Failure onError) override;
    void UpdateUserTitleDisplayName(const std::string& displayName, Delegate<const std::string&> onSuccess,
                                    Failure onError) override;
    void GetPlayerProfile(const std::string& playerId, const ProfileConstraints& constraints,
                          Delegate<const PlayerProfile&> onSuccess, Failure onError) override;

    void LinkServerAuthCode(const std::string& serverAuthCode, bool forceLink, Delegate<> onSuccess,
                            Failure onError) override;
    void UnlinkServerAuthCode(Delegate<> onSuccess, Failure onError) override;
    void LinkApple(const std::string& identityToken, bool forceLink, Delegate<> onSuccess, Failure onError) override;
    void UnlinkApple(Delegate<> onSuccess, Failure onError) override;
    void LinkFacebookAccount(const std::string& accessToken, bool forceLink, Delegate<> onSuccess,
                             Failure onError) override;
    void UnlinkFacebookAccount(Delegate<> onSuccess, Failure onError) override;

    void GetTitleData(Delegate<const TitleData&> onSuccess, Failure onError) override;

    /// The text of one title-data key, which only the title's own tools would set.
    void SetTitleData(const std::string& key, const std::string& value);

    /// The country that the next logins come from, added to the account's locations; empty when unknown.
    void SetLocation(std::string country) { location = std::move(country); }

    void OnAssetLoaded() override;

private:
    DESCRIBED(LocalBackend);

    struct Fault {
        std::string message;
        int times = 0;
        int frames = 0;
    };

    /// `work` runs when the answer is due, and throws `BackendError` for a refusal.
    void Answer(const std::string& call, std::function<void()> work, Failure onError);

    /// The player of the session, or a refusal.
    std::string SessionPlayer() const;
    void Login(const std::string& identity, bool createAccount, const InfoRequest& info, const LoginAnswer& onSuccess);
    void Link(int provider, const std::string& identity, bool forceLink) const;
    void Unlink(int provider) const;
    void AnswerUnlink(const std::string& call, int provider, Delegate<> onSuccess, Failure onError);

    struct Account;
    Account ReadAccount(const std::string& player) const;
    void WriteAccount(const Account& account) const;

    Ref<LocalGamesService> gamesService;
    int answerFrames = 1;                 ///< How many frames later a call answers, at least one.
    std::int64_t maxValueBytes = 1 << 20; ///< The longest value that one user-data key takes.
    std::string location;                 ///< The country that logins come from; empty when unknown.

    std::string sessionTicket; ///< A secret: never logged.
    std::map<std::string, Fault> faults;
    mutable std::optional<SharedFolder> folder;
};

} // namespace Velmora::inline Backend
