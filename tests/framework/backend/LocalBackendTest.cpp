#include <sys/stat.h>

#include <gmock/gmock.h>

#include "engine/Network/Json.h"
#include "tests/framework/backend/BackendTest.h"

namespace Velmora {
namespace {

using testing::HasSubstr;

class LocalBackendTest : public BackendTest {
protected:
    // Steps until the answer is in. A failed login marks the test as failed but does not stop it,
    // and the caller then gets an empty result.
    LoginResult DeviceLogin(const std::string& deviceId) {
        std::optional<LoginResult> result;
        Backend().LoginWithAndroidDeviceId(deviceId, true, Authentication::GetInfoRequestParametersOnLogIn(),
                                           {nullptr, [&](const LoginResult& answer) { result = answer; }},
                                           {nullptr, [](const std::string& error) { ADD_FAILURE() << error; }});
        StepUntil([&] { return result.has_value(); }, 1);
        return result.value_or(LoginResult{});
    }

    // Runs a call and returns its error, or an empty text if none came within three frames. The
    // callback writes to a local variable, so the call has to answer within those frames.
    std::string Failure(const std::function<void(BackendClient::Failure)>& call) {
        std::string error;
        call({nullptr, [&error](const std::string& message) { error = message; }});
        Step(3);
        return error;
    }
};

TEST_F(LocalBackendTest, AnswersInALaterFrameAndKeepsItsAccountsInTheFolder) {
    bool answered = false;
    Backend().LoginWithAndroidDeviceId("device-1", true, {}, {nullptr, [&](const LoginResult&) { answered = true; }},
                                       {});
    // Checked before any step: an answer must never arrive from inside the call itself.
    EXPECT_FALSE(answered);
    Step();
    EXPECT_TRUE(answered);

    const LoginResult again = DeviceLogin("device-1");
    EXPECT_FALSE(again.NewlyCreated);
    const std::filesystem::path account = DataFolder() / "backend" / "accounts" / again.PlayFabId;
    ASSERT_TRUE(std::filesystem::exists(account));
    struct stat status{};
    ASSERT_EQ(stat(account.c_str(), &status), 0);
    // The mask 077 covers the rights of the group and of others: a mode of 0640 would leave 040
    // and fail.
    EXPECT_EQ(status.st_mode & 077, 0u) << "only the owner may read an account";
}

TEST_F(LocalBackendTest, EveryCallButALoginNeedsALiveSession) {
    EXPECT_THAT(Failure([&](auto failed) { Backend().UpdateUserData({.Data = {{"k", "v"}}}, {}, failed); }),
                HasSubstr("NotAuthenticated"));
    const LoginResult login = DeviceLogin("device-1");
    Backend().ForgetAllCredentials();
    EXPECT_FALSE(Backend().IsClientLoggedIn());
    EXPECT_THAT(Failure([&](auto failed) { Backend().GetTitleData({}, failed); }), HasSubstr("NotAuthenticated"));

    // A session ends with its account, whoever still holds the ticket.
    DeviceLogin("device-1");
    // The same device id leads to the same account, so the id from the first login names the file
    // of the second session too. The client still holds its ticket, so the refusal shows that the
    // account is looked up on each call.
    std::filesystem::remove(DataFolder() / "backend" / "accounts" / login.PlayFabId);
    EXPECT_THAT(Failure([&](auto failed) { Backend().UpdateUserTitleDisplayName("Ann|FR|0", {}, failed); }),
                HasSubstr("NotAuthenticated"));
}

TEST_F(LocalBackendTest, ASessionEndsWithItsSitting) {
    DeviceLogin("device-1");
    const std::filesystem::path sessions = DataFolder() / "backend" / "sessions";
    // Without this, the count of 0 after the restart could simply mean that no session was ever
    // written.
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(sessions), {}), 1);
    Start();
    EXPECT_FALSE(Backend().IsClientLoggedIn());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sessions), {}), 0);
}

