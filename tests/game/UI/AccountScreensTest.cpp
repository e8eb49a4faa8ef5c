/*
 * Drives the account screens with simulated taps: signing in from the settings, backing up,
 * deleting the account, the login panel at start-up and the community buttons. The fixture plays
 * against a local backend whose calls a test can delay or fail, and its taps step enough frames
 * for what they set off to appear. Time comes from the trusted clock in TimeUtils, which a test
 * moves by syncing it to a chosen moment, so the hour between backups passes in a few seconds of
 * frames. Start-up behaviour is reached by changing what is remembered, restarting and booting
 * again, in that order.
 */
#include <gmock/gmock.h>

#include "engine/Core/Device.h"
#include "engine/Core/Preferences.h"
#include "engine/Input/Input.h"
#include "framework/DataStorage/GameData.h"
#include "framework/Times/TimeUtils.h"
#include "framework/UI/Buttons/RippleButton.h"
#include "framework/backend/Authentication.h"
#include "framework/backend/LocalBackend.h"
#include "framework/backend/PlayFabPlayerData.h"
#include "game/UI/Login/BackupDataPopup.h"
#include "tests/support/GameTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Touch.h"

namespace {

using namespace Quorvane2;
using Testing::CanTouch;
using testing::EndsWith;
using testing::HasSubstr;
using Testing::TextOf;

class AccountScreensTest : public Testing::GameTest {
protected:
    AccountScreensTest() {
        // The constructor runs before the test body, so both the offline setting and the time
        // service's settings are in place before anything boots.
        settings.offline = false;
        Load("{type: NtpTime, retry: 1, retryInterval: 0, httpEndpoint: \"\", ntpHosts: []}", "services/time.yaml");
    }
    ~AccountScreensTest() override { TakeErrors(); } // a new account's name has no parts to read yet

    // Steps 0.6 seconds after the tap so that whatever it opens has settled. A test that must look
    // at the very next frames taps through Testing::Touch instead.
    void Tap(std::string_view path) {
        Testing::Touch(*this).Tap(path);
        StepSeconds(0.6);
    }

    Authentication& Auth() { return Get<Authentication>("services/backend/authentication"); }
    PlayFabPlayerData& Player() { return Get<PlayFabPlayerData>("services/backend/player_data"); }
    LocalBackend& Backend() { return Get<LocalBackend>("services/backend/client"); }
    SceneObject& LoginPanel() { return Only<LoginPopup>().GetSceneObject(); }
    // False when there is no LoginPopup at all. When there is one, its Container decides, because
    // the popup's own object can be present while the panel is hidden.
    bool PanelShown() {
        const LoginPopup* panel = FindObjectOfType<LoginPopup>();
        return panel && panel->GetTransform().Find("Container")->GetSceneObject().ActiveSelf();
    }
    // Needs a LoginPopup in the scene, unlike PanelShown, which copes without one.
    bool ButtonsShown() {
        return Only<LoginPopup>().GetTransform().Find("Container/Card/Buttons")->GetSceneObject().ActiveSelf();
    }

    void PressEscape() {
        Input::SetKey("Escape", true);
        Input::SetKey("Escape", false);
        StepSeconds(0.6);
    }

    /// Moves the trusted clock on to that many seconds after `from`, through a second of frames.
    void AdvanceTo(double from, double seconds) {
        TimeUtils::SetCurrentState(TimeUtils::State::NotSynced);
        // Syncs to 1.1 seconds short of the goal, which the frames below then make up. With
        // `seconds` at 30 the clock is set to `from` + 28.9 and ends at `from` + 30. Stepping more
        // than a second matters because the backup popup looks at the clock only once a second.
        TimeUtils::OnSynced(TimeUtils::SecondsToDateTime(from + seconds - 1.1));
        StepSeconds(1.1);
    }

