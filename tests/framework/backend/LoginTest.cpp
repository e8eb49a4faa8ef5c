#include <gmock/gmock.h>

#include "engine/Core/Preferences.h"
#include "framework/backend/Logins.h"
#include "tests/framework/backend/BackendTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The counters tell apart an operation that completed, one that failed and one that never
// answered, which leaves both at 0. A second answer shows as a 2, so the tests compare with exact
// numbers.
class LoginTest : public BackendTest {
protected:
    struct Outcome {
        int completed = 0;
        int failed = 0;
    };

    // The delegate keeps a reference to the counter, so the counter must outlive the last possible
    // call. The tests declare it as a local and settle the operation before it goes out of scope.
    Delegate<> Count(int& counter) {
        return {nullptr, [&counter] { ++counter; }};
    }

    // The flag has to be set before Start, because it is the start that brings the services up
    // with it.
    void Offline() {
        settings.offline = true;
        Start();
    }
};

TEST_F(LoginTest, AFreshInstallGoesOnAtOnceWithoutTheNetwork) {
    Outcome outcome;
    // With no remembered provider there is nothing to try, and that counts as completed, not as
    // failed. The callback comes before SilentLogin returns, as no Settle follows.
    Auth().SilentLogin(Count(outcome.completed), Count(outcome.failed));
    EXPECT_EQ(outcome.completed, 1);
    EXPECT_FALSE(Auth().IsLoggedIn());
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "backend"));
}

TEST_F(LoginTest, WithoutANetworkOnlyALoginFromAButtonSaysSo) {
    // The remembered provider is set before Offline starts the game again and has to survive that
    // start. The first test shows that a login with none remembered completes, while this one must
    // fail.
    Auth().SetSilentLoginMethod(LoginProvider::GamesService);
    Offline();
    Outcome silent;
    Auth().SilentLogin(Count(silent.completed), Count(silent.failed));
    EXPECT_EQ(silent.failed, 1);
    EXPECT_FALSE(Auth().IsLoggingIn());
    EXPECT_THAT(TakeDialogs(), IsEmpty());

    Outcome pressed;
    // The same provider and the same missing network as above, but asked for by Login: the failure
    // is counted just once and now comes with a dialog.
    Auth().Login(LoginProvider::GamesService, Count(pressed.completed), Count(pressed.failed), false);
    EXPECT_EQ(pressed.failed, 1);
    EXPECT_THAT(TakeDialogs(), ElementsAre("ERROR_MESSAGE"));
    EXPECT_EQ(LastDialog().yesBtn, "OK");
    TakeErrors();
}

TEST_F(LoginTest, ASecondLoginWhileOneRunsIsDropped) {
    Games().SetAccount("ann");
    Outcome first;
    Outcome second;
    Auth().Login(LoginProvider::GamesService, Count(first.completed), Count(first.failed), false);
    // The first login is still running here, as nothing has settled yet. The second call is
    // dropped without an answer, so a caller must not wait for either of its callbacks.
    Auth().Login(LoginProvider::GamesService, Count(second.completed), Count(second.failed), false);
    Settle();
    EXPECT_EQ(first.completed, 1);
    // Neither counter can go below 0, so a sum of 0 proves that both stayed there.
    EXPECT_EQ(second.completed + second.failed, 0);
    EXPECT_EQ(watcher->blockers, 0);
    TakeErrors();
}

TEST_F(LoginTest, AGamesLoginIsRememberedWithEveryLinkedProvider) {
    ASSERT_TRUE(LogInAs("ann", "Hero"));
    // The provider is read from the preferences themselves, not through Auth(), which fixes the
    // key under which later starts look for it.
    EXPECT_EQ(Preferences::GetInt("silent_login_method"), LoginProvider::GamesService);
    EXPECT_THAT(Auth().LinkedMethods(), ElementsAre(LoginProvider::GamesService));
    EXPECT_EQ(Player().PlayerId(), Auth().LoginResultSuccessData().Result.PlayFabId);
    // A new account is named after the player's games name, which has yet to be stored.
    EXPECT_EQ(Auth().LoginResultSuccessData().DisplayName, "Hero");
    EXPECT_TRUE(Auth().LoginResultSuccessData().DisplayNameChanged);
    EXPECT_EQ(watcher->blockers, 0);
    // The log names a provider as the backend does.
    EXPECT_THAT(LogLines(),
                testing::IsSupersetOf(std::vector<std::string>{
                    "[Authentication] Try login by GooglePlayGames...",
                    "[Authentication] Login with GooglePlayGames Success! PlayerId: " + Player().PlayerId()}));
    TakeErrors(); // the new account's display name has no parts yet
}

