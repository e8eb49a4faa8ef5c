/*
 * Settles which save a player goes on with after a login, and carries the display name, country,
 * status and cloud copy of the save to and from the backend. A login result is first cut into
 * facts; a routine then weighs the local save against the cloud one, by time or by asking the
 * player, and finally completes the player's name record. Requests answer through callbacks, and
 * the routines wait for them on a shared flag, value or counter that the callbacks set. Where a
 * cloud save is to replace a local save file, the local progress is checked and, if need be,
 * copied aside first. A second, smaller type fetches and holds the title data.
 */
#include "framework/backend/PlayFabPlayerData.h"

#include <map>
#include <memory>

#include "engine/Reflection/Describe.h"
#include "framework/Core/Ticker.h"
#include "framework/DataStorage/DataStorage.h"
#include "framework/DataStorage/GameData.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/Events/BaseEvent.h"
#include "framework/Events/RequestEvents.h"
#include "framework/backend/PlayFabHelper.h"
#include "framework/backend/SaveLineage.h"

namespace Velmora::inline Backend {

namespace {

// A time that cannot be read counts as 0, so a cloud save without one loses against a local time
// of 0 or more: with 500 locally and 0 from the cloud, `local < remote` is false and the local
// save stays.
std::int64_t SaveTimeOf(const PersistentData& save) {
    try {
        return save.Get<std::int64_t>("save_time");
    } catch (const std::exception&) {
        return 0;
    }
}

// A value that does not read comes back as empty text, so callers have to treat an empty player id
// as "not known" rather than as an id to compare.
std::string TextIn(const PersistentData& save, const std::string& key) {
    try {
        return save.Get<std::string>(key);
    } catch (const std::exception&) {
        return {};
    }
}

/// Before another save takes the place of the local one, a local one whose progress the other does not hold is kept
/// in a file of its own and the player told where. The counter of writes that chose the other save says nothing of
/// progress. False when the local save could not be kept, and so must stay; the player is told that too.
bool KeepLocalSaveAside(const PersistentData& replacement, const std::string& keptTerm,
                        const std::string& notKeptTerm) {
    const PersistentData& local = GameData::Contents();
    // A run without a data folder has saved nothing that could be lost.
    if (local.begin() == local.end() || GameData::Storage().Path().empty()) return true;
    // Read before the attempt below because the success log and the failure log both name the
    // player.
    const std::string localId = TextIn(local, "player_id");
    try {
        // The comparison sits inside the try on purpose of the result: if it throws, it ends in
        // the same catch as a failed copy, so an undecided comparison leaves the local save in
        // place.
        if (SaveLineage::HoldsProgressOf(replacement, local)) return true;
        const std::filesystem::path aside = GameData::Storage().KeepCopyAside("replaced");
        Nestrel::LogErrorFormat("[ProcessLogin] the local save of player '{0}' is kept as {1}", localId,
                                aside.string());
        GameData::Storage().Tell({keptTerm, {aside.string()}});
        return true;
    } catch (const std::exception& failure) {
        Nestrel::LogErrorFormat("[ProcessLogin] the local save of player '{0}' cannot be kept aside: {1}", localId,
                                std::string(failure.what()));
        // No copy exists at this point, so the player is given the folder of the save instead of
        // the path of a kept file.
        GameData::Storage().Tell({notKeptTerm, {GameData::Storage().Path().parent_path().string()}});
        return false;
    }
}

// The ids choose only the wording of the message; whether a copy is kept depends on the progress.
// A local "A1" against a cloud "B2" tells of another player's save, while an empty local id is
// worded as an ordinary replacement.
bool KeepLocalSaveBeforeTheCloudSave(const PersistentData& cloud) {
    const std::string localId = TextIn(GameData::Contents(), "player_id");
    const bool otherPlayer = !localId.empty() && localId != TextIn(cloud, "player_id");
    return KeepLocalSaveAside(cloud, otherPlayer ? "SAVE_OF_ANOTHER_PLAYER_KEPT_0" : "SAVE_REPLACED_KEPT_0",
                              "SAVE_NOT_REPLACED_0");
}

/// The cloud save takes the place of the local one, unless the local one could not be kept first. The store takes a
/// copy of its own, so that the cloud save stays as it was downloaded. False when the local one stays.
bool PlayTheCloudSave(const PersistentData& cloud) {
    if (!KeepLocalSaveBeforeTheCloudSave(cloud)) return false;
    GameData::Override(PlayFabHelper::CopyOfSave(cloud));
    return true;
}

/// Set by a callback, which may come more than once, and awaited by a routine.
struct Answered {
    bool done = false;
};

} // namespace

ENGINE_ENUM(PlayerStatus, Unknown, Normal, Deactivate);
ENGINE_ENUM(SaveFileConflictDecision, None, UseLocal, UseLocalAndDeleteCloudSave, UseCloudSave, CancelLogin);

// The country table and the authentication are used without null checks, hence required. The event
// may be left out, and SwitchAccount tests for that.
ENGINE_TYPE(PlayFabPlayerData, PlayFabCommon) {
    FIELD(countryCode).Required();
    FIELD(authentication).Required();
    FIELD(accountSwitchedEvent);
}

ENGINE_TYPE(PlayFabGameData, PlayFabCommon) {
    FIELD(authentication).Required();
}

void PlayFabPlayerData::Validate(Validation& check) const {
    PlayFabCommon::Validate(check);
}

// Null has two causes: no country is set, or the table gives no entry for it. Callers have to test
// the result in both cases.
const CountryCodeData* PlayFabPlayerData::GetCountryCode() const {
    return country ? countryCode->Get(*country) : nullptr;
}

// Unlike Clear, this also drops the player id, and it leaves the country unset instead of UKN, so
// GetCountryCode gives null without a lookup.
void PlayFabPlayerData::OnAssetLoaded() {
    PlayFabCommon::OnAssetLoaded();
    playerId.clear();
    displayName.clear();
    country.reset();
    status = PlayerStatus::Unknown;
}

void PlayFabPlayerData::Initialize() {
    PlayFabCommon::Initialize();
    Clear();
}

// The player id must survive this call: the login routines that start right after it use the id as
// the fallback name and to request the profile. UKN and Unknown are the values that
// IESetPlayerInfo later treats as incomplete.
void PlayFabPlayerData::Clear() {
    displayName.clear();
    country = ECountryCode::UKN;
    cloudSave = nullptr;
    status = PlayerStatus::Unknown;
}

// Most requests here simply return on false, without calling either of their callbacks;
// UpdateCloudSave is the one that still answers, with null. Code that waits for an answer
// therefore has to be logged in before it starts.
bool PlayFabPlayerData::RequireLogin() const {
    if (authentication->IsLoggedIn()) return true;
    Nestrel::LogError(std::string(OfflineError));
    return false;
}

void PlayFabPlayerData::SwitchAccount() const {
    if (accountSwitchedEvent) accountSwitchedEvent->Raise();
}

// ---- The cloud copy

void PlayFabPlayerData::UpdateCloudSave(const Ref<PersistentData>& persistentData, CloudSaveAnswer onCompleted,
                                        bool runInBackground, bool retry) {
    if (!RequireLogin()) return onCompleted(nullptr);
    // Recorded before the bytes are made, so that the uploaded copy carries the note as well. This
    // changes the caller's own save, and the note is there even if the request fails afterwards.
    if (persistentData) SaveLineage::RecordUpload(*persistentData);
    const std::optional<std::string> text =
        persistentData ? PlayFabHelper::SerializeCloudSave(*persistentData) : std::nullopt;
    // A null save and one that cannot be serialized both end here, with an answer but no request.
    // IEMigrateToOffline relies on that answer to finish its wait.
    if (!text || text->empty()) return onCompleted(nullptr);
    UpdateUserData({{std::string(GlobalKeys::CloudSave), *text}}, "Public",
                   {this,
                    [this, text, onCompleted] {
                        // The copy is rebuilt from the text that was sent, so it is an object
                        // apart from the caller's save: what is played after the upload does not
                        // change it.
                        cloudSave = PlayFabHelper::DeserializeCloudSave(*text);
                        onCompleted(cloudSave);
                    }},
                   {this,
                    [this, persistentData, onCompleted, runInBackground, retry](const std::string& error) {
                        Nestrel::LogError("[UpdateCloudSave] failed, error " + error + "! Try update later.");
                        if (runInBackground) return onCompleted(nullptr);
                        ShowCommonErrorMessage(
                            error, retry, {this, [this, persistentData, onCompleted, runInBackground, retry] {
                                               // A retry runs the whole method again and serializes
                                               // anew, so it sends what the save holds by then, not
                                               // the text of the failed attempt.
                                               UpdateCloudSave(persistentData, onCompleted, runInBackground, retry);
                                           }});
                    }},
                   runInBackground);
}

void PlayFabPlayerData::UpdateUserData(const std::map<std::string, std::string>& data,
                                       std::optional<std::string> permission, Delegate<> onUpdateUserDataCompleted,
                                       Failure onUpdateUserDataFailed, bool runInBackground) {
    if (!RequireLogin()) return;
    // The captured flag keeps show and hide in pairs. Both answers take the blocker away before
    // they pass control on, so a callback can open a dialog or start another request with no
    // blocker left from this one.
    if (!runInBackground) ShowScreenBlocker();
    Client().UpdateUserData({.Data = data, .Permission = std::move(permission)},
                            {this,
                             [this, onUpdateUserDataCompleted, runInBackground] {
                                 if (!runInBackground) HideScreenBlocker();
                                 onUpdateUserDataCompleted();
                             }},
                            {this, [this, onUpdateUserDataFailed, runInBackground](const std::string& error) {
                                 if (!runInBackground) HideScreenBlocker();
                                 onUpdateUserDataFailed(error);
                             }});
}

// The removal of the save, the reason for it and the backup travel in one request, so a single
// answer covers all three.
void PlayFabPlayerData::DeleteCloudSave(Delegate<> onCompleted, Failure onError, bool runInBackground,
                                        const std::string& context) {
    if (!RequireLogin()) return;
    UserDataUpdate update{.KeysToRemove = {std::string(GlobalKeys::CloudSave)}};
    update.Data[std::string(GlobalKeys::DeleteContext)] = context;
    // The backup comes from the copy in memory, not from the backend, so `cloudSave` has to be set
    // before this method is called. When it is null or cannot be serialized, the deletion goes
    // ahead without writing a new backup.
    if (cloudSave) {
        if (const auto text = PlayFabHelper::SerializeCloudSave(*cloudSave)) {
            update.Data[std::string(GlobalKeys::CloudSaveBackup)] = *text;
        }
    }
    if (!runInBackground) ShowScreenBlocker();
    Client().UpdateUserData(update,
                            {this,
                             [this, onCompleted, runInBackground] {
                                 if (!runInBackground) HideScreenBlocker();
                                 Nestrel::Log("[PlayFabPlayerData] Delete cloud save success!");
                                 onCompleted();
                             }},
                            {this, [this, onError, runInBackground](const std::string& error) {
                                 if (!runInBackground) HideScreenBlocker();
                                 Nestrel::LogError("[PlayFabPlayerData] Delete cloud save failed: " + error);
                                 onError(error);
                             }});
}

// Null stands for no data, no such key and a text that does not read; callers cannot tell these
// apart and treat each as "no cloud save".
Ref<PersistentData> PlayFabPlayerData::ExtractCloudSave(const std::optional<UserData>& userData) const {
    if (!userData) return nullptr;
    const auto found = userData->find(std::string(GlobalKeys::CloudSave));
    if (found == userData->end()) return nullptr;
    return PlayFabHelper::DeserializeCloudSave(found->second.Value);
}

void PlayFabPlayerData::GetUserData(const std::string& id, const std::vector<std::string>& keys,
                                    Delegate<const UserData&> onGetUserDataCompleted, Failure onGetUserDataFailed) {
    if (!RequireLogin()) return;
    ShowScreenBlocker();
    Client().GetUserData(id, keys,
                         {this,
                          [this, onGetUserDataCompleted](const UserData& data) {
                              HideScreenBlocker();
                              onGetUserDataCompleted(data);
                          }},
                         {this, [this, onGetUserDataFailed](const std::string& error) {
                              HideScreenBlocker();
                              Nestrel::Log("[GetUserData] error " + error);
                              onGetUserDataFailed(error);
                          }});
}

Routine PlayFabPlayerData::IEMigrateToOffline(Ref<PersistentData> persistentData, CloudSaveAnswer onCompleted) {
    // Shared with the callback, which can answer at once, when there is nothing to upload, or much
    // later. Either way the wait below finds the flag.
    auto answered = std::make_shared<Answered>();
    UpdateCloudSave(persistentData,
                    {this,
                     [answered, onCompleted](const Ref<PersistentData>& uploaded) {
                         // The answer is passed on before the flag is set, so a routine that
                         // resumes after this one finds the uploaded copy already stored by its
                         // callback.
                         onCompleted(uploaded);
                         answered->done = true;
                     }},
                    false, true);
    co_await WaitUntil([answered] { return answered->done; });
}

// ---- Settling the save after a login

PlayFabPlayerData::LoginFacts PlayFabPlayerData::ExtractData(const LoginResult& result) const {
    // Only the returned facts are filled in; the members stay untouched until a decision is made.
    // Without a profile the name is empty, the country unset and the status Unknown, which
    // IESetPlayerInfo completes later.
    LoginFacts facts{.playerId = result.PlayFabId};
    const auto& payload = result.InfoResultPayload;
    if (payload && payload->Profile) {
        SplitDisplayName(payload->Profile->DisplayName, facts.playerId, facts.displayName, facts.country, facts.status);
    }
    if (payload && payload->Data) {
        // The presence of the key decides, not its value: an entry holding "false" counts as
        // migrated too.
        facts.migrated = payload->Data->contains(std::string(GlobalKeys::MigratedToOffline));
        facts.cloudSave = ExtractCloudSave(payload->Data);
    }
    return facts;
}

// Takes over the name, country and status only. The cloud copy is left to the caller, because it
// depends on which save was chosen.
void PlayFabPlayerData::SetPlayerInfo(const LoginFacts& facts) {
    displayName = facts.displayName;
    country = facts.country;
    status = facts.status;
}

// Takes the player's identity from the local save instead of the backend. The status stays Unknown
// and the cloud copy null on this path, and without a save file the player id keeps its earlier
// value.
void PlayFabPlayerData::ProcessAfterLoginOnStartUpOfflineMode(Delegate<> onCompleted) {
    Clear();
    if (GameData::HasSaveFile()) {
        const PersistentData& save = GameData::Contents();
        playerId = TextIn(save, "player_id");
        // The player id stands in only when the key is missing; a key that is there but does not
        // read as text gives an empty name.
        displayName = save.ContainsKey("display_name") ? TextIn(save, "display_name") : playerId;
        country = ECountryCode::UKN;
        // A stored country that does not read must not stop an offline start, so the exception
        // ends here and the country falls back to UKN.
        try {
            if (save.ContainsKey("country_code")) country = save.Get<ECountryCode>("country_code");
        } catch (const std::exception&) {
            country = ECountryCode::UKN;
        }
        authentication->TriggerChanged();
    }
    onCompleted();
}

void PlayFabPlayerData::ProcessAfterLoginOnStartUp(const LoginSuccessData& loginSuccessData, Delegate<> onCompleted) {
    Clear();
    ticker->StartRoutine(IEProcessLoginOnStartup(loginSuccessData, std::move(onCompleted)));
}

// The arguments are taken by value because the routine is suspended during requests and dialogs,
// when a reference into the caller might no longer be valid. The save is settled first, then the
// account status decides between completing the player's data and going on logged out.
Routine PlayFabPlayerData::IEProcessLoginOnStartup(LoginSuccessData loginSuccessData, Delegate<> onCompleted) {
    const bool hasSaveFile = GameData::HasSaveFile();
    const LoginFacts facts = ExtractData(loginSuccessData.Result);
    Ref<PersistentData> cloud = facts.cloudSave;

    bool cloudRefused = false; // the newer cloud save, which the local one could not make way for
    if (!cloud) {
        Nestrel::Log("[ProcessLogin] No cloud save, use local save");
    } else if (hasSaveFile) {
        const std::int64_t local = GameData::GetSaveTime();
        const std::int64_t remote = SaveTimeOf(*cloud);
        Nestrel::LogFormat("[ProcessLogin] local save time: {0}, cloud save time: {1}", local, remote);
        // Only a strictly newer cloud save wins: 100 against 200 plays the cloud save, 200 against
        // 200 keeps the local one.
        if (local < remote) {
            Nestrel::LogError("[ProcessLogin] local save time < cloud save time, use cloud save");
            cloudRefused = !PlayTheCloudSave(*cloud);
        } else {
            Nestrel::Log("[ProcessLogin] local save time >= cloud save time, use local save");
        }
    } else {
        Nestrel::LogError("[ProcessLogin] No local save, use cloud save");
        // Without a file, the store holds only what this start has set up so far: nothing of the player's to keep.
        GameData::Override(PlayFabHelper::CopyOfSave(*cloud));
    }

    // Uploading the local save over a newer one that it could not make way for would lose that one.
    if (!facts.migrated && !cloudRefused) {
        auto uploaded = std::make_shared<Ref<PersistentData>>();
        // The store already holds the winner of the comparison, so this one call uploads either
        // the local save or the copy of the cloud save. The routine goes no further until the
        // upload is answered.
        co_await IEMigrateToOffline(&GameData::Contents(),
                                    {this, [uploaded](const Ref<PersistentData>& copy) { *uploaded = copy; }});
        cloud = *uploaded;
    }

    if (facts.status != PlayerStatus::Deactivate) {
        SetPlayerInfo(facts);
        cloudSave = cloud;
        co_await IESetPlayerInfo(facts.displayName, facts.country, facts.status, loginSuccessData.DisplayNameChanged);
        onCompleted();
        co_return;
    }
    Nestrel::Log("[ProcessLogin] Account is deactivated, play offline mode");
    Clear();
    authentication->ClearLoginData();
    // The campaign that the new game takes the place of goes into a file of its own, like a replaced save.
    if (KeepLocalSaveAside(*New<PersistentData>(), "SAVE_OF_DEACTIVATED_ACCOUNT_KEPT_0", "SAVE_NOT_RESET_0")) {
        // Reached only when the old progress is held elsewhere or there was nothing to keep. If
        // keeping it failed, both calls are skipped and the old save stays, while the login is
        // dropped all the same.
        GameData::Clear();
        GameData::Write();
    }
    onCompleted();
}

void PlayFabPlayerData::ProcessAfterLoginFromOfflineInSettings(const LoginSuccessData& loginSuccessData,
                                                               Delegate<> onCompleted) {
    Clear();
    ticker->StartRoutine(IEProcessLoginFromOfflineInSettings(loginSuccessData, std::move(onCompleted)));
}

void PlayFabPlayerData::AskForSelectSaveFile(Delegate<> onSelectLocal, Delegate<> onSelectCloudSave,
                                             Delegate<> onCancel) const {
    // The dialog takes the cloud choice before the local one, the reverse of this method's
    // parameters. All three are the same delegate type, so a swap would still compile and would
    // delete the cloud save of a player who chose to use it.
    ShowMessage(New<ConfirmationData>("ALERT", "THIS_ACCOUNT_ALREADY_HAS_A_CLOUD_SAVE_WOULD_YOU_L", true,
                                      "USE_CLOUD_SAVE", std::move(onSelectCloudSave), true, "KEEP_LOCAL_DATA",
                                      std::move(onSelectLocal), true, std::move(onCancel)));
}

// First a decision is reached, then one branch carries it out. Neither save is touched before
// that, so cancelling only has to undo the login. The completion callback runs after a cancel as
// well.
Routine PlayFabPlayerData::IEProcessLoginFromOfflineInSettings(LoginSuccessData loginSuccessData,
                                                               Delegate<> onCompleted) {
    const bool hasSaveFile = GameData::HasSaveFile();
    const std::string localId = hasSaveFile ? GameData::GetPlayerId() : std::string();
    const LoginFacts facts = ExtractData(loginSuccessData.Result);
    Ref<PersistentData> cloud = facts.cloudSave;
    const std::string cloudId = cloud ? TextIn(*cloud, "player_id") : std::string();

    auto decision = std::make_shared<SaveFileConflictDecision>(SaveFileConflictDecision::None);
    if (!cloud) {
        *decision = SaveFileConflictDecision::UseLocal;
        Nestrel::Log("[ProcessLogin] No cloud save, use local save");
    } else if (hasSaveFile && (localId.empty() || localId != cloudId)) {
        // An empty local id asks even if the cloud id is empty too, since two unknown ids prove
        // nothing. "A1" against "B2" asks as well, while "A1" against "A1" goes on to compare the
        // times.
        Nestrel::Log("[ProcessLogin] Different Id: " + localId + "#" + cloudId + ", ask for select file...");
        const auto choose = [this, decision](SaveFileConflictDecision chosen) {
            return Delegate<>(this, [decision, chosen] { *decision = chosen; });
        };
        AskForSelectSaveFile(choose(SaveFileConflictDecision::UseLocalAndDeleteCloudSave),
                             choose(SaveFileConflictDecision::UseCloudSave),
                             choose(SaveFileConflictDecision::CancelLogin));
        // None means "not answered yet", so a choice offered by the dialog must never use that
        // value, or the routine would go on waiting.
        co_await WaitUntil([decision] { return *decision != SaveFileConflictDecision::None; });
    } else if (hasSaveFile) {
        const std::int64_t local = GameData::GetSaveTime();
        const std::int64_t remote = SaveTimeOf(*cloud);
        Nestrel::Log("[ProcessLogin] same Id: " + cloudId + ", compare time...");
        Nestrel::LogFormat("[ProcessLogin] local save time: {0}, cloud save time: {1}", local, remote);
        if (local < remote) {
            *decision = SaveFileConflictDecision::UseCloudSave;
            Nestrel::Log("[ProcessLogin] local save time < cloud save time, use cloud save save");
        } else {
            *decision = SaveFileConflictDecision::UseLocal;
            Nestrel::Log("[ProcessLogin] local save time >= cloud save time, use local save");
        }
    } else {
        *decision = SaveFileConflictDecision::UseCloudSave;
        Nestrel::Log("[ProcessLogin] No local save, use cloud save");
    }

    // A name changed during the login has to be sent even if nothing in it is missing; this flag
    // gets it past the early return of IESetPlayerInfo.
    const bool force = loginSuccessData.DisplayNameChanged;
    switch (*decision) {
    case SaveFileConflictDecision::UseLocal:
        SwitchAccount();
        SetPlayerInfo(facts);
        cloudSave = cloud;
        co_await IESetPlayerInfo(displayName, country, status, force);
        break;
    case SaveFileConflictDecision::UseLocalAndDeleteCloudSave:
        // Has to be set before the reset, because DeleteCloudSave makes its backup from this
        // member. Clear has emptied it before the routine began.
        cloudSave = cloud;
        co_await IEResetData("select_local_save");
        SwitchAccount();
        // The reset sends the player id as the name, with country UKN, and a successful answer
        // writes those into the members. The facts of the login are put back here.
        SetPlayerInfo(facts);
        cloudSave = nullptr;
        co_await IESetPlayerInfo(displayName, country, status, force);
        break;
    case SaveFileConflictDecision::UseCloudSave:
        // A local save that cannot make way stays, with the device logged out as before, and nothing goes up.
        if (!KeepLocalSaveBeforeTheCloudSave(*cloud)) {
            Clear();
            authentication->ClearLoginData();
            break;
        }
        if (!facts.migrated) {
            auto uploaded = std::make_shared<Ref<PersistentData>>();
            // The downloaded save itself goes up, and the local one stays in the store until that
            // upload is answered.
            co_await IEMigrateToOffline(cloud,
                                        {this, [uploaded](const Ref<PersistentData>& copy) { *uploaded = copy; }});
            // An upload that sent nothing leaves the downloaded copy to be played.
            if (*uploaded) cloud = *uploaded;
        }
        GameData::Override(PlayFabHelper::CopyOfSave(*cloud));
        // Raised after the store has changed, so a listener that reads it finds the new save. The
        // name, country and status are still the cleared ones at this moment.
        SwitchAccount();
        SetPlayerInfo(facts);
        cloudSave = cloud;
        co_await IESetPlayerInfo(displayName, country, status, force);
        break;
    case SaveFileConflictDecision::CancelLogin:
        Clear();
        authentication->ClearLoginData();
        break;
    // Stands for None, which each path above has replaced by now, and for values added to the enum
    // without a branch here.
    default: throw std::out_of_range("no such decision on the save");
    }
    onCompleted();
}

// ---- The display name

void PlayFabPlayerData::SplitDisplayName(const std::string& displayNameAndCountryCode,
                                         const std::string& displayNameFallback, std::string& name,
                                         std::optional<ECountryCode>& countryOut, PlayerStatus& playerStatus) const {
    // The outputs are reset before the text is read, so they must not refer to the text or the
    // fallback passed in. A text such as "Anna", with no country or status, leaves an empty name,
    // UKN and Unknown.
    name.clear();
    countryOut = ECountryCode::UKN;
    playerStatus = PlayerStatus::Unknown;
    PlayFabHelper::NameParts parts;
    if (!PlayFabHelper::ExtractDataFromName(displayNameAndCountryCode, displayNameFallback, parts)) return;
    name = parts.displayName;
    const CountryCodeData* entry = countryCode->Get(parts.countryCode);
    // A country missing from the table becomes unset, not UKN. IESetPlayerInfo treats both as
    // unknown and looks the country up again.
    countryOut = entry ? std::optional(entry->code) : std::nullopt;
    playerStatus = parts.status;
}

void PlayFabPlayerData::UpdateDisplayName(const std::string& name, ECountryCode countryOf, PlayerStatus playerStatus,
                                          Delegate<> onCompleted, Delegate<> onFailed, bool showRetry,
                                          bool runInBackground) {
    if (!RequireLogin()) return;
    UpdateDisplayNameInternal(name, countryOf, playerStatus, std::move(onCompleted), std::move(onFailed), showRetry,
                              runInBackground);
}

// Does not check the login, unlike UpdateDisplayName, so that is up to its callers.
void PlayFabPlayerData::UpdateDisplayNameInternal(const std::string& name, ECountryCode countryOf,
                                                  PlayerStatus playerStatus, Delegate<> onCompleted,
                                                  Delegate<> onFailed, bool showRetry, bool runInBackground) {
    // The name is corrected before the other parts are joined on, so its limits do not count them.
    // "Al" is too short and is replaced by the player id; a name of 20 plain letters is cut to 16.
    // The status is written as its number, so renumbering the enum would change the meaning of
    // names already stored.
    const std::string text = PlayFabHelper::CorrectDisplayName(name, playerId) + "|" + NameOf(countryOf) + "|" +
                             std::to_string(static_cast<int>(playerStatus));
    SendDisplayName(text, std::move(onCompleted), std::move(onFailed), showRetry, runInBackground);
}

void PlayFabPlayerData::SendDisplayName(const std::string& text, Delegate<> onCompleted, Delegate<> onFailed,
                                        bool showRetry, bool runInBackground) {
    if (!runInBackground) ShowScreenBlocker();
    Client().UpdateUserTitleDisplayName(
        text,
        {this,
         [this, onCompleted, runInBackground](const std::string& stored) {
             if (!runInBackground) HideScreenBlocker();
             OnUpdateDisplayNameSuccess(stored);
             onCompleted();
         }},
        {this, [this, text, onCompleted, onFailed, showRetry, runInBackground](const std::string& error) {
             if (!runInBackground) {
                 HideScreenBlocker();
                 ShowCommonErrorMessage(
                     error, showRetry,
                     {this, [=, this] { SendDisplayName(text, onCompleted, onFailed, showRetry, runInBackground); }});
             }
             // Called on each failure, even with the retry dialog open, so a caller can hear of a
             // failure first and of success after a retry. Whoever waits goes on at the first
             // answer.
             onFailed();
         }});
}

void PlayFabPlayerData::OnUpdateDisplayNameSuccess(const std::string& stored) {
    Nestrel::Log("[UpdateDisplayName] success! DisplayNameAndCountryCode: " + stored);
    // The members are read back from the text the backend returned, not from the one that was
    // sent, so they match what is stored there.
    SplitDisplayName(stored, playerId, displayName, country, status);
    GameData::Set("display_name", displayName);
    // Without a table entry the save keeps the country it had. The event comes last, so that
    // listeners find both the members and the save updated.
    if (const CountryCodeData* entry = GetCountryCode()) GameData::Set("country_code", entry->code);
    OnDisplayNameChangedEvent.Invoke();
}

// The name has to be a copy: callers pass the `displayName` member itself, which the first line
// assigns.
Routine PlayFabPlayerData::IESetPlayerInfo(std::string name, std::optional<ECountryCode> countryOf,
                                           PlayerStatus playerStatus, bool force) {
    displayName = PlayFabHelper::CorrectDisplayName(name, playerId);
    country = countryOf;
    status = playerStatus;
    const bool unknownCountry = !country || *country == ECountryCode::UKN;
    const bool incomplete = displayName.empty() || unknownCountry || status == PlayerStatus::Unknown;
    // With a name, a known country and a known status, and no force, the routine ends here without
    // a request. One missing part is enough to go on and send the whole record.
    if (!force && !incomplete) co_return;

    if (unknownCountry) {
        // The optional tells "no answer yet" from an answer of UKN, which is what arrives when no
        // country is found and must end the wait too.
        auto found = std::make_shared<std::optional<ECountryCode>>();
        CreateCountryCode({this, [found](ECountryCode code) { *found = code; }});
        co_await WaitUntil([found] { return found->has_value(); });
        country = *found;
    }
    if (status == PlayerStatus::Unknown) status = PlayerStatus::Normal;

    auto answered = std::make_shared<Answered>();
    // One delegate serves success and failure, so a name that could not be stored does not hold up
    // the login. The flag can be set again by a later retry, which does no harm.
    const Delegate<> done(this, [answered] { answered->done = true; });
    const CountryCodeData* entry = GetCountryCode();
    UpdateDisplayNameInternal(displayName, entry ? entry->code : ECountryCode::UKN, status, done, done, true, false);
    co_await WaitUntil([answered] { return answered->done; });
}

// Takes the first location whose code the table knows as a real country. With three locations, one
// without a code, one not in the table and one known, the third is used. A failed request, a
// missing list or no match answers UKN.
void PlayFabPlayerData::CreateCountryCode(Delegate<ECountryCode> onCompleted) {
    GetPlayerProfile({this, [this, onCompleted](const PlayerProfile* profile) {
                          ECountryCode found = ECountryCode::UKN;
                          if (profile) {
                              try {
                                  // Caught a few lines below, so a profile without locations is
                                  // logged and still gets its answer of UKN.
                                  if (!profile->Locations) throw std::runtime_error("the profile lists no locations");
                                  for (const PlayerLocation& location : *profile->Locations) {
                                      if (!location.CountryCode) continue;
                                      const CountryCodeData* entry = countryCode->Get(*location.CountryCode);
                                      if (!entry || entry->code == ECountryCode::UKN) continue;
                                      found = entry->code;
                                      break;
                                  }
                              } catch (const std::exception& error) {
                                  Nestrel::LogError("[CreateCountryCode] " + std::string(error.what()));
                              }
                          }
                          onCompleted(found);
                      }});
}

void PlayFabPlayerData::GetPlayerProfile(Delegate<const PlayerProfile*> onCompleted) {
    if (!RequireLogin()) return;
    ShowScreenBlocker();
    // Asks with the same profile constraints as the login does, so both requests stay in step when
    // those change.
    Client().GetPlayerProfile(playerId, Authentication::GetInfoRequestParametersOnLogIn().Constraints,
                              {this,
                               [this, onCompleted](const PlayerProfile& profile) {
                                   HideScreenBlocker();
                                   onCompleted(&profile);
                               }},
                              {this, [this, onCompleted](const std::string& error) {
                                   HideScreenBlocker();
                                   Nestrel::LogError("[GetPlayerProfile] error " + error);
                                   onCompleted(nullptr);
                               }});
}

// ---- Wiping what the backend holds

Routine PlayFabPlayerData::IEResetData(std::string context) {
    // The three requests below run side by side in background mode and show no blocker of their
    // own, so this one covers them all until the last answer.
    ShowScreenBlocker();
    auto answers = std::make_shared<int>(0);
    const Delegate<> counted(this, [answers] { ++*answers; });
    const Failure countedFailure(this, [answers](const std::string&) { ++*answers; });
    UpdateDisplayNameInternal(playerId, ECountryCode::UKN, PlayerStatus::Normal, counted, counted, false, true);
    const std::set<int> linked = authentication->LinkedMethods();
    // The set is handed over by pointer. It lives in the routine's frame, which lasts through the
    // wait below, so it must stay a named local and not become a temporary.
    authentication->UnlinkAll(&linked, counted, true);
    DeleteCloudSave(counted, countedFailure, true, context);
    // Failures count as answers too, so the wait ends even if a request did not work, and the
    // caller is not told which. A further request added above needs this number raised.
    co_await WaitUntil([answers] { return *answers >= 3; });
    HideScreenBlocker();
}

void PlayFabPlayerData::DeactivateAccount(Delegate<> onCompleted, Delegate<> onError) {
    ticker->StartRoutine(IEDeactivateAccount(std::move(onCompleted), std::move(onError)));
}

Routine PlayFabPlayerData::IEDeactivateAccount(Delegate<> onCompleted, Delegate<> onError) {
    // Login and connection are checked before anything is wiped, so a refusal leaves the account
    // and the local save as they were.
    if (!authentication->IsLoggedIn()) {
        Nestrel::LogError(std::string(OfflineError));
        onError();
        co_return;
    }
    if (!CheckInternet(false)) {
        onError();
        co_return;
    }
    // Has to run before the two calls below: the deletion needs the login, and its backup is made
    // from the cloud copy that Clear forgets.
    co_await IEResetData("delete_account");
    Clear();
    authentication->ClearLoginData();
    GameData::Override(nullptr);
    SwitchAccount();
    onCompleted();
}

// The callback runs whether or not the name was stored, and no error dialog is shown, because the
// request runs in the background.
void PlayFabPlayerData::ResetName(Delegate<> onCompleted) {
    UpdateDisplayNameInternal(playerId, ECountryCode::UKN, PlayerStatus::Normal, onCompleted, onCompleted, false, true);
}

// ---- Title data

void PlayFabGameData::OnAssetLoaded() {
    PlayFabCommon::OnAssetLoaded();
    // Drops the data of an earlier run, so Data() is empty again until a fetch works.
    data.reset();
}

void PlayFabGameData::GetTitleData(Delegate<> onCompleted, Delegate<const std::string&> onFailed, bool forceRetry) {
    if (!authentication->IsLoggedIn()) {
        Nestrel::LogError(std::string(OfflineError));
        return;
    }
    ShowScreenBlocker();
    Client().GetTitleData({this,
                           [this, onCompleted](const TitleData& fetched) {
                               HideScreenBlocker();
                               data = fetched;
                               onCompleted();
                           }},
                          {this, [this, onCompleted, onFailed, forceRetry](const std::string& error) {
                               HideScreenBlocker();
                               // The flag picks one of two ways to fail: without it the caller
                               // gets the error and no dialog is shown; with it the dialog offers
                               // a retry and `onFailed` is not called. Data from an earlier fetch
                               // stays in place either way.
                               if (!forceRetry) return onFailed(error);
                               ShowCommonErrorMessage(error, true, {this, [this, onCompleted, onFailed] {
                                                                        GetTitleData(onCompleted, onFailed, true);
                                                                    }});
                           }});
}

} // namespace Velmora::inline Backend
