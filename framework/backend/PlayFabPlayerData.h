#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene/Routine.h"
#include "framework/Core/ServiceLocator.h"
#include "framework/DataStorage/PersistentData.h"
#include "framework/backend/Authentication.h"
#include "framework/backend/CountryCode.h"
#include "framework/backend/PlayerStatus.h"

namespace Velmora::inline Events {
class Event;
}

namespace Velmora::inline Backend {

/// How a login from the settings settles which save to keep.
enum class SaveFileConflictDecision { None, UseLocal, UseLocalAndDeleteCloudSave, UseCloudSave, CancelLogin };

/// The logged-in player: identity, display name, country and the cloud copy of the save.
class PlayFabPlayerData : public PlayFabCommon, public IPlayerIdSource {
public:
    using CloudSaveAnswer = Delegate<const Ref<PersistentData>&>;
    using Failure = Delegate<const std::string&>;

    /// What a login result says of the player.
    struct LoginFacts {
        std::string playerId;
        std::string displayName;
        PlayerStatus status = PlayerStatus::Unknown;
        std::optional<ECountryCode> country;
        Ref<PersistentData> cloudSave;
        bool migrated = false;
    };

    std::string PlayerId() const override { return playerId; }
    void SetPlayerId(std::string id) { playerId = std::move(id); }
    const EntityKey& GetEntityKey() const { return entityKey; }
    void SetEntityKey(EntityKey key) { entityKey = std::move(key); }

    const std::string& DisplayName() const { return displayName; }
    /// Null while the country is not known at all.
    const CountryCodeData* GetCountryCode() const;
    PlayerStatus Status() const { return status; }
    const Ref<PersistentData>& CloudSave() const { return cloudSave; }

    /// The display name was stored on the backend.
    Signal<> OnDisplayNameChangedEvent;

    void Initialize() override;
    void OnAssetLoaded() override;

    /// Forgets the name, the country, the status and the cloud copy; keeps the identity.
    void Clear();

    // The cloud copy of the save.

    /// Answers the copy as uploaded, or null when nothing was uploaded. A failure in the foreground shows the error
    /// dialog, and answers only after a retry that works. The save given notes in its lineage that its progress went
    /// up, so that the saves that descend from it hold that.
    void UpdateCloudSave(const Ref<PersistentData>& persistentData, CloudSaveAnswer onCompleted, bool runInBackground,
                         bool retry);
    void UpdateUserData(const std::map<std::string, std::string>& data, std::optional<std::string> permission,
                        Delegate<> onUpdateUserDataCompleted, Failure onUpdateUserDataFailed, bool runInBackground);
    void DeleteCloudSave(Delegate<> onCompleted, Failure onError, bool runInBackground, const std::string& context);
    Ref<PersistentData> ExtractCloudSave(const std::optional<UserData>& userData) const;
    void GetUserData(const std::string& id, const std::vector<std::string>& keys,
                     Delegate<const UserData&> onGetUserDataCompleted, Failure onGetUserDataFailed);

    /// Ends once an upload has worked or had nothing to upload.
    Routine IEMigrateToOffline(Ref<PersistentData> persistentData, CloudSaveAnswer onCompleted);

    // Settling the save after a login.

    LoginFacts ExtractData(const LoginResult& result) const;
    void ProcessAfterLoginOnStartUpOfflineMode(Delegate<> onCompleted);
    void ProcessAfterLoginOnStartUp(const LoginSuccessData& loginSuccessData, Delegate<> onCompleted);
    void ProcessAfterLoginFromOfflineInSettings(const LoginSuccessData& loginSuccessData, Delegate<> onCompleted);
    void AskForSelectSaveFile(Delegate<> onSelectLocal, Delegate<> onSelectCloudSave, Delegate<> onCancel) const;

    // The display name, "name|country|status".

    void SplitDisplayName(const std::string& displayNameAndCountryCode, const std::string& displayNameFallback,
                          std::string& name, std::optional<ECountryCode>& country, PlayerStatus& playerStatus) const;
    void UpdateDisplayName(const std::string& name, ECountryCode country, PlayerStatus playerStatus,
                           Delegate<> onCompleted, Delegate<> onFailed, bool showRetry, bool runInBackground);
    void UpdateDisplayNameInternal(const std::string& name, ECountryCode country, PlayerStatus playerStatus,
                                   Delegate<> onCompleted, Delegate<> onFailed, bool showRetry, bool runInBackground);
    void OnUpdateDisplayNameSuccess(const std::string& stored);
    Routine IESetPlayerInfo(std::string name, std::optional<ECountryCode> country, PlayerStatus playerStatus,
                            bool force);
    void CreateCountryCode(Delegate<ECountryCode> onCompleted);

    /// Answers null when the request fails.
    void GetPlayerProfile(Delegate<const PlayerProfile*> onCompleted);

    // Wiping what the backend holds.

    Routine IEResetData(std::string context);
    void DeactivateAccount(Delegate<> onCompleted, Delegate<> onError);
    void ResetName(Delegate<> onCompleted);
    void ResetStatistic(const Delegate<>& /*onCompleted*/) {}
    void UploadEquipment(const Delegate<>& /*onCompleted*/) {}

    void Validate(Validation& check) const override;

private:
    DESCRIBED(PlayFabPlayerData);

    bool RequireLogin() const;
    void SendDisplayName(const std::string& text, Delegate<> onCompleted, Delegate<> onFailed, bool showRetry,
                         bool runInBackground);
    void SetPlayerInfo(const LoginFacts& facts);
    void SwitchAccount() const;

    Routine IEProcessLoginOnStartup(LoginSuccessData loginSuccessData, Delegate<> onCompleted);
    Routine IEProcessLoginFromOfflineInSettings(LoginSuccessData loginSuccessData, Delegate<> onCompleted);
    Routine IEDeactivateAccount(Delegate<> onCompleted, Delegate<> onError);

    Ref<CountryCode> countryCode;
    Ref<Authentication> authentication;
    Ref<Event> accountSwitchedEvent; ///< Raised where another save has taken the place of the one that was played.

    std::string playerId;
    EntityKey entityKey;
    std::string displayName;
    std::optional<ECountryCode> country;
    PlayerStatus status = PlayerStatus::Unknown;
    Ref<PersistentData> cloudSave;
};

/// Fetches the title's settings, which every player reads.
class PlayFabGameData : public PlayFabCommon {
public:
    void GetTitleData(Delegate<> onCompleted, Delegate<const std::string&> onFailed, bool forceRetry);

    /// Null before the first fetch that worked.
    const std::optional<TitleData>& Data() const { return data; }

    void OnAssetLoaded() override;

private:
    DESCRIBED(PlayFabGameData);

    Ref<Authentication> authentication;
    std::optional<TitleData> data;
};

} // namespace Velmora::inline Backend
