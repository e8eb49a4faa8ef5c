#pragma once

#include <cstdint>

#include "framework/DataStorage/PersistentData.h"
#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/UI/Login/LoginButton.h"

namespace Quorvane2::inline UI {

/// Opens the backup popup.
class BackupButton : public BaseMono {
public:
    void OpenBackupPopup();

private:
    DESCRIBED(BackupButton);

    Ref<ShowPopupEvent> showPopupEvent;
};

/// Whether there is a cloud copy of the save and how old it is, and a backup that may be made once an hour.
class BackupDataPopup : public BasePopup {
public:
    static constexpr double BackupInterval = 3600.0; ///< Seconds between two backups.

    BackupDataPopup() { tick = true; }

    /// Trusted-clock ticks of the last backup that went through, kept in the preferences; 0 for none.
    static std::int64_t LastTimeBackUp();
    static void SetLastTimeBackUp(std::int64_t ticks);

    void BeforeShow(const Any& data) override;
    void Tick() override;

    void OnChanged(const Ref<PersistentData>& cloudSave);
    void UpdateTime();
    void OnBackupClicked();

private:
    DESCRIBED(BackupDataPopup);

    Ref<PlayFabPlayerData> playFabPlayerData;
    Ref<SceneObject> noBackup;
    Ref<SceneObject> hasBackup;
    Ref<Label> lastTimeModify;
    Ref<Label> available;
    Ref<SceneObject> backupButton;

    std::int64_t lastTimeBackup = 0;
    float lastRefresh = 0;
    Ref<PersistentData> shownCopy;
};

/// The game's community pages.
class SocialButton : public BaseMono {
public:
    void OnClickDiscord();
    void OnClickFacebookGroup();
    void OnClickFacebookFanpage();

private:
    DESCRIBED(SocialButton);
};

/// Deletes the account's data on the backend after the player has confirmed it, and starts the game over offline.
class DeleteAccountButton : public BaseMono {
public:
    void OnClick();

private:
    DESCRIBED(DeleteAccountButton);

    void Confirmed();

    Ref<PlayFabPlayerData> playFabPlayerData;
};

/// The name and id of the player who is logged in, or of the save.
class AccountInfo : public BaseMono {
public:
    void ListenEvents() override;
    void StopListenEvents() override;
    void DoEnable() override;

    void Refresh();

private:
    DESCRIBED(AccountInfo);

    Ref<PlayFabPlayerData> playFabPlayerData;
    Ref<Authentication> authentication;
    Ref<Label> nameText;
    Ref<Label> idText;
};

} // namespace Quorvane2::inline UI