TEST_F(LoginTest, ACancelledGamesSignInFailsQuietlyWhenSilentAndAsksForAnUpdateOtherwise) {
    // An empty account name makes the games sign-in fail the way a cancelled one does. The backend
    // is not the cause here, so the dialog below advises an update instead of quoting a backend
    // error.
    Games().SetAccount("");
    Auth().SetSilentLoginMethod(LoginProvider::GamesService);
    Outcome silent;
    Auth().SilentLogin(Count(silent.completed), Count(silent.failed));
    Settle();
    EXPECT_EQ(silent.failed, 1);
    EXPECT_THAT(TakeDialogs(), IsEmpty());

    Outcome pressed;
    Auth().Login(LoginProvider::GamesService, Count(pressed.completed), Count(pressed.failed), false);
    Settle();
    EXPECT_EQ(pressed.failed, 1);
    EXPECT_THAT(TakeDialogs(), ElementsAre("FAILED_TO_LOG_IN_WITH_GOOGLE_PLAY_GAMES_CONSIDER"));
    EXPECT_EQ(LastDialog().yesBtn, "UPDATE");
    EXPECT_EQ(LastDialog().noBtn, "CANCEL");
    TakeErrors();
}

TEST_F(LoginTest, ABackendThatRefusesTheCodeIsReportedWithTheProvidersName) {
    // The account is set so that the games sign-in succeeds and the failure comes from the backend
    // call that follows it.
    Games().SetAccount("ann");
    Backend().FailCall("LoginWithServerAuthCode", "Code refused");
    Outcome pressed;
    Auth().Login(LoginProvider::GamesService, Count(pressed.completed), Count(pressed.failed), false);
    Settle();
    EXPECT_EQ(pressed.failed, 1);
    EXPECT_THAT(TakeDialogs(), ElementsAre("LOGIN_FAILED_DESC"));
    // The parameters fill the text of the dialog in this order: first the provider's name as the
    // player knows it, then the backend's own message. The log uses a different name for the same
    // provider, GooglePlayGames.
    EXPECT_THAT(LastDialog().params, ElementsAre("Play Games", "Code refused"));
    EXPECT_FALSE(Auth().IsLoggedIn());
    EXPECT_EQ(watcher->blockers, 0);
    TakeErrors();
}

TEST_F(LoginTest, ARememberedProviderThatIsGoneIsAFailedLogin) {
    // No login method answers to this number. The failure, the end of the logging-in state and the
    // release of the blockers all have to happen inside SilentLogin, since nothing settles before
    // the checks.
    Auth().SetSilentLoginMethod(77);
    Outcome silent;
    Auth().SilentLogin(Count(silent.completed), Count(silent.failed));
    EXPECT_EQ(silent.failed, 1);
    EXPECT_FALSE(Auth().IsLoggingIn());
    EXPECT_EQ(watcher->blockers, 0);
    TakeErrors();
}

TEST_F(LoginTest, TheDeviceLoginTakesTheNameBeforeTheCountry) {
    LoginSuccessData success;
    BaseLogin& device = *Auth().GetLoginMethod(LoginProvider::CustomId);
    // The method is called directly, because its delegate receives the LoginSuccessData, while the
    // delegates given to Auth().Login in these tests carry no data.
    device.Login({nullptr, [&](const LoginSuccessData& data) { success = data; }}, {}, false);
    Settle();
    // An account without a stored name falls back to its id. That is no change of name, so
    // DisplayNameChanged stays false and nothing asks for the name to be stored.
    EXPECT_EQ(success.DisplayName, success.Result.PlayFabId);
    EXPECT_FALSE(success.DisplayNameChanged);
    TakeErrors();

    Auth().Login(LoginProvider::CustomId, {}, {}, false);
    Settle();
    Backend().UpdateUserTitleDisplayName("Bob|US|0", {}, {});
    Settle();
    device.Login({nullptr, [&](const LoginSuccessData& data) { success = data; }}, {}, false);
    Settle();
    // The stored text is "Bob|US|0", and the name is what stands before the first bar. The country
    // and the status must not leak into it.
    EXPECT_EQ(success.DisplayName, "Bob");
    EXPECT_FALSE(success.DisplayNameChanged);
    TakeErrors();

    // A name of any size, from the account's folder, leaves the log short.
    const std::filesystem::path account = DataFolder() / "backend" / "accounts" / success.Result.PlayFabId;
    std::string stored = Disk().Read(account);
    // The 8 is the length of "Bob|US|0", so exactly the stored name is swapped for one with 4 <<
    // 20 = 4194304 letters. If the text were not in the file, find would give npos and replace
    // would throw, so the test cannot pass on an unchanged account.
    stored.replace(stored.find("Bob|US|0"), 8, std::string(4 << 20, 'x') + "|ZZ|q");
    Disk().Write(account, stored);
    device.Login({nullptr, [&](const LoginSuccessData& data) { success = data; }}, {}, false);
    Settle();
    // The run of x is exactly 4 << 20 long, so a strictly greater size means that the name also
    // keeps some of the text behind the first bar.
    EXPECT_GT(success.DisplayName.size(), 4 << 20) << "only its line in the log is cut";
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("from name: xxx")));
    // The bound leaves 30 characters over the longest line for what the log puts around a message
    // that it has cut.
    for (const std::string& line : LogLines()) EXPECT_LE(line.size(), Engine::Log::LongestLine + 30);
}

