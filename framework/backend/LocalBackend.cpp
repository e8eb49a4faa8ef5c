/*
 * Plays a game backend on the device, with accounts, logins, sessions and title data kept as
 * records in a folder. Calls that take callbacks go through Answer, which waits some frames, runs
 * the call's work inside a folder transaction and turns a thrown error into the failure callback.
 * A login stores a session record and holds its ticket; later work finds the player through
 * SessionPlayer, reads the account, changes that copy and writes it back whole. LocalGamesService
 * hands out the one-time codes that the code-based logins and links redeem.
 */
#include "framework/backend/LocalBackend.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/Core/Runtime.h"
#include "engine/Core/Time.h"
#include "engine/Network/Json.h"
#include "engine/Platform/Credentials.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Routine.h"
#include "framework/backend/PlayFabHelper.h"

namespace Velmora::inline Backend {

namespace {

/// A call that the backend refuses, with the message that the caller is given.
class BackendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The kinds of record in the folder. An account is stored by player id, an identity record leads
// from a login to a player id, a session record leads from a ticket to a player id, and the title
// kind has one record, "data".
constexpr std::string_view AccountKind = "accounts";
constexpr std::string_view IdentityKind = "identities";
constexpr std::string_view SessionKind = "sessions";
constexpr std::string_view TitleKind = "title";
// This one is no record kind: it names the ticket in the device's Credentials, where the next
// sitting finds it.
constexpr std::string_view SessionKey = "backend_session";

// The provider in front keeps equal names at two providers apart: provider 1 with "bob" gives
// "1:bob". Login splits the name again at the first colon, so the identity itself may contain
// colons.
std::string IdentityName(int provider, const std::string& identity) {
    return fmt::format("{}:{}", provider, identity);
}

// A missing member and one that is not text both read as empty. The shared static gives the
// returned reference something to refer to in that case; otherwise it points into the given json
// and lives no longer than that.
const std::string& TextOf(const Json& json, std::string_view member) {
    static const std::string none;
    const Json* found = json.Find(member);
    const std::string* text = found ? found->TryGet<std::string>() : nullptr;
    return text ? *text : none;
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
// With frames at 0 or below it answers without waiting.
Routine IEAnswerLater(int frames, std::function<void()> answer) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    answer();
}

} // namespace

// The whole stored state of one player. Its links must agree with the identity records: each link
// here has a record that leads back to this id, and Login, Link and Unlink change both sides.
struct LocalBackend::Account {
    std::string id;
    std::string entity;
    std::int64_t created = 0;
    std::string displayName;
    std::map<int, std::string> links; ///< Provider to the identity there.
    std::vector<std::string> locations;
    UserData data;

    // The member names must match those that FromJson looks up, or a value is lost on the next
    // read and write. JSON member names are text, so provider 3 is stored under "3".
    Json ToJson() const {
        Json::Members linked;
        for (const auto& [provider, identity] : links) linked[std::to_string(provider)] = identity;
        Json::Items places(locations.begin(), locations.end());
        Json::Members values;
        for (const auto& [key, record] : data) {
            values[key] = Json::Members{{"value", record.Value}, {"permission", record.Permission}};
        }
        return Json::Members{
            {"id", id},        {"entity", entity},    {"created", created}, {"displayName", displayName},
            {"links", linked}, {"locations", places}, {"data", values}};
    }