    // Starts from the home screen and needs a signed-in account, since the backup button sits in
    // the Online half of the settings.
    void OpenBackup() {
        Tap("Wallet/Settings");
        Tap("Account/Online/Backup");
    }
};

TEST_F(AccountScreensTest, TheSettingsSignInBackUpAndDeleteTheAccount) {
    BootToHome();
    EXPECT_FALSE(Auth().IsLoggedIn());
    Tap("Wallet/Settings");
    EXPECT_TRUE(CanTouch("Account/Offline/Connect"));
    EXPECT_EQ(TextOf("Account/Offline/Connect"), "Connect");
    Testing::SaveScreenshot("settings_signed_out");

    Tap("Account/Offline/Connect");
    StepSeconds(2);
    EXPECT_TRUE(Auth().IsLoggedIn());
    Tap("Wallet/Settings");
    EXPECT_FALSE(CanTouch("Account/Offline/Connect"));
    EXPECT_EQ(TextOf("Account/Online/Player/Name"), Player().DisplayName());
    Testing::SaveScreenshot("settings_signed_in");

    Tap("Account/Online/Backup");
    EXPECT_THAT(TextOf("Body/None"), HasSubstr("no copy"));
    Testing::SaveScreenshot("backup_none");
    Tap("Buttons/Backup");
    EXPECT_FALSE(CanTouch("Buttons/Backup"));
    // The hour began with the tap, which stepped 0.6 seconds, so a little under 3600 seconds are
    // left and the countdown reads 59:59.
    EXPECT_THAT(TextOf("Buttons/Wait"), EndsWith("59:59"));
    // Stops at the hour, as the minutes and seconds depend on how many frames ran before the
    // backup.
    EXPECT_THAT(TextOf("Some/Modified"), HasSubstr("Last saved: 01/15/2025 12:"));
    Testing::SaveScreenshot("backup_made");
    // One press for the backup popup and one for the settings beneath it, so that the wallet can
    // be tapped again.
    PressEscape();
    PressEscape();

    // Gives the profile something to lose, so that the zero after the deletion shows a wiped
    // profile and not one that was empty all along.
    Get<PlayPersistentDataSO>("profile/player").AddCurrency(CurrencyType::PremiumCurrency, 30, "test", true);
    Tap("Wallet/Settings");
    Tap("Account/Online/Delete");
    Testing::SaveScreenshot("delete_question");
    Tap("Buttons/Yes");
    StepSeconds(2);
    EXPECT_FALSE(Auth().IsLoggedIn());
    EXPECT_EQ(Get<PlayPersistentDataSO>("profile/player").PremiumCurrency(), 0);
    // The remembered login method has to go as well, because a start-up that finds one signs in by
    // itself.
    EXPECT_EQ(Auth().SilentLoginMethod(), 0);
}

TEST_F(AccountScreensTest, StartUpSignsInBehindThePanelAndGoesOnWhateverHappens) {
    Boot();
    EXPECT_FALSE(PanelShown()) << "a fresh install goes on at once";

    // Remembering a provider and then restarting is what makes the next start sign in silently.
    // The first boot had none remembered and so showed no panel.
    Auth().SetSilentLoginMethod(LoginProvider::GamesService);
    Restart();
    // Holds the login open long enough to catch the panel while it is still signing in.
    Backend().DelayCall("LoginWithServerAuthCode", 120);
    // Loads the first scene directly, because the test has to stop and look half way through the
    // start-up before it waits for the room.
    LoadScene("scenes/first");
    ASSERT_TRUE(StepUntil([this] { return FindObjectOfType<LoginPopup>() && PanelShown(); }, 5));
    EXPECT_FALSE(ButtonsShown()) << "no buttons while it signs in";
    Testing::SaveScreenshot("login_panel");
    WaitForRoom("missions/opening/config");
    EXPECT_TRUE(Auth().IsLoggedIn());
    EXPECT_FALSE(PanelShown());

    Restart();
    // The start-up must not hang on a refused login: it ends with the panel away and the player
    // signed out.
    Backend().FailCall("LoginWithServerAuthCode", "down");
    Boot();
    EXPECT_FALSE(Auth().IsLoggedIn()) << "a failed silent login plays offline";
    EXPECT_FALSE(PanelShown());
}

TEST_F(AccountScreensTest, WhileLoggedInTheGamesButtonShowsTheLinkAndCannotBePressed) {
    Auth().SetSilentLoginMethod(LoginProvider::GamesService);
    Restart();
    BootToHome(); // where no lesson's shade covers the panel
    ASSERT_TRUE(Auth().IsLoggedIn());
    Only<LoginPopup>().Show(LoginMode::Login);
    Step();
    EXPECT_EQ(TextOf("Buttons/Connect"), "Connected");
    EXPECT_FALSE(
        Testing::FindWidget("Buttons/Connect").GetSceneObject().GetComponent<RippleButton>()->IsInteractable());
    // The tap is followed by no waiting, so a login that it wrongly began would still be running
    // and show up in IsLoggingIn.
    Testing::Touch(*this).Tap("Buttons/Connect");
    EXPECT_FALSE(Auth().IsLoggingIn());
    Testing::SaveScreenshot("login_panel_connected");
    Only<LoginPopup>().Hide();
}

TEST_F(AccountScreensTest, ALoginAfterDeletionOnlyBegins) {
    Boot();
    // Reached by its path under the popup, as the panel is hidden after a fresh boot and its
    // button is not there to be tapped.
    LoginButton& button = *Only<LoginPopup>()
                               .GetSceneObject()
                               .GetTransform()
                               .Find("Container/Card/Buttons/Connect")
                               ->GetSceneObject()
                               .GetComponent<LoginButton>();
    Only<LoginPopup>().Show(LoginMode::LoginAfterDelete);
    // In this mode the click puts the buttons away but leaves no login behind: a second later the
    // account is neither signed in nor signing in.
    button.OnClicked();
    StepSeconds(1);
    EXPECT_FALSE(ButtonsShown());
    EXPECT_FALSE(Auth().IsLoggedIn());
    EXPECT_FALSE(Auth().IsLoggingIn());
}

TEST_F(AccountScreensTest, ABackupWaitsAnHourOnTheTrustedClock) {
    BootToHome();
    Tap("Wallet/Settings");
    Tap("Account/Offline/Connect");
    StepSeconds(2);
    // An unreadable stored time counts as 0, which is long past, so it cannot lock the backup
    // button.
    Preferences::SetString("last_time_backup", "not a number");
    EXPECT_EQ(BackupDataPopup::LastTimeBackUp(), 0);

    // A copy without a time of change shows the one made from its write counter.
    Ref<PersistentData> copy = New<PersistentData>();
    copy->Set("save_time", TimeUtils::SecondsToTicks(Testing::Sandbox::StartUtc));
    Player().UpdateCloudSave(copy, {}, true, false);
    StepSeconds(0.5);
    OpenBackup();
    EXPECT_THAT(TextOf("Some/Modified"), HasSubstr("01/15/2025"));
    // Taps without the fixture's 0.6 seconds and steps two frames, just enough for the time of the
    // backup to be stored before it is read below.
    Testing::Touch(*this).Tap("Buttons/Backup");
    Step(2);
    const double madeAt = TimeUtils::TicksToSeconds(BackupDataPopup::LastTimeBackUp());

    // The countdown shows 3600 minus the seconds gone by: after 30 it is 3570, or 59:30, and after
    // 3570 it is 30, or 00:30.
    for (const auto& [later, shown] : {std::pair{30.0, "59:30"}, std::pair{3570.0, "00:30"}}) {
        AdvanceTo(madeAt, later);
        EXPECT_THAT(TextOf("Buttons/Wait"), EndsWith(shown));
    }
    // A tenth of a second short of the hour, where the button must still be locked.
    AdvanceTo(madeAt, 3599.9);
    EXPECT_FALSE(CanTouch("Buttons/Backup"));
    // It looks at the clock once a second, so the button is back within the second after the hour.
    AdvanceTo(madeAt, 3601.1);
    EXPECT_TRUE(CanTouch("Buttons/Backup"));

    // An answer of no copy, here for want of a login, still starts the hour and says that there is none.
    Backend().ForgetAllCredentials();
    Tap("Buttons/Backup");
    EXPECT_NEAR(TimeUtils::TicksToSeconds(BackupDataPopup::LastTimeBackUp()), TimeUtils::CurrentSeconds(), 1);
    EXPECT_THAT(TextOf("Body/None"), HasSubstr("no copy"));
    EXPECT_TRUE(Testing::FindWidgets("Body/Some").empty());
    StepSeconds(1.1); // until the popup next looks at the clock
    EXPECT_FALSE(CanTouch("Buttons/Backup"));

    // A time of the last backup in the future is pulled back to now.
    BackupDataPopup::SetLastTimeBackUp(TimeUtils::CurrentTicks() + TimeUtils::SecondsToTicks(99999));
    PressEscape();
    // The correction happens as the popup opens, hence the Escape before this tap.
    Tap("Account/Online/Backup");
    EXPECT_NEAR(TimeUtils::TicksToSeconds(BackupDataPopup::LastTimeBackUp()), TimeUtils::CurrentSeconds(), 1);
}

TEST_F(AccountScreensTest, TheCommunityButtonsOpenTheirPages) {
    SceneObject& holder = SceneObject::Create("Links");
    SocialButton& social = holder.AddComponent<SocialButton>();
    // The handlers are called directly, so the component needs no button or canvas around it, and
    // the address is read back from Device.
    social.OnClickDiscord();
    EXPECT_EQ(Device::LastOpenedUrl(), "https://chat.example/invite/quorvane");
    social.OnClickFacebookGroup();
    EXPECT_THAT(Device::LastOpenedUrl(), HasSubstr("example"));
}

} // namespace