TEST_F(LoginTest, LinkingTheGamesAccountNamesTheAccountAndRemembersTheProvider) {
    Auth().Login(LoginProvider::CustomId, {}, {}, false);
    Settle();
    // The start-up processing gives the account its id as its name. The link below can then be
    // seen to replace that name with the games name.
    Player().ProcessAfterLoginOnStartUp(Auth().LoginResultSuccessData(), {});
    Settle(30);
    ASSERT_EQ(Player().DisplayName(), Player().PlayerId());
    TakeDialogs();
    TakeErrors();

    Games().SetAccount("ann", "Hero");
    // Just the first update of the name fails. The link itself succeeds, so an error dialog and
    // the message of success both appear.
    Backend().FailCall("UpdateUserTitleDisplayName", "busy", 1);
    int done = 0;
    Auth().Link(LoginProvider::GamesService, Count(done), false);
    Settle(20);
    EXPECT_EQ(done, 1) << "a failed name update still ends the link";
    EXPECT_THAT(LogLines(),
                testing::IsSupersetOf(std::vector<std::string>{"[Authentication] Try login by Custom...",
                                                               "[Authentication] Try link with GooglePlayGames..."}));
    // The error dialog is the first of the two, so LastDialog would give the wrong one. The Ref is
    // taken before TakeDialogs empties the list and keeps the dialog alive until its button is
    // pressed below.
    const Ref<ConfirmationData> failure = watcher->dialogs.front();
    EXPECT_THAT(TakeDialogs(), ElementsAre("ERROR_MESSAGE", "GAME_DATA_SAVED_TO_YOUR_0_ACCOUNT"));
    failure->onYesEvent(); // the retry of the name
    Settle();
    EXPECT_EQ(done, 1) << "and is recorded once";
    EXPECT_THAT(TakeDialogs(), IsEmpty());
    EXPECT_EQ(Player().DisplayName(), "Hero");
    EXPECT_THAT(Auth().LinkedMethods(), UnorderedElementsAre(LoginProvider::CustomId, LoginProvider::GamesService));
    EXPECT_EQ(Auth().SilentLoginMethod(), LoginProvider::GamesService);
    EXPECT_EQ(watcher->blockers, 0);
    TakeErrors();
}

TEST_F(LoginTest, AGamesAccountOfAnotherPlayerIsMovedOnlyWhenThePlayerSaysYes) {
    ASSERT_TRUE(LogInAs("ann"));
    // Clearing the login data lets the device login that follows sign in as another player, while
    // the games account stays linked to ann's. That is the conflict which Link then reports.
    Auth().ClearLoginData();
    Auth().Login(LoginProvider::CustomId, {}, {}, false);
    Settle();
    TakeErrors();

    int done = 0;
    Auth().Link(LoginProvider::GamesService, Count(done), false);
    Settle();
    EXPECT_THAT(TakeDialogs(), ElementsAre("THIS_ACCOUNT_IS_ALREADY"));
    EXPECT_EQ(done, 0);
    // Saying no ends the link at once and still counts as done, so the caller gets its answer
    // whichever button is pressed.
    LastDialog().onNoEvent();
    EXPECT_EQ(done, 1);

    Auth().Link(LoginProvider::GamesService, Count(done), false);
    Settle();
    // Saying yes moves the games account to the current player. The work goes through the backend,
    // so the answer comes after a Settle, unlike the answer to no.
    LastDialog().onYesEvent();
    Settle(20);
    EXPECT_EQ(done, 2);
    EXPECT_THAT(Auth().LinkedMethods(), testing::Contains(LoginProvider::GamesService));

    // A sign-in that the player cancels ends the link with the advice to update the games service.
    TakeDialogs();
    Games().SetAccount("");
    Auth().Link(LoginProvider::GamesService, Count(done), false);
    Settle();
    EXPECT_THAT(TakeDialogs(), ElementsAre("FAILED_TO_LOG_IN_WITH_GOOGLE_PLAY_GAMES_CONSIDER"));
    EXPECT_EQ(done, 3);
    EXPECT_EQ(watcher->blockers, 0);
    TakeErrors();
}