TEST_F(LocalBackendTest, AnIdNeverNamesAPathOutsideTheFolder) {
    // Used as it stands, this would climb from backend/identities up to the data folder, where the
    // test looks for it below. An absolute path is worse: joined to a folder, it replaces the
    // folder altogether.
    DeviceLogin("../../escape");
    DeviceLogin("/etc/passwd");
    std::vector<std::string> identities;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder() / "backend" / "identities")) {
        identities.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(identities, testing::UnorderedElementsAre("2%3A%2E%2E%2F%2E%2E%2Fescape", "2%3A%2Fetc%2Fpasswd"));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "escape"));
    EXPECT_EQ(SharedFolder::EscapeName("../a b"), "%2E%2E%2Fa%20b");
    // An empty id still needs a file name of its own, since joining an empty name would give the
    // folder itself.
    EXPECT_EQ(SharedFolder::EscapeName(""), "%");
    TakeErrors();
}

TEST_F(LocalBackendTest, AnotherPlayersPrivateDataStaysHidden) {
    const LoginResult ann = DeviceLogin("ann");
    // No permission is given here, which keeps the entry private. Only the one marked Public may
    // reach another player.
    Backend().UpdateUserData({.Data = {{"secret", "1"}}}, {}, {});
    Backend().UpdateUserData({.Data = {{"shown", "2"}}, .Permission = "Public"}, {}, {});
    Step(2);
    DeviceLogin("bob");
    UserData seen;
    // Asks for Ann's data by her id while Bob is the one logged in.
    Backend().GetUserData(ann.PlayFabId, {}, {nullptr, [&](const UserData& data) { seen = data; }}, {});
    Step(2);
    EXPECT_FALSE(seen.contains("secret"));
    EXPECT_EQ(seen["shown"].Value, "2");
}

TEST_F(LocalBackendTest, TestsCanFailOrDelayAnyCall) {
    DeviceLogin("ann");
    // The 1 is how many calls fail: the next call gets the injected error, and the one after it
    // succeeds again.
    Backend().FailCall("UpdateUserData", "Injected", 1);
    EXPECT_EQ(Failure([&](auto failed) { Backend().UpdateUserData({.Data = {{"k", "v"}}}, {}, failed); }), "Injected");
    EXPECT_EQ(Failure([&](auto failed) { Backend().UpdateUserData({.Data = {{"k", "v"}}}, {}, failed); }), "");

    Backend().DelayCall("GetTitleData", 30);
    bool answered = false;
    Backend().GetTitleData({nullptr, [&](const TitleData&) { answered = true; }}, {});
    // The answer is due in frame 30 exactly, so it must be absent after 29 and present one step
    // later.
    Step(29);
    EXPECT_FALSE(answered);
    Step();
    EXPECT_TRUE(answered);
}

TEST_F(LocalBackendTest, ADisplayNameIsMeasuredInCharactersNotBytes) {
    DeviceLogin("ann");
    std::string accented;
    for (int letter = 0; letter < 16; ++letter) accented += "é";
    const struct {
        std::string name;
        // Whether the name should be accepted, which shows as an empty error.
        bool stored;
    } cases[] = {
        {accented + "|FR|0", true}, // the longest name the game sends: 21 characters in 37 bytes
        {"abcdefghijklmnopqrstuvwxy", true},
        {"abcdefghijklmnopqrstuvwxyz", false},
        {"ab", false},
    };
    for (const auto& [name, stored] : cases) {
        const std::string error = Failure([&](auto failed) { Backend().UpdateUserTitleDisplayName(name, {}, failed); });
        EXPECT_EQ(error.empty(), stored) << name << ": " << error;
    }
}

TEST_F(LocalBackendTest, AGamesCodeIsGoodForOneLoginOnly) {
    Games().SetAccount("ann");
    std::string code;
    Games().RequestServerSideAccess(true, {nullptr, [&](const std::string& given) { code = given; }});
    Step();
    ASSERT_FALSE(code.empty());
    bool loggedIn = false;
    Backend().LoginWithServerAuthCode(code, true, {}, {nullptr, [&](const LoginResult&) { loggedIn = true; }}, {});
    Step(2);
    EXPECT_TRUE(loggedIn);
    // The login above used the code up, so it now fails with the same message as a code that was
    // never given out. Each login needs a newly requested code.
    EXPECT_THAT(Failure([&](auto failed) { Backend().LoginWithServerAuthCode(code, true, {}, {}, failed); }),
                HasSubstr("not valid"));
    EXPECT_THAT(Failure([&](auto failed) { Backend().LoginWithServerAuthCode("forged", true, {}, {}, failed); }),
                HasSubstr("not valid"));
}

} // namespace
} // namespace Velmora
