#include <gmock/gmock.h>

#include "engine/Network/Encodings.h"
#include "framework/DataStorage/Format/SaveFormat.h"
#include "framework/DataStorage/GameData.h"
#include "framework/Events/PopupEvents.h"
#include "framework/backend/PlayFabHelper.h"
#include "game/UI/Login/BackupDataPopup.h"
#include "game/UI/Messages/APIErrorPopup.h"
#include "game/UI/Settings/SettingsPopup.h"
#include "tests/framework/backend/BackendTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Waits.h"

namespace Quorvane2 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two installs of the game on one machine, which share the local cloud.
class AccountTest : public Testing::GameTest {
protected:
    AccountTest() : root(DataFolder()) {
        settings.offline = false;
        settings.backendFolder = root / "cloud";
        // The network is for the local cloud only: no time server is asked.
        Load("{type: NtpTime, retry: 1, retryInterval: 0, httpEndpoint: \"\", ntpHosts: []}", "services/time.yaml");
    }

    /// Starts the game on that device, as its player would, and waits for the camp.
    void StartOn(const std::string& device, const std::function<void()>& beforeBoot = {}) {
        watcher = nullptr;
        UseDataFolder(root / device);
        Restart();
        if (beforeBoot) beforeBoot();
        watcher = New<ServiceWatcher>();
        Get<ConfirmationEvent>("ui/events/confirmation")
            .AddListener(Weak<IEventListener<Ref<ConfirmationData>>>(watcher.Get()));
        Get<BooleanEvent>("ui/events/block_screen").AddListener(Weak<IEventListener<bool>>(watcher.Get()));
        if (beforeBoot) {
            // A dialog may hold the start-up; whoever set the trap answers it.
            LoadScene("scenes/first");
            return;
        }
        BootToHome();
    }

    int Gems() const { return PlayerProfile().PremiumCurrency(); }
    void Earn(int gems) {
        PlayerProfile().AddCurrency(CurrencyType::PremiumCurrency, gems, "test", true);
        GameData::Write();
        // A fresh install has its file once the writer has been; a login made before that finds no local save.
        Testing::AwaitReal(GameData::HasSaveFile, "the first write of the save");
    }

    Authentication& Auth() { return Get<Authentication>("services/backend/authentication"); }
    LocalBackend& Backend() { return Get<LocalBackend>("services/backend/client"); }

    /// Opens the settings and presses the account's connect button.
    void LogInFromSettings() {
        Get<ShowPopupEvent>("events/show_popup").Raise({ClassName::Of<SettingsPopup>(), true});
        StepSeconds(0.5);
        LoginButton* connect = nullptr;
        for (LoginButton* button : FindObjectsOfType<LoginButton>()) {
            if (button->GetSceneObject().ActiveInHierarchy() && button->GetLoginMode() == LoginMode::Login) {
                connect = button;
            }
        }
        ASSERT_TRUE(connect);
        connect->OnClicked();
        StepSeconds(1);
    }

    void BackUp() {
        Get<ShowPopupEvent>("events/show_popup").Raise({ClassName::Of<BackupDataPopup>(), true});
        StepSeconds(0.5);
        Only<BackupDataPopup>().OnBackupClicked();
        StepSeconds(0.5);
    }

    /// The terms of the dialogs shown since the last look.
    std::vector<std::string> Dialogs() {
        std::vector<std::string> messages;
        for (const auto& dialog : watcher->dialogs) messages.push_back(dialog->message);
        watcher->dialogs.clear();
        return messages;
    }

    std::map<std::string, std::string> Cloud() {
        auto data = std::make_shared<UserData>();
        Backend().GetUserData("", {}, {nullptr, [data](const UserData& found) { *data = found; }}, {});
        Step(3);
        std::map<std::string, std::string> values;
        for (const auto& [key, record] : *data) values[key] = record.Value;
        return values;
    }

    void WaitForTheLoop() { StepSeconds(3); }

    std::filesystem::path root;
    Ref<ServiceWatcher> watcher;
};

class ConflictTest : public AccountTest, public testing::WithParamInterface<const char*> {};