TEST_F(LoginTest, UnlinkingAsksFirstAndInTheBackgroundFailsSilently) {
    ASSERT_TRUE(LogInAs("ann"));
    TakeErrors();
    int done = 0;
    Auth().UnlinkWithConfirmation(LoginProvider::GamesService, Count(done));
    EXPECT_THAT(TakeDialogs(), ElementsAre("ARE_YOU_SURE_YOU_WANT_TO_UNLINK"));
    // A refusal ends the operation through the same callback as a success, so a caller has to look
    // at LinkedMethods to learn what happened.
    LastDialog().onNoEvent();
    EXPECT_EQ(done, 1);
    EXPECT_THAT(Auth().LinkedMethods(), ElementsAre(LoginProvider::GamesService));

    Backend().FailCall("UnlinkServerAuthCode", "Nope");
    // The count is taken just before the unlink, so the check below sees what this one call adds:
    // a single line and no line about the failure.
    const std::size_t lines = LogLines().size();
    Auth().Unlink(*Auth().GetLoginMethod(LoginProvider::GamesService), Count(done), true);
    Settle();
    EXPECT_EQ(done, 2);
    EXPECT_THAT(TakeDialogs(), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(LogLines().size(), lines + 1) << "only the attempt is logged";
    EXPECT_THAT(Auth().LinkedMethods(), ElementsAre(LoginProvider::GamesService));

    // The fault has to go before the next unlink, which is meant to reach the backend and succeed.
    Backend().ClearFaults();
    Auth().UnlinkWithConfirmation(LoginProvider::GamesService, Count(done));
    LastDialog().onYesEvent();
    Settle();
    EXPECT_EQ(done, 3);
    EXPECT_THAT(Auth().LinkedMethods(), IsEmpty());
    EXPECT_EQ(Auth().SilentLoginMethod(), LoginProvider::GamesService) << "unlinking keeps the remembered provider";
}

TEST_F(LoginTest, UnlinkingAllRemovesOnlyFacebook) {
    int done = 0;
    // Neither a missing set nor one that holds just the games service leaves anything to unlink,
    // so both calls complete at once, even with nobody logged in.
    Auth().UnlinkAll(nullptr, Count(done), true);
    const std::set<int> games{LoginProvider::GamesService};
    Auth().UnlinkAll(&games, Count(done), true);
    EXPECT_EQ(done, 2);

    ASSERT_TRUE(LogInAs("ann"));
    TakeErrors();
    const std::set<int> both{LoginProvider::GamesService, LoginProvider::Facebook};
    // With Facebook in the set a backend call is made: done stays at 2 until the Settle. The
    // refusal of that call still ends the operation, so done reaches 3.
    Backend().FailCall("UnlinkFacebookAccount", "no such link", 1);
    Auth().UnlinkAll(&both, Count(done), true);
    EXPECT_EQ(done, 2);
    Settle();
    EXPECT_EQ(done, 3);
}

TEST_F(LoginTest, AppleAndFacebookCannotLinkOnThisBuild) {
    auto& apple = static_cast<AppleLogin&>(*Auth().GetLoginMethod(LoginProvider::Apple));
    EXPECT_EQ(AppleLogin::RandomNonce(0), "");
    // 32 bytes written as padded Base64 take 11 groups of 4 characters, which makes 44. A size of
    // 0 gives an empty text.
    EXPECT_EQ(AppleLogin::RandomNonce(32).size(), 44u);
    EXPECT_NE(AppleLogin::RandomNonce(16), AppleLogin::RandomNonce(16));
    apple.SetIdentityToken("secret-token");
    EXPECT_EQ(apple.IdentityToken(), "secret-token");

    ASSERT_TRUE(LogInAs("ann"));
    TakeErrors();
    LinkErrorData refused;
    apple.LinkWithPlayFab({}, {nullptr, [&](const LinkErrorData& error) { refused = error; }}, false);
    Settle();
    EXPECT_THAT(refused.Error, testing::HasSubstr("cannot be checked"));
    EXPECT_FALSE(refused.AlreadyLinked);

    auto& facebook = static_cast<FacebookLogin&>(*Auth().GetLoginMethod(LoginProvider::Facebook));
    // The error left by Apple is cleared first. Otherwise the check below would pass on it even if
    // Facebook never answered.
    refused = {};
    facebook.Link("secret-token", {}, {nullptr, [&](const LinkErrorData& error) { refused = error; }}, true);
    Settle();
    EXPECT_THAT(refused.Error, testing::HasSubstr("cannot be checked"));
    // Both providers were given the same token text, so this one search of the log covers the two
    // of them.
    for (const std::string& line : LogLines()) EXPECT_THAT(line, testing::Not(testing::HasSubstr("secret-token")));
}

} // namespace
} // namespace Velmora
