/*
 * Drives the cloud backup popup and the button that opens it, the community links, account
 * deletion, and the labels with the player's name and id. In the popup, BeforeShow hands the
 * present cloud copy to OnChanged, which fills the labels and caches the time of the last backup.
 * Tick then recounts the wait from that cached value, and a click uploads the game data and feeds
 * the answer back into OnChanged. The time itself is kept in the preferences as text, so it
 * outlasts the popup.
 */
#include "game/UI/Login/BackupDataPopup.h"

#include <charconv>

#include <fmt/chrono.h>

#include "engine/Canvas/Text/Label.h"
#include "engine/Core/Preferences.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Localization.h"
#include "framework/DataStorage/GameData.h"
#include "framework/Events/RequestEvents.h"
#include "framework/Times/TimeUtils.h"
#include "framework/Utils/UrlUtils.h"
#include "framework/backend/Authentication.h"
#include "framework/backend/PlayFabPlayerData.h"

namespace Quorvane2::inline UI {

namespace {

constexpr std::string_view LastBackupKey = "last_time_backup";

// A key that cannot be read as a 64-bit integer counts as 0, so a copy that lacks a time still
// gets shown instead of throwing out of the popup.
std::int64_t TicksIn(const PersistentData& save, const std::string& key) {
    try {
        return save.Get<std::int64_t>(key);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

ENGINE_TYPE(BackupButton, BaseMono) {
    FIELD(showPopupEvent).Default("events/show_popup");
    METHOD(OpenBackupPopup);
}

ENGINE_TYPE(BackupDataPopup, BasePopup) {
    FIELD(playFabPlayerData).Default("services/backend/player_data");
    FIELD(noBackup).Required();
    FIELD(hasBackup).Required();
    FIELD(lastTimeModify).Required();
    FIELD(available).Required();
    FIELD(backupButton).Required();
    METHOD(OnBackupClicked);
}

ENGINE_TYPE(SocialButton, BaseMono) {
    METHOD(OnClickDiscord);
    METHOD(OnClickFacebookGroup);
    METHOD(OnClickFacebookFanpage);
}

ENGINE_TYPE(DeleteAccountButton, BaseMono) {
    FIELD(playFabPlayerData).Default("services/backend/player_data");
    METHOD(OnClick);
}

ENGINE_TYPE(AccountInfo, BaseMono) {
    FIELD(playFabPlayerData).Default("services/backend/player_data");
    FIELD(authentication).Default("services/backend/authentication");
    FIELD(nameText).Required();
    FIELD(idText);
}

void BackupButton::OpenBackupPopup() {
    showPopupEvent->Raise({ClassName::Of<BackupDataPopup>(), true, ShowAction::DoNothing});
}

// The whole text has to be a number. For "123x" the parse stops at the x, short of the end, and
// the result is 0, just as for text that does not start with a number or is too large for 64 bits.
std::int64_t BackupDataPopup::LastTimeBackUp() {
    const std::string text = Preferences::GetString(std::string(LastBackupKey));
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    return error == std::errc() && end == text.data() + text.size() ? ticks : 0;
}

// Writes the decimal form that LastTimeBackUp parses, and saves at once so that the wait does not
// depend on a later save.
void BackupDataPopup::SetLastTimeBackUp(std::int64_t ticks) {
    Preferences::SetString(std::string(LastBackupKey), std::to_string(ticks));
    Preferences::Save();
}

void BackupDataPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    // A stored time ahead of the clock would stretch the wait: two hours ahead gives an elapsed
    // time of -7200 s and a wait of 10800 s. Pulling it back to now limits the wait to 3600 s.
    // This has to come before OnChanged, which caches the value.
    if (LastTimeBackUp() > TimeUtils::CurrentTicks()) SetLastTimeBackUp(TimeUtils::CurrentTicks());
    OnChanged(playFabPlayerData->CloudSave());
}

void BackupDataPopup::Tick() {
    // Unscaled time keeps the countdown going whatever the time scale is, and the text is rebuilt
    // at most once a second.
    if (Time::UnscaledNow() - lastRefresh <= 1) return;
    lastRefresh = Time::UnscaledNow();
    UpdateTime();
}

void BackupDataPopup::OnChanged(const Ref<PersistentData>& cloudSave) {
    shownCopy = cloudSave;
    noBackup->SetActive(!cloudSave);
    hasBackup->SetActive(static_cast<bool>(cloudSave));
    if (!cloudSave) return;
    // A copy without "modify_time" takes its "save_time", or 0 when it has neither. The value is
    // written into the shared object, so other holders of the same copy see it too.
    if (!cloudSave->ContainsKey("modify_time")) cloudSave->Set("modify_time", TicksIn(*cloudSave, "save_time"));
    const DateTime modified = TimeUtils::TicksToDateTime(TicksIn(*cloudSave, "modify_time"), true);
    lastTimeModify->SetText(Localization::Translate("LAST_MODIFIED") + ": " +
                            fmt::format("{:%m/%d/%Y %H:%M}", std::chrono::floor<std::chrono::minutes>(modified)));
    lastTimeBackup = LastTimeBackUp();
    UpdateTime();
}

// The button and the countdown exclude each other. After 600 s the button is hidden and the label
// counts 3000 s; at exactly 3600 s the button is back.
void BackupDataPopup::UpdateTime() {
    const double elapsed = TimeUtils::TicksToSeconds(TimeUtils::CurrentTicks() - lastTimeBackup);
    const bool ready = elapsed >= BackupInterval;
    backupButton->SetActive(ready);
    available->GetSceneObject().SetActive(!ready);
    if (!ready) {
        available->SetText(Localization::Translate("BACKUP_DATA_WILL_BE_AVAILABLE_IN") + " " +
                           TimeUtils::FormatTimeSpan(BackupInterval - elapsed));
    }
}

// The hour starts in the callback and not at the click, so an upload that never calls back leaves
// the stored time as it was.
void BackupDataPopup::OnBackupClicked() {
    if (!playFabPlayerData->CheckInternet(false)) return;
    playFabPlayerData->UpdateCloudSave(&GameData::Contents(),
                                       {this,
                                        [this](const Ref<PersistentData>& uploaded) {
                                            // Even an answer of no copy at all starts the hour, and is shown as such.
                                            SetLastTimeBackUp(TimeUtils::CurrentTicks());
                                            // OnChanged returns before it caches the time when
                                            // there is no copy, so without this line Tick would go
                                            // on counting from the previous backup.
                                            lastTimeBackup = TimeUtils::CurrentTicks();
                                            OnChanged(uploaded);
                                        }},
                                       false, false);
}

void SocialButton::OnClickDiscord() {
    UrlUtils::OpenDiscord();
}

void SocialButton::OnClickFacebookGroup() {
    UrlUtils::OpenFacebookGroup();
}

void SocialButton::OnClickFacebookFanpage() {
    UrlUtils::OpenFacebookFanpage();
}

// Nothing is deleted here. Only the answer bound to Confirmed goes on to the backend; the others
// carry empty delegates.
void DeleteAccountButton::OnClick() {
    playFabPlayerData->ShowMessage(New<ConfirmationData>("ALERT", "DELETE_ACCOUNT_QUESTION", true, "DELETE_ACCOUNT",
                                                         Delegate<>(this, &DeleteAccountButton::Confirmed), true,
                                                         "CANCEL", Delegate<>(), false, Delegate<>()));
}

void DeleteAccountButton::Confirmed() {
    playFabPlayerData->DeactivateAccount({}, {});
}

void AccountInfo::ListenEvents() {
    BaseMono::ListenEvents();
    authentication->OnChangedEvent.Add(this, &AccountInfo::Refresh);
    playFabPlayerData->OnDisplayNameChangedEvent.Add(this, &AccountInfo::Refresh);
}

void AccountInfo::StopListenEvents() {
    authentication->OnChangedEvent.RemoveAll(this);
    playFabPlayerData->OnDisplayNameChangedEvent.RemoveAll(this);
    BaseMono::StopListenEvents();
}

// Fills the labels at once, without waiting for one of the two events.
void AccountInfo::DoEnable() {
    BaseMono::DoEnable();
    Refresh();
}

void AccountInfo::Refresh() {
    const std::string& id = playFabPlayerData->PlayerId();
    const std::string& name = playFabPlayerData->DisplayName();
    nameText->SetText(name.empty() ? id : name);
    // Unlike nameText, this label is not marked as required, so it may be absent.
    if (!idText) return;
    // An account that has no name of its own is shown by its id once.
    idText->GetSceneObject().SetActive(!name.empty() && name != id);
    idText->SetParameter("0", id);
}

} // namespace Quorvane2::inline UI