    // Reads leniently: a member that is absent or of the wrong type leaves its default, such as 0
    // for the creation time, and list entries that are not text are skipped.
    static Account FromJson(const Json& json) {
        Account account{
            .id = TextOf(json, "id"), .entity = TextOf(json, "entity"), .displayName = TextOf(json, "displayName")};
        if (const Json* created = json.Find("created"); created && created->TryGet<std::int64_t>()) {
            account.created = *created->TryGet<std::int64_t>();
        }
        if (const Json* linked = json.Find("links"); linked && linked->TryGet<Json::Members>()) {
            for (const auto& [provider, identity] : *linked->TryGet<Json::Members>()) {
                if (const auto* text = identity.TryGet<std::string>()) account.links[std::stoi(provider)] = *text;
            }
        }
        if (const Json* places = json.Find("locations"); places && places->TryGet<Json::Items>()) {
            for (const Json& place : *places->TryGet<Json::Items>()) {
                if (const auto* text = place.TryGet<std::string>()) account.locations.push_back(*text);
            }
        }
        if (const Json* values = json.Find("data"); values && values->TryGet<Json::Members>()) {
            for (const auto& [key, record] : *values->TryGet<Json::Members>()) {
                account.data[key] = {TextOf(record, "value"), TextOf(record, "permission")};
            }
        }
        return account;
    }
};

std::string LoginProvider::NameOf(int provider) {
    switch (provider) {
    case None: return "Unknown";
    case CustomId: return "Custom";
    case Facebook: return "Facebook";
    case Apple: return "Apple";
    case GamesService: return "GooglePlayGames";
    // A provider without a name here shows as its number, so it can still be told apart.
    default: return std::to_string(provider);
    }
}

ENGINE_TYPE(BackendClient, Asset) {
    FIELD(titleId);
}

ENGINE_TYPE(GamesService, Asset) {}

ENGINE_TYPE(LocalGamesService, GamesService) {
    FIELD(account);
    FIELD(displayName);
}

// Only the settings are described. The ticket, the faults and the opened folder are state of the
// running game, which OnAssetLoaded starts afresh.
ENGINE_TYPE(LocalBackend, BackendClient) {
    FIELD(gamesService);
    FIELD(answerFrames);
    FIELD(maxValueBytes);
    FIELD(location);
}

// Codes already handed out still belong to the earlier account, because each was stored with the
// account's name. Leaving out the shown name clears the old one.
void LocalGamesService::SetAccount(std::string name, std::string shownName) {
    account = std::move(name);
    displayName = std::move(shownName);
}

void LocalGamesService::SignIn(Delegate<SignInStatus> onDone) {
    // The outcome is settled at the time of the call, so a SetAccount before the answer arrives
    // does not change it.
    const SignInStatus status = account.empty() ? SignInStatus::Canceled : SignInStatus::Success;
    StartDetachedRoutine(IEAnswerLater(1, [onDone = std::move(onDone), status] { onDone(status); }));
}

// An empty code tells the caller that nobody is signed in. A real one is recorded before the
// answer is sent, so Redeem already knows it when the caller receives it.
void LocalGamesService::RequestServerSideAccess(bool /*forceRefreshToken*/, Delegate<const std::string&> onCode) {
    std::string code = account.empty() ? std::string() : SecureRandom::HexToken(16);
    if (!code.empty()) codes[code] = account;
    StartDetachedRoutine(IEAnswerLater(1, [onCode, code] { onCode(code); }));
}

std::optional<std::string> LocalGamesService::Redeem(const std::string& serverAuthCode) {
    const auto found = codes.find(serverAuthCode);
    if (found == codes.end()) return std::nullopt;
    // The name is copied out first, since erasing the entry destroys it. With the entry gone, a
    // second use of the same code finds nothing.
    std::string owner = found->second;
    codes.erase(found);
    return owner;
}

void LocalBackend::OnAssetLoaded() {
    BackendClient::OnAssetLoaded();
    // Dropping the opened folder makes the next Folder call read the runtime settings again.
    faults.clear();
    folder.reset();
    // A session is not taken into a new sitting: the last one's is ended, so that none is left behind.
    sessionTicket = Credentials::Get(std::string(SessionKey));
    if (sessionTicket.empty()) return;
    try {
        Folder().Delete(SessionKind, sessionTicket);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // It ends anyway once it is forgotten here.
    }
    sessionTicket.clear();
    Credentials::Delete(std::string(SessionKey));
}

// Opens the folder on first use and keeps it until the asset is loaded again. An explicit backend
// folder wins; otherwise a data folder "save" gives "save/backend". With neither it throws, which
// Answer passes on as a failure, while a direct caller gets the exception itself.
const SharedFolder& LocalBackend::Folder() const {
    if (!folder) {
        const RuntimeSettings& settings = Runtime::Settings();
        std::filesystem::path root = settings.backendFolder;
        if (root.empty() && !settings.dataFolder.empty()) root = settings.dataFolder / "backend";
        if (root.empty()) throw BackendError("The backend has no folder to keep accounts in");
        folder.emplace(root);
    }
    return *folder;
}

// Sets the message and the count but leaves the frames alone, so a delay set for the same call
// still holds. A count of 2 refuses the next two calls and lets the third through.
void LocalBackend::FailCall(const std::string& call, const std::string& message, int times) {
    Fault& fault = faults[call];
    fault.message = message;
    fault.times = times;
}

void LocalBackend::DelayCall(const std::string& call, int frames) {
    // The entry may be new, with an empty message; Answer does not refuse on such an entry, it
    // only waits longer.
    faults[call].frames = frames;
}

// Calls already waiting are not affected, since Answer took their refusal and delay when they were
// made.
void LocalBackend::ClearFaults() {
    faults.clear();
}

// Faults are looked up when the call is made, but the work runs when the answer is due and so sees
// the session and the records as they are then. The work must call the success callback itself.
void LocalBackend::Answer(const std::string& call, std::function<void()> work, Failure onError) {
    int frames = std::max(answerFrames, 1);
    std::optional<std::string> refusal;
    if (const auto found = faults.find(call); found != faults.end()) {
        Fault& fault = found->second;
        // The longest wait counts, not the sum: with answerFrames at 2 and a delay of 5, the
        // answer comes after 5 frames.
        frames = std::max(frames, fault.frames);
        if (fault.times != 0 && !fault.message.empty()) {
            refusal = fault.message;
            // A negative count is never lowered, so it refuses without end; a positive one stops
            // at 0.
            if (fault.times > 0) --fault.times;
        }
    }
    StartDetachedRoutine(IEAnswerLater(frames, [this, refusal, work = std::move(work), onError = std::move(onError)] {
        // A planned refusal comes before any work, so nothing is stored and no server auth code is
        // used up.
        if (refusal) return onError(*refusal);
        std::string failure;
        try {
            // The transaction spans the whole of the work, so its reads and writes belong
            // together. The success callback is called from within the work and therefore also
            // runs inside it.
            const SharedFolder::Transaction transaction(Folder());
            work();
            return;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // Called after the try block, when the transaction object is gone. The message was copied
        // because the exception does not outlive its handler.
        onError(failure);
    }));
}

LocalBackend::Account LocalBackend::ReadAccount(const std::string& player) const {
    const std::optional<std::string> text = Folder().Read(AccountKind, player);
    if (!text) throw BackendError("AccountNotFound: the account does not exist");
    return Account::FromJson(Json::Parse(*text));
}

void LocalBackend::WriteAccount(const Account& account) const {
    Folder().Write(AccountKind, account.id, account.ToJson().ToString());
}

// Holding a ticket is not enough: the folder can be shared, so the session record or the account
// may have been removed since the login. Both are looked up again for each call.
std::string LocalBackend::SessionPlayer() const {
    if (sessionTicket.empty()) throw BackendError("NotAuthenticated: log in first");
    const std::optional<std::string> player = Folder().Read(SessionKind, sessionTicket);
    if (!player || !Folder().Read(AccountKind, *player)) {
        throw BackendError("NotAuthenticated: the session has ended; log in again");
    }
    return *player;
}

// Finds or creates the account behind an identity such as "1:bob", then opens a new session for
// it. It must run as work of Answer, which supplies the transaction and catches the refusals.
void LocalBackend::Login(const std::string& identity, bool createAccount, const InfoRequest& info,
                         const LoginAnswer& onSuccess) {
    const std::optional<std::string> owner = Folder().Read(IdentityKind, identity);
    Account account;
    bool created = false;
    if (owner) {
        account = ReadAccount(*owner);
    } else {
        if (!createAccount) throw BackendError("AccountNotFound: no account goes by that login");
        account.id = fmt::format("{}", SecureRandom::HexToken(8));
        // std::toupper is defined only for values of unsigned char and EOF, hence the cast before
        // the call.
        for (char& letter : account.id) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        account.entity = SecureRandom::HexToken(8);
        account.created = static_cast<std::int64_t>(Time::DeviceUtc());
        const auto separator = identity.find(':');
        // Splits at the first colon: "1:a:b" becomes provider 1 with identity "a:b".
        account.links[std::stoi(identity.substr(0, separator))] = identity.substr(separator + 1);
        Folder().Write(IdentityKind, identity, account.id);
        created = true;
    }
    // Each country is listed once, in the order in which it was first seen.
    if (!location.empty() &&
        std::find(account.locations.begin(), account.locations.end(), location) == account.locations.end()) {
        account.locations.push_back(location);
    }
    WriteAccount(account);

    // The old session has to be removed before the ticket is overwritten, as the ticket is the
    // only key to its record.
    if (!sessionTicket.empty()) Folder().Delete(SessionKind, sessionTicket);
    sessionTicket = SecureRandom::HexToken(24);
    Folder().Write(SessionKind, sessionTicket, account.id);
    // Kept outside the folder so that OnAssetLoaded can end this session in the next sitting.
    Credentials::Set(std::string(SessionKey), sessionTicket);

    LoginResult result{.PlayFabId = account.id,
                       .EntityToken = {"title_player_account", account.entity},
                       .NewlyCreated = created,
                       .InfoResultPayload = CombinedInfo{}};
    CombinedInfo& payload = *result.InfoResultPayload;
    // Parts that were not asked for stay unset. The lists are created before they are filled, so
    // an account without locations gives an empty list, which differs from one that was not
    // requested. GetPlayerProfile fills a profile in the same way, so change both together.
    if (info.GetPlayerProfile) {
        PlayerProfile profile{.PlayerId = account.id};
        const ProfileConstraints& shown = info.Constraints;
        if (shown.ShowDisplayName) profile.DisplayName = account.displayName;
        if (shown.ShowCreated) profile.Created = account.created;
        if (shown.ShowLinkedAccounts) {
            profile.LinkedAccounts.emplace();
            for (const auto& [provider, id] : account.links) profile.LinkedAccounts->push_back({provider, id});
        }
        if (shown.ShowLocations) {
            profile.Locations.emplace();
            for (const std::string& country : account.locations) profile.Locations->push_back({country});
        }
        payload.Profile = profile;
    }
    if (info.GetUserData) payload.Data = account.data;
    // No read-only data is stored for an account, so a request for it gets an empty set.
    if (info.GetUserReadOnlyData) payload.ReadOnlyData = UserData{};
    onSuccess(result);
}

void LocalBackend::LoginWithAndroidDeviceId(const std::string& deviceId, bool createAccount, const InfoRequest& info,
                                            LoginAnswer onSuccess, Failure onError) {
    // The lambda copies its arguments because the caller's references may be gone by the time the
    // answer is due.
    Answer(
        "LoginWithAndroidDeviceId",
        [this, deviceId, createAccount, info, onSuccess] {
            if (deviceId.empty()) throw BackendError("InvalidParams: a device id is needed");
            // Device ids are filed under CustomId, so such a login appears as "Custom" in
            // LoginProvider::NameOf.
            Login(IdentityName(LoginProvider::CustomId, deviceId), createAccount, info, onSuccess);
        },
        onError);
}

void LocalBackend::LoginWithServerAuthCode(const std::string& serverAuthCode, bool createAccount,
                                           const InfoRequest& info, LoginAnswer onSuccess, Failure onError) {
    Answer(
        "LoginWithServerAuthCode",
        [this, serverAuthCode, createAccount, info, onSuccess] {
            // Redeeming uses the code up even if the login then fails. After AccountNotFound,
            // another try with createAccount set needs a fresh code. Without a games service every
            // code is refused.
            const std::optional<std::string> owner = gamesService ? gamesService->Redeem(serverAuthCode) : std::nullopt;
            if (!owner) throw BackendError("InvalidGoogleToken: the server auth code is not valid");
            Login(IdentityName(LoginProvider::GamesService, *owner), createAccount, info, onSuccess);
        },
        onError);
}

// Does not go through Answer, so planned faults and delays have no effect on it. Calls still
// waiting find no ticket when their work runs, and those that need a session are refused.
void LocalBackend::ForgetAllCredentials() {
    if (sessionTicket.empty()) return;
    Guarded(nullptr, [this] { Folder().Delete(SessionKind, sessionTicket); });
    sessionTicket.clear();
    Credentials::Delete(std::string(SessionKey));
}

void LocalBackend::UpdateUserData(const UserDataUpdate& update, Delegate<> onSuccess, Failure onError) {
    Answer(
        "UpdateUserData",
        [this, update, onSuccess] {
            Account account = ReadAccount(SessionPlayer());
            for (const auto& [key, value] : update.Data) {
                if (key.empty()) throw BackendError("InvalidParams: a key is empty");
                // The size is unsigned and the limit signed; cmp_greater compares them by value. A
                // value of exactly maxValueBytes is accepted.
                if (std::cmp_greater(value.size(), maxValueBytes)) {
                    throw BackendError(fmt::format("DataLengthExceedsLimit: the value of {} is too long", key));
                }
            }
            // Starts only once every key has passed. The changes are made to a copy that is stored
            // at the end, so a refusal above leaves the stored account as it was.
            for (const auto& [key, value] : update.Data) {
                UserDataRecord& record = account.data[key];
                record.Value = value;
                if (update.Permission) {
                    record.Permission = *update.Permission;
                } else if (record.Permission.empty()) {
                    record.Permission = "Private";
                }
            }
            // Removal comes last, so a key that is both set and removed in one update ends up
            // removed.
            for (const std::string& key : update.KeysToRemove) account.data.erase(key);
            WriteAccount(account);
            onSuccess();
        },
        onError);
}

void LocalBackend::GetUserData(const std::string& playerId, const std::vector<std::string>& keys,
                               Delegate<const UserData&> onSuccess, Failure onError) {
    Answer(
        "GetUserData",
        [this, playerId, keys, onSuccess] {
            // The caller needs a session even to read another player's data. An empty playerId
            // means the caller.
            const std::string self = SessionPlayer();
            const Account account = ReadAccount(playerId.empty() ? self : playerId);
            UserData found;
            for (const auto& [key, record] : account.data) {
                // An empty key list asks for everything. Keys that do not exist, or that the
                // caller may not see, are left out of the answer without an error.
                const bool asked = keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end();
                // Another player's private values stay private.
                if (asked && (account.id == self || record.Permission == "Public")) found[key] = record;
            }
            onSuccess(found);
        },
        onError);
}

void LocalBackend::UpdateUserTitleDisplayName(const std::string& displayName, Delegate<const std::string&> onSuccess,
                                              Failure onError) {
    Answer(
        "UpdateUserTitleDisplayName",
        [this, displayName, onSuccess] {
            const std::size_t length = PlayFabHelper::Utf16Length(displayName);
            // The limits apply to the length that Utf16Length gives, not to bytes: 3 and 25 pass,
            // 2 and 26 are refused.
            if (length < 3 || length > 25) {
                throw BackendError("InvalidParams: a display name has 3 to 25 characters");
            }
            Account account = ReadAccount(SessionPlayer());
            account.displayName = displayName;
            WriteAccount(account);
            onSuccess(account.displayName);
        },
        onError);
}

void LocalBackend::GetPlayerProfile(const std::string& playerId, const ProfileConstraints& constraints,
                                    Delegate<const PlayerProfile&> onSuccess, Failure onError) {
    Answer(
        "GetPlayerProfile",
        [this, playerId, constraints, onSuccess] {
            const std::string self = SessionPlayer();
            const Account account = ReadAccount(playerId.empty() ? self : playerId);
            PlayerProfile profile{.PlayerId = account.id};
            if (constraints.ShowDisplayName) profile.DisplayName = account.displayName;
            if (constraints.ShowCreated) profile.Created = account.created;
            if (constraints.ShowLinkedAccounts) {
                profile.LinkedAccounts.emplace();
                for (const auto& [provider, id] : account.links) profile.LinkedAccounts->push_back({provider, id});
            }
            if (constraints.ShowLocations) {
                profile.Locations.emplace();
                for (const std::string& country : account.locations) profile.Locations->push_back({country});
            }
            onSuccess(profile);
        },
        onError);
}

// Ties a login to the session's player in both the identity record and the account. Linking the
// same identity again is accepted and changes nothing.
void LocalBackend::Link(int provider, const std::string& identity, bool forceLink) const {
    Account account = ReadAccount(SessionPlayer());
    // Not even forceLink replaces a different login of the same provider. The contains test comes
    // first because the subscript would add an empty link.
    if (account.links.contains(provider) && account.links[provider] != identity) {
        throw BackendError("AccountAlreadyLinked: this player has another login of that kind; unlink it first");
    }
    const std::string name = IdentityName(provider, identity);
    if (const std::optional<std::string> owner = Folder().Read(IdentityKind, name); owner && *owner != account.id) {
        if (!forceLink)
            throw BackendError("LinkedAccountAlreadyClaimed: that login is already linked to another player");
        // The former owner's account may no longer exist, and ReadAccount would throw for it. If
        // it does exist, its link must go, or two accounts would claim one login.
        if (Folder().Read(AccountKind, *owner)) {
            Account previous = ReadAccount(*owner);
            previous.links.erase(provider);
            WriteAccount(previous);
        }
    }
    account.links[provider] = identity;
    Folder().Write(IdentityKind, name, account.id);
    WriteAccount(account);
}

void LocalBackend::Unlink(int provider) const {
    Account account = ReadAccount(SessionPlayer());
    const auto found = account.links.find(provider);
    if (found == account.links.end()) throw BackendError("AccountNotLinked: no such login is linked to this player");
    // The record's name is built from the link, so it has to be deleted before the link is erased.
    // Afterwards a login with that identity finds no account.
    Folder().Delete(IdentityKind, IdentityName(provider, found->second));
    account.links.erase(found);
    WriteAccount(account);
}

void LocalBackend::LinkServerAuthCode(const std::string& serverAuthCode, bool forceLink, Delegate<> onSuccess,
                                      Failure onError) {
    Answer(
        "LinkServerAuthCode",
        [this, serverAuthCode, forceLink, onSuccess] {
            // The code is spent before Link can refuse, so trying again with forceLink needs a new
            // one.
            const std::optional<std::string> owner = gamesService ? gamesService->Redeem(serverAuthCode) : std::nullopt;
            if (!owner) throw BackendError("InvalidGoogleToken: the server auth code is not valid");
            Link(LoginProvider::GamesService, *owner, forceLink);
            onSuccess();
        },
        onError);
}

// The call name is passed in so that FailCall and DelayCall work by the name of the public method.
void LocalBackend::AnswerUnlink(const std::string& call, int provider, Delegate<> onSuccess, Failure onError) {
    Answer(
        call,
        [this, provider, onSuccess = std::move(onSuccess)] {
            Unlink(provider);
            onSuccess();
        },
        std::move(onError));
}

void LocalBackend::UnlinkServerAuthCode(Delegate<> onSuccess, Failure onError) {
    AnswerUnlink("UnlinkServerAuthCode", LoginProvider::GamesService, std::move(onSuccess), std::move(onError));
}

// Nobody here can vouch for a token of those two, so no login of theirs is taken on trust.
void LocalBackend::LinkApple(const std::string& /*identityToken*/, bool /*forceLink*/, Delegate<> /*onSuccess*/,
                             Failure onError) {
    // Even a certain refusal goes through Answer, so it arrives frames later like other failures
    // and a planned message can take its place.
    Answer(
        "LinkApple", [] { throw BackendError("NotAvailable: Apple logins cannot be checked by this backend"); },
        onError);
}

void LocalBackend::UnlinkApple(Delegate<> onSuccess, Failure onError) {
    // LinkApple never creates a link, so this answers AccountNotLinked unless the stored account
    // already holds one.
    AnswerUnlink("UnlinkApple", LoginProvider::Apple, std::move(onSuccess), std::move(onError));
}

void LocalBackend::LinkFacebookAccount(const std::string& /*accessToken*/, bool /*forceLink*/, Delegate<> /*onSuccess*/,
                                       Failure onError) {
    Answer(
        "LinkFacebookAccount",
        [] { throw BackendError("NotAvailable: Facebook logins cannot be checked by this backend"); }, onError);
}

void LocalBackend::UnlinkFacebookAccount(Delegate<> onSuccess, Failure onError) {
    AnswerUnlink("UnlinkFacebookAccount", LoginProvider::Facebook, std::move(onSuccess), std::move(onError));
}

void LocalBackend::GetTitleData(Delegate<const TitleData&> onSuccess, Failure onError) {
    Answer(
        "GetTitleData",
        [this, onSuccess] {
            // Called only for its refusal: title data belongs to no player, but reading it takes a
            // valid session.
            SessionPlayer();
            TitleData data;
            if (const std::optional<std::string> text = Folder().Read(TitleKind, "data")) {
                const Json json = Json::Parse(*text);
                if (const auto* members = json.TryGet<Json::Members>()) {
                    for (const auto& [key, value] : *members) {
                        // Entries that are not text are skipped, and a title without a data record
                        // gives an empty set rather than a failure.
                        if (const auto* entry = value.TryGet<std::string>()) data[key] = *entry;
                    }
                }
            }
            onSuccess(data);
        },
        onError);
}

// Acts at once and without a session. It is not run by Answer, so it opens its own transaction,
// and errors reach the caller as exceptions.
void LocalBackend::SetTitleData(const std::string& key, const std::string& value) {
    const SharedFolder::Transaction transaction(Folder());
    Json::Members data;
    if (const std::optional<std::string> text = Folder().Read(TitleKind, "data")) {
        if (const auto* members = Json::Parse(*text).TryGet<Json::Members>()) data = *members;
    }
    data[key] = value;
    Folder().Write(TitleKind, "data", Json(data).ToString());
}

} // namespace Velmora::inline Backend