/// The player plays on A, connects it and backs up; B, a new install, takes that save; the two then go apart, and A,
/// signed out meanwhile, connects again.
TEST_P(ConflictTest, EachAnswerPlaysTheChosenSaveNowAndAfterARestart) {
    const std::string answer = GetParam();
    StartOn("a");
    Earn(100);
    LogInFromSettings();
    EXPECT_TRUE(Auth().IsLoggedIn());
    EXPECT_THAT(Dialogs(), IsEmpty()) << "a new account has no cloud save to ask about";
    WaitForTheLoop();
    BackUp();
    ASSERT_TRUE(Cloud().contains("cloud_save"));
    Auth().ClearLoginData(); // A signs out, and plays on alone
    Earn(7);

    StartOn("b");
    EXPECT_FALSE(Auth().IsLoggedIn());
    EXPECT_EQ(Gems(), 0);
    LogInFromSettings();
    EXPECT_THAT(Dialogs(), ElementsAre("THIS_ACCOUNT_ALREADY_HAS_A_CLOUD_SAVE_WOULD_YOU_L"));
    if (answer == std::string("cloud")) Testing::SaveScreenshot("save_conflict");
    Only<APIErrorPopup>().OnYesClicked();
    WaitForTheLoop();
    EXPECT_EQ(Gems(), 100) << "B plays A's save";
    Earn(50);
    StartOn("b"); // its start-up uploads the save that went further
    EXPECT_TRUE(Auth().IsLoggedIn());
    EXPECT_EQ(Gems(), 150);

    StartOn("a");
    EXPECT_FALSE(Auth().IsLoggedIn());
    EXPECT_EQ(Gems(), 107);
    LogInFromSettings();
    EXPECT_THAT(Dialogs(), ElementsAre("THIS_ACCOUNT_ALREADY_HAS_A_CLOUD_SAVE_WOULD_YOU_L"));

    int expected = 0;
    if (answer == std::string("cloud")) {
        Only<APIErrorPopup>().OnYesClicked();
        expected = 150;
    } else if (answer == std::string("local")) {
        Only<APIErrorPopup>().OnNoClicked();
        expected = 107;
    } else {
        Only<APIErrorPopup>().OnCloseClicked();
        expected = 107;
    }
    WaitForTheLoop();
    EXPECT_EQ(Gems(), expected);
    EXPECT_EQ(Auth().IsLoggedIn(), answer != std::string("close"));
    EXPECT_EQ(watcher->blockers, 0);
    if (answer == std::string("local")) {
        EXPECT_FALSE(Cloud().contains("cloud_save"));
        EXPECT_EQ(Cloud().at("delete_context"), "select_local_save");
    }

    Earn(1);
    StartOn("a");
    EXPECT_EQ(Gems(), expected + 1) << "the chosen save was kept, and no record of the other came back";
    TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Answers, ConflictTest, testing::Values("cloud", "local", "close"));

TEST_F(AccountTest, WithEachCallFailingTheLocalSaveStaysAndNoBlockerIsLeft) {
    StartOn("a");
    Earn(100);
    LogInFromSettings();
    WaitForTheLoop();
    BackUp();
    StartOn("b");
    Earn(5);
    const char* calls[] = {"LoginWithServerAuthCode", "UpdateUserData", "UpdateUserTitleDisplayName",
                           "GetPlayerProfile", "GetUserData"};
    for (const char* call : calls) {
        Backend().FailCall(call, std::string(call) + " is down");
        LogInFromSettings();
        if (!watcher->dialogs.empty() &&
            watcher->last->message == "THIS_ACCOUNT_ALREADY_HAS_A_CLOUD_SAVE_WOULD_YOU_L") {
            Only<APIErrorPopup>().OnCloseClicked();
        } else if (watcher->last) {
            Only<APIErrorPopup>().OnYesClicked();
        }
        WaitForTheLoop();
        EXPECT_EQ(Gems(), 5) << call;
        EXPECT_EQ(watcher->blockers, 0) << call;
        Auth().ClearLoginData();
        Backend().ClearFaults();
        Dialogs();
    }
    TakeErrors();
}

TEST_F(AccountTest, AStartUpWithEachCallFailingKeepsTheLocalSaveAndGoesOn) {
    StartOn("a");
    LogInFromSettings();
    WaitForTheLoop();
    Earn(40);
    const char* calls[] = {"LoginWithServerAuthCode", "UpdateUserData", "UpdateUserTitleDisplayName",
                           "GetPlayerProfile"};
    for (const char* call : calls) {
        StartOn("a", [&] {
            Backend().FailCall(call, std::string(call) + " is down", 1);
            // The name is sent again at every start, so that each of these calls is made.
            Auth().SetSilentLoginMethod(LoginProvider::GamesService);
        });
        // A failed upload waits for the player to try again; the rest go on by themselves.
        StepSeconds(2);
        if (watcher->last && watcher->last->yesBtn == "RETRY") Only<APIErrorPopup>().OnYesClicked();
        WaitForRoom("missions/home/config");
        EXPECT_EQ(Gems(), 40) << call;
        EXPECT_EQ(watcher->blockers, 0) << call;
        const std::vector<std::string> errors = TakeErrors();
        if (call == calls[0]) {
            EXPECT_FALSE(Auth().IsLoggedIn()) << "a failed silent login plays offline";
        } else {
            EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(" is down"))) << call;
        }
        Dialogs();
    }
}

TEST_F(AccountTest, ADamagedCloudSaveNeverCostsTheLocalOne) {
    StartOn("a");
    LogInFromSettings();
    WaitForTheLoop();
    const std::string huge = Base64::Encode(Gzip::Compress(std::string(SaveFormat::LargestSave * 2, '\0')));
    const std::string save = *PlayFabHelper::SerializeCloudSave(GameData::Contents());
    int device = 0;
    for (const std::string& damaged : {save.substr(0, save.size() / 2), std::string("garbage!"), huge}) {
        Backend().UpdateUserData({.Data = {{"cloud_save", damaged}, {"migrated_to_offline", "1"}}}, {}, {});
        Step(3);
        const std::string fresh = "b" + std::to_string(device++);
        StartOn(fresh);
        Earn(3);
        LogInFromSettings();
        WaitForTheLoop();
        EXPECT_EQ(Gems(), 3);
        EXPECT_THAT(Dialogs(), IsEmpty());
        StartOn(fresh); // and at start-up
        EXPECT_EQ(Gems(), 3);
        EXPECT_EQ(watcher->blockers, 0);
        TakeErrors();
    }
}

} // namespace
} // namespace Quorvane2
