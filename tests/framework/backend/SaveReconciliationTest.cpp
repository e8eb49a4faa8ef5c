/*
 * Checks which save is played when the device and the account's cloud each hold one, and what
 * becomes of the other. AccountWith fills the cloud and signs out, SaveLocally or TakeTurn leaves
 * a file on a device, and StartUpAs or SettingsLoginAs runs the login together with its
 * reconciliation. The tests then read the gold in GameData, the notice for the player, the copies
 * kept aside and the data left in the cloud. UseDevice moves the data folder while the backend
 * folder stays the same, so two installs can take turns on one account. Later tests cover names,
 * uploads, resets, deletion and title data with failing backend calls.
 */
#include <future>
#include <limits>

#include <gmock/gmock.h>

#include "framework/Core/Ticker.h"
#include "framework/DataStorage/DataStorage.h"
#include "framework/DataStorage/Format/SaveFormat.h"
#include "framework/DataStorage/GameData.h"
#include "framework/backend/PlayFabHelper.h"
#include "tests/framework/backend/BackendTest.h"
#include "tests/support/Waits.h"

namespace Velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

// Gold marks a save: each side gets its own amount, so the amount found afterwards tells which
// save won. save_time is compared as a count of writes and not as a clock, so small numbers such
// as 40 and 41 are enough.
class SaveReconciliationTest : public BackendTest {
protected:
    /// The local save, written to its file as the game quits, and the game started again on it.
    void SaveLocally(const std::string& playerId, std::int64_t saveTime, int gold) {
        // An empty id is stored as an empty Any and not as an empty text, which makes a save that
        // belongs to no player yet.
        GameData::Set("player_id", playerId.empty() ? Any() : Any(playerId));
        GameData::Set("save_time", saveTime);
        GameData::Set("gold", gold);
        GameData::OnQuit();
        Start();
        // A fatal check in a helper leaves just the helper, not the test that called it. It also
        // needs a function that returns void.
        ASSERT_TRUE(GameData::HasSaveFile());
    }

    /// The next start is that of another install on the machine, which shares its backend with this one.
    void UseDevice(const std::string& name) {
        // The backend folder is pinned under home before the data folder moves, or each install
        // would get a backend of its own. The first device is home itself and any other is a
        // folder inside it, so the second one's save is at home/second/data.dat. Both settings
        // must stand before Start.
        settings.backendFolder = home / "backend";
        UseDataFolder(name == "first" ? home : home / name);
        Start();
    }

    /// What a file that the game kept aside holds.
    static Ref<PersistentData> KeptIn(const std::filesystem::path& file) {
        return SaveFormat::Deserialize(Disk().Read(file)).As<PersistentData>();
    }

    // Taken when the fixture is built, before a test can call UseDevice, so it keeps naming the
    // first device's folder after DataFolder has moved on.
    const std::filesystem::path home = DataFolder();

    static Ref<PersistentData> ACloudSave(const std::string& playerId, std::int64_t saveTime, int gold) {
        Ref<PersistentData> save = New<PersistentData>();
        save->Set("player_id", playerId);
        save->Set("save_time", saveTime);
        save->Set("gold", gold);
        return save;
    }

    /// What the account holds on the backend, put there directly.
    void StoreInCloud(const std::map<std::string, std::string>& values) {
        // The update is answered later, so without the Settle a following login could still find
        // the old data.
        Backend().UpdateUserData({.Data = values}, {}, {});
        Settle();
    }

    std::map<std::string, std::string> CloudData() {
        // The callback shares ownership of the result, so an answer that came after this function
        // had returned would still write to live memory.
        auto data = std::make_shared<UserData>();
        Backend().GetUserData("", {}, {nullptr, [data](const UserData& found) { *data = found; }}, {});
        Settle();
        std::map<std::string, std::string> values;
        for (const auto& [key, record] : *data) values[key] = record.Value;
        return values;
    }

    /// A login as this games account, and the start-up's settling behind it.
    int StartUpAs(const std::string& account) {
        // The counter is reset after the login and before the processing, so it counts this
        // start-up alone. A result of 0 means that the settling had not ended when the waiting ran
        // out.
        LogInAs(account);
        settled = 0;
        Player().ProcessAfterLoginOnStartUp(Auth().LoginResultSuccessData(), {nullptr, [this] { ++settled; }});
        StepUntil([this] { return settled > 0; }, 3);
        return settled;
    }

    /// How often the settling of the last settings login has ended; it may still be waiting for the player.
    int SettingsLoginAs(const std::string& account) {
        LogInAs(account);
        settled = 0;
        Player().ProcessAfterLoginFromOfflineInSettings(Auth().LoginResultSuccessData(),
                                                        {nullptr, [this] { ++settled; }});
        // This waits for a fixed stretch and not for the end of the settling, because a login that
        // has opened a dialog does not end until a button is pressed. The result is then 0, and
        // the test answers through LastDialog.
        Settle(30);
        return settled;
    }

    // A member and not a local, because the callback of a settings login can come long after the
    // helper has returned, when a test presses a button.
    int settled = 0;

    /// A turn on a device: it starts online, plays, backs its save up by hand and quits.
    void TakeTurn(const std::string& device, int goldWon) {
        UseDevice(device);
        StartUpAs("ann");
        // The win is added to whatever the start-up loaded. A turn that got lost on the way would
        // therefore show as a total that is too low.
        GameData::Set("gold", GameData::Get<int>("gold") + goldWon);
        GameData::Write();
        Player().UpdateCloudSave(&GameData::Contents(), {}, false, false);
        // The upload has to arrive before the device quits, since the other device starts from
        // what it finds in the cloud.
        Settle();
        GameData::OnQuit();
    }

    /// Makes the copy that a replaced save would go to impossible to write, even for a privileged user.
    static void BlockTheCopy(const std::filesystem::path& folder) {
        // The link takes the name of the first copy and points into a folder that does not exist.
        // Opening it for writing fails for lack of that folder, whereas file permissions would not
        // stop a privileged user.
        std::filesystem::create_symlink(folder / "no such folder" / "copy", folder / "data.dat-replaced-1");
    }

    /// The files of a data folder that the game kept aside for a save that another took the place of.
    static std::vector<std::string> CopiesIn(const std::filesystem::path& folder) {
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.find("-replaced-") != std::string::npos) copies.push_back(name);
        }
        return copies;
    }

    /// The second device starts and plays the cloud save with this gold, told of nothing, and neither device holds a
    /// copy of a replaced save.
    void ExpectTheSecondDevicePlays(int gold) {
        UseDevice("second");
        StartUpAs("ann");
        EXPECT_EQ(GameData::Get<int>("gold"), gold);
        EXPECT_FALSE(GameData::TakeNotice());
        EXPECT_THAT(CopiesIn(home), IsEmpty());
        EXPECT_THAT(CopiesIn(home / "second"), IsEmpty());
        TakeErrors();
    }

    /// An account of that games login with this cloud save and these further values.
    std::string AccountWith(const std::string& account, const Ref<PersistentData>& cloud,
                            std::map<std::string, std::string> values = {{"migrated_to_offline", "1"}}) {
        // The default values mark the account as moved to local saves. Passing {} leaves the mark
        // out, and then each start uploads the save that is played. A null cloud stores no
        // cloud_save key at all.
        LogInAs(account);
        if (cloud) values["cloud_save"] = *PlayFabHelper::SerializeCloudSave(*cloud);
        StoreInCloud(values);
        // The name has all three parts, as in "ann|FR|0", so a later login finds a name, a country
        // and a status and has none to fill in.
        Backend().UpdateUserTitleDisplayName(account + "|FR|0", {}, {});
        Settle();
        const std::string id = Player().PlayerId();
        // Signing out comes last, after the id has been read, so that the test starts with an
        // account on the backend and nobody logged in.
        Auth().ClearLoginData();
        TakeErrors();
        TakeDialogs();
        return id;
    }
};

TEST_F(SaveReconciliationTest, StartUpPlaysTheSaveThatHasSeenMoreWrites) {
    struct Case {
        std::int64_t local;
        std::int64_t cloud;
        int gold;
    };
    // The higher count wins: 40 against 41 plays the cloud's 2 gold and 50 against 0 the local 1.
    // At 41 against 41 the local save stays, so a device that has just backed up is not made to
    // reload.
    for (const Case& each : {Case{40, 41, 2}, Case{41, 41, 1}, Case{50, 0, 1}}) {
        AccountWith("ann", each.cloud > 0 ? ACloudSave("X", each.cloud, 2) : ACloudSave("X", 0, 2));
        SaveLocally("X", each.local, 1);
        EXPECT_EQ(StartUpAs("ann"), 1);
        EXPECT_EQ(GameData::Get<int>("gold"), each.gold) << each.local << " against " << each.cloud;
        // The name and the country come from the text "ann|FR|0" that AccountWith stored,
        // whichever save was played.
        EXPECT_EQ(Player().DisplayName(), "ann");
        EXPECT_EQ(Player().GetCountryCode()->code, ECountryCode::FR);
        Auth().ClearLoginData();
        TakeErrors();
    }
}

TEST_F(SaveReconciliationTest, ACloudSaveAtTheLastCountLosesNoSessionPlayedOnIt) {
    constexpr std::int64_t Limit = std::numeric_limits<std::int64_t>::max();
    // The cloud save already has the highest count that an int64 can hold, so it beats the local 3
    // and one more write cannot raise it.
    AccountWith("ann", ACloudSave("X", Limit, 7));
    SaveLocally("X", 3, 1);
    EXPECT_EQ(StartUpAs("ann"), 1);
    ASSERT_EQ(GameData::Get<int>("gold"), 7);
    GameData::Set("gold", 8);
    GameData::Write();
    // The count stays at the limit and does not wrap round to a negative number, which would make
    // the newest save look like the oldest.
    EXPECT_EQ(GameData::GetSaveTime(), Limit);

    Start();
    // Both sides now stand at the limit. The tie goes to the local save, so the 8 gold of the last
    // session beat the 7 in the cloud.
    EXPECT_EQ(StartUpAs("ann"), 1);
    EXPECT_EQ(GameData::Get<int>("gold"), 8);
    TakeErrors();
}

TEST_F(SaveReconciliationTest, AStartUpKeepsTheLocalProgressAsideBeforeTheCloudSaveReplacesIt) {
    // The local count is 40 and the cloud's 41, so the cloud save is played in each row. The rows
    // differ in the owner of the local save and in whether its gold differs, and these decide
    // about the copy and the message. In the last row both the player and the gold match, so there
    // is nothing to keep.
    const struct {
        std::string localId;
        int localGold;
        std::string told; ///< Nothing when the local save holds no progress of its own.
    } cases[] = {
        {"Y", 1, "SAVE_OF_ANOTHER_PLAYER_KEPT_0"},
        {"", 1, "SAVE_REPLACED_KEPT_0"},
        {"X", 1, "SAVE_REPLACED_KEPT_0"},
        {"X", 2, ""},
    };
    for (const auto& each : cases) {
        AccountWith("ann", ACloudSave("X", 41, 2));
        SaveLocally(each.localId, 40, each.localGold);
        EXPECT_EQ(StartUpAs("ann"), 1);
        EXPECT_EQ(GameData::Get<int>("gold"), 2);
        const std::filesystem::path aside = GameData::Storage().Path().string() + "-replaced-1";
        if (each.told.empty()) {
            EXPECT_FALSE(Disk().Exists(aside)) << "the cloud save holds all that the local one did";
            EXPECT_FALSE(GameData::TakeNotice());
        } else {
            EXPECT_EQ(KeptIn(aside)->Get<int>("gold"), 1) << each.localId;
            EXPECT_THAT(GameData::TakeNotice(), Optional(FieldsAre(each.told, ElementsAre(aside.string()))));
            // The copy is removed so that the next row gets the number 1 again, and so that the
            // last row's check for a missing file is not answered by an older copy.
            Disk().Delete(aside);
        }
        Auth().ClearLoginData();
        TakeErrors();
    }
}

TEST_F(SaveReconciliationTest, ALocalSaveThatCannotBeKeptAsideStays) {
    AccountWith("ann", ACloudSave("X", 41, 2));
    SaveLocally("X", 40, 1);
    // Set after SaveLocally, so the file on disk does not hold it and the restart was not
    // disturbed; just the contents in memory do.
    GameData::Set("spot", Vec3()); // a value that no file can hold
    EXPECT_EQ(StartUpAs("ann"), 1);
    // By the counts the cloud's 41 would win. The copy comes first, though, and when it fails the
    // replacement is called off and the local 1 gold stays.
    EXPECT_EQ(GameData::Get<int>("gold"), 1);
    // With no copy to point to, the notice names the data folder instead of a file.
    EXPECT_THAT(GameData::TakeNotice(), Optional(FieldsAre("SAVE_NOT_REPLACED_0", ElementsAre(DataFolder().string()))));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("cannot be kept aside")));
}

TEST_F(SaveReconciliationTest, OfTwoDevicesOnOneAccountTheOneThatWroteLessKeepsItsCampaignAside) {
    const std::string id = AccountWith("ann", nullptr, {});
    UseDevice("first");
    // Set before SaveLocally, which writes it to the file with the rest as the game quits. A value
    // set afterwards would not be in the file.
    GameData::Set("power", 4);
    SaveLocally(id, 246, 4474);
    StartUpAs("ann"); // uploads the campaign, as the account has not moved to local saves

    UseDevice("second");
    GameData::Set("power", 1);
    SaveLocally(id, 314, 10);
    StartUpAs("ann"); // more writes: its own save stays, and goes up
    EXPECT_EQ(GameData::Get<int>("power"), 1);
    EXPECT_FALSE(GameData::TakeNotice());

    UseDevice("first");
    StartUpAs("ann");
    // The count alone decides: 314 writes beat 246, though the first device's campaign has the
    // higher power and far more gold. This is why the losing save is kept whole and checked value
    // by value below.
    EXPECT_EQ(GameData::Get<int>("power"), 1) << "the save with more writes is played";
    const std::filesystem::path aside = home / "data.dat-replaced-1";
    EXPECT_THAT(GameData::TakeNotice(), Optional(FieldsAre("SAVE_REPLACED_KEPT_0", ElementsAre(aside.string()))));
    EXPECT_EQ(KeptIn(aside)->Get<int>("power"), 4);
    EXPECT_EQ(KeptIn(aside)->Get<int>("gold"), 4474);
    TakeErrors();
}

TEST_F(SaveReconciliationTest, DevicesTakingTurnsKeepNoCopyButOneThatPlayedOnUnsavedKeepsItsProgress) {
    AccountWith("ann", nullptr, {});
    for (int round = 0; round < 5; ++round) {
        for (const char* device : {"first", "second"}) {
            // Each start finds a cloud save with more writes than its own file, but one that grew
            // out of that file. The local save holds nothing of its own then, so it is replaced
            // without a copy or a notice.
            TakeTurn(device, 1);
            EXPECT_FALSE(GameData::TakeNotice()) << device << " in round " << round;
        }
    }
    // 5 rounds of 2 devices with 1 gold each make 10, provided that each turn started from the one
    // before.
    EXPECT_EQ(GameData::Get<int>("gold"), 10) << "every turn's progress came through";
    EXPECT_THAT(CopiesIn(home), IsEmpty());
    EXPECT_THAT(CopiesIn(home / "second"), IsEmpty());

    // The first plays on without a backup, and the second, which never saw that, writes more.
    UseDevice("first");
    StartUpAs("ann");
    // The gems exist on this device alone, since no upload follows the write. They are the
    // progress that the cloud save will lack.
    GameData::Set("gems", 5);
    GameData::Write();
    GameData::OnQuit();
    TakeTurn("second", 1);
    // The extra writes push the second device's count past that of the first, which wrote once
    // more without a backup. Otherwise the first would keep its own save.
    GameData::Write();
    GameData::Write();
    Player().UpdateCloudSave(&GameData::Contents(), {}, false, false);
    Settle();
    GameData::OnQuit();

    UseDevice("first");
    StartUpAs("ann");
    EXPECT_EQ(GameData::Get<int>("gold"), 11);
    const std::filesystem::path aside = home / "data.dat-replaced-1";
    EXPECT_THAT(GameData::TakeNotice(), Optional(FieldsAre("SAVE_REPLACED_KEPT_0", ElementsAre(aside.string()))));
    // Taking the notice removes it, so the player is told once.
    EXPECT_FALSE(GameData::TakeNotice());
    EXPECT_THAT(CopiesIn(home), ElementsAre("data.dat-replaced-1"));
    EXPECT_EQ(KeptIn(aside)->Get<int>("gems"), 5);
    TakeErrors();
}

TEST_F(SaveReconciliationTest, ANewerCloudSaveThatTheLocalOneCannotMakeWayForIsLeftAsItWas) {
    const std::string id = AccountWith("ann", nullptr, {}); // not moved yet, so each start uploads
    UseDevice("second");
    // 41 writes here against the 40 of the first device below: the cloud save should be played
    // there, and the blocked copy is what prevents it.
    SaveLocally(id, 41, 2);
    StartUpAs("ann");
    const std::string newer = CloudData().at("cloud_save");
    GameData::OnQuit();

    UseDevice("first");
    SaveLocally(id, 40, 1);
    BlockTheCopy(home);
    for (const bool fromTheSettings : {false, true}) {
        if (fromTheSettings) {
            // The start-up round left the device logged in, so the settings round first has to
            // sign out.
            Auth().ClearLoginData();
            EXPECT_EQ(SettingsLoginAs("ann"), 1);
            EXPECT_FALSE(Auth().IsLoggedIn()) << "the device stays off the account whose save it cannot take";
            EXPECT_THAT(TakeDialogs(), IsEmpty());
            // The settings login signed out again by itself. The test logs in once more because
            // CloudData below reads the account that is logged in.
            LogInAs("ann");
        } else {
            EXPECT_EQ(StartUpAs("ann"), 1);
        }
        EXPECT_EQ(GameData::Get<int>("gold"), 1) << fromTheSettings;
        EXPECT_THAT(GameData::TakeNotice(), Optional(FieldsAre("SAVE_NOT_REPLACED_0", ElementsAre(home.string()))));
        // An unmoved account is uploaded at each start, so a device that kept its older save could
        // overwrite the newer one. The text must be the same as before, to the last character.
        EXPECT_EQ(CloudData().at("cloud_save"), newer) << fromTheSettings;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("cannot be kept aside")));
    }
}

TEST_F(SaveReconciliationTest, ASaveGrownPastAnyBoundIsNeitherWrittenNorUploadedAndTheOtherDevicePlaysOn) {
    AccountWith("ann", nullptr, {});
    TakeTurn("second", 1);
    TakeTurn("first", 1);
    const std::string uploaded = CloudData().at("cloud_save");

    UseDevice("first");
    StartUpAs("ann");
    // The text alone is as long as the largest save allowed, so together with the other values the
    // save is over the bound.
    GameData::Set("heap", std::string(SaveFormat::LargestSave, 'x'));
    GameData::Write();
    std::optional<SaveNotice> notice;
    // The write is refused in the background, so this waits in real time. TakeNotice hands the
    // notice out once, so the predicate stores it for the check that follows.
    ASSERT_TRUE(Testing::AwaitReal([&] { return (notice = GameData::TakeNotice()).has_value(); },
                                   "the notice of the refused save"));
    EXPECT_THAT(notice, Optional(FieldsAre("SAVE_WRITE_FAILED_0", ElementsAre(home.string()))));
    Player().UpdateCloudSave(&GameData::Contents(), {}, false, false);
    Settle();
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole saves.
    EXPECT_TRUE(CloudData().at("cloud_save") == uploaded) << "nothing larger than a save went up";
    // The async policy puts the quit on a thread of its own, so the test can wait for it and name
    // it if it does not end.
    auto quit = std::async(std::launch::async, [] { GameData::OnQuit(); });
    Testing::AwaitResult(quit, "the quit of a device whose save cannot be written");
    const Ref<PersistentData> kept = KeptIn(home / "data.dat");
    // The file still has the 2 gold of the two turns, 1 from each device.
    EXPECT_EQ(kept->Get<int>("gold"), 2);
    EXPECT_FALSE(kept->ContainsKey("heap")) << "the file keeps its last good save";
    EXPECT_FALSE(Disk().Exists(home / "data.dat-tmp"));

    // The other device took its turn before and finds the cloud save as the first left it: no copy, nothing lost.
    ExpectTheSecondDevicePlays(2);
}

TEST_F(SaveReconciliationTest, ABackupOrAWriteThatFailsLosesNoTurnAndTheOtherDevicePlaysOn) {
    AccountWith("ann", nullptr, {});
    TakeTurn("second", 1);
    TakeTurn("first", 1);
    UseDevice("first");
    StartUpAs("ann");
    // A folder that is not empty stands where the backup goes, so no backup can be made or cleared.
    std::filesystem::create_directory(home / "data.dat-bak");
    // A folder with something in it can be neither overwritten by a file nor removed by a plain
    // delete, so the obstacle stays in place for the rest of the test.
    Disk().Write(home / "data.dat-bak" / "held", "");
    const auto written = [this] { return KeptIn(home / "data.dat")->Get<int>("gold"); };
    GameData::Set("gold", 3);
    GameData::Write();
    // Waiting for the 3 to reach the file keeps the two writes apart, so that the check for a
    // single message below really covers more than one write.
    Testing::AwaitReal([&] { return written() == 3; }, "the write that went without a backup");
    GameData::Set("gold", 5);
    GameData::Write();
    GameData::OnQuit();
    // Read without waiting, because OnQuit has to have finished the last write before it returns.
    EXPECT_EQ(written(), 5) << "the failed backup held up no write";
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("without a backup")).Times(1)) << "told once for all the writes";
    EXPECT_FALSE(GameData::TakeNotice()) << "a save that went in whole is not told as failed";
    Player().UpdateCloudSave(&GameData::Contents(), {}, false, false);
    Settle();
    const std::string uploaded = CloudData().at("cloud_save");

    // Now nothing can be written at all, and the quit still ends.
    std::filesystem::create_directory(home / "data.dat-tmp");
    // The temporary name is taken in the same way, so a new save cannot even be started. The old
    // file is not touched until the new one is complete, which is why the 5 gold survive below.
    Disk().Write(home / "data.dat-tmp" / "held", "");
    GameData::Set("gold", 6);
    GameData::Write();
    auto quit = std::async(std::launch::async, [] { GameData::OnQuit(); });
    Testing::AwaitResult(quit, "the quit of a device whose writes fail");
    // Fetching the result rethrows an exception that the quit may have thrown on its thread, which
    // would otherwise go unnoticed.
    quit.get();
    EXPECT_EQ(KeptIn(home / "data.dat")->Get<int>("gold"), 5);
    EXPECT_TRUE(CloudData().at("cloud_save") == uploaded);

    ExpectTheSecondDevicePlays(5);
}

TEST_F(SaveReconciliationTest, PlayingTheCloudSaveFromTheSettingsKeepsTheLocalProgressAside) {
    const std::string id = AccountWith("ann", nullptr, {});
    UseDevice("first");
    SaveLocally(id, 246, 4474);
    StartUpAs("ann");

    UseDevice("second");
    GameData::Set("gems", 83);
    SaveLocally("", 20, 900);
    // The local save has no owner and the account has a save of its own, so the player is asked,
    // and 0 says that the login waits for the answer.
    EXPECT_EQ(SettingsLoginAs("ann"), 0);
    EXPECT_THAT(TakeDialogs(), ElementsAre("THIS_ACCOUNT_ALREADY_HAS_A_CLOUD_SAVE_WOULD_YOU_L"));
    LastDialog().onYesEvent();
    Settle(30);
    EXPECT_EQ(GameData::Get<int>("gold"), 4474);
    const std::filesystem::path aside = home / "second" / "data.dat-replaced-1";
    EXPECT_THAT(GameData::TakeNotice(), Optional(FieldsAre("SAVE_REPLACED_KEPT_0", ElementsAre(aside.string()))));
    // The copy holds the second device's 900 gold and 83 gems, though it was the player who chose
    // to replace them. An explicit yes does not do away with the copy.
    EXPECT_EQ(KeptIn(aside)->Get<int>("gold"), 900);
    EXPECT_EQ(KeptIn(aside)->Get<int>("gems"), 83);
    TakeErrors();
}

TEST_F(SaveReconciliationTest, AReinstallTakesTheCloudSaveAndAnUnmovedAccountIsUploadedAtEveryStart) {
    AccountWith("ann", ACloudSave("X", 9, 7), {});
    // Without a save file there is no local side to compare, even though the contents in memory
    // are not empty.
    ASSERT_FALSE(GameData::HasSaveFile());
    GameData::Set("wallet", 0); // what the start sets up before the login, which is no progress to keep
    EXPECT_EQ(StartUpAs("ann"), 1);
    EXPECT_EQ(GameData::Get<int>("gold"), 7);
    EXPECT_FALSE(GameData::TakeNotice());
    EXPECT_THAT(CopiesIn(DataFolder()), IsEmpty());
    ASSERT_TRUE(Player().CloudSave());
    EXPECT_EQ(Player().CloudSave()->Get<int>("gold"), 7);

    const std::string uploaded = CloudData()["cloud_save"];
    // The account is unmoved, so the start uploads again. What it sends must still hold the
    // downloaded 7 gold and not the bare state from before the login.
    EXPECT_EQ(PlayFabHelper::DeserializeCloudSave(uploaded)->Get<int>("gold"), 7);
    TakeErrors();
}

TEST_F(SaveReconciliationTest, AnUndecodableCloudSaveCountsAsNone) {
    AccountWith("ann", nullptr, {{"migrated_to_offline", "1"}, {"cloud_save", "H4sI-truncated"}});
    SaveLocally("", 3, 5);
    // A value that cannot be decoded is treated like no value: the start-up still ends, the local
    // 5 gold are played and no cloud save is remembered.
    EXPECT_EQ(StartUpAs("ann"), 1);
    EXPECT_EQ(GameData::Get<int>("gold"), 5);
    EXPECT_FALSE(Player().CloudSave());
    TakeErrors();
}

TEST_F(SaveReconciliationTest, ADeactivatedAccountStartsOfflineOnAnEmptySaveWithTheOldOneKeptAside) {
    const std::string id = AccountWith("ann", nullptr);
    LogInAs("ann");
    // The last part of the stored name is the status, and 1 marks the account as deactivated. The
    // update needs ann logged in, hence the login above.
    Backend().UpdateUserTitleDisplayName("Ann|FR|1", {}, {});
    Settle();
    Auth().ClearLoginData();

    UseDevice("first"); // nothing played yet, so nothing to keep
    EXPECT_EQ(StartUpAs("ann"), 1);
    EXPECT_FALSE(GameData::TakeNotice());
    EXPECT_THAT(CopiesIn(home), IsEmpty());

    GameData::Set("gems", 83);
    SaveLocally(id, 4, 5);
    EXPECT_EQ(StartUpAs("ann"), 1);
    EXPECT_FALSE(Auth().IsLoggedIn());
    // The remembered provider is cleared as well, or the next start would log in to the
    // deactivated account again.
    EXPECT_EQ(Auth().SilentLoginMethod(), 0);
    EXPECT_FALSE(GameData::Contents().ContainsKey("gold"));
    const std::filesystem::path aside = home / "data.dat-replaced-1";
    EXPECT_THAT(GameData::TakeNotice(),
                Optional(FieldsAre("SAVE_OF_DEACTIVATED_ACCOUNT_KEPT_0", ElementsAre(aside.string()))));
    EXPECT_EQ(KeptIn(aside)->Get<int>("gold"), 5);
    EXPECT_EQ(KeptIn(aside)->Get<int>("gems"), 83);

    UseDevice("second"); // a copy that cannot be written leaves the save as it was
    SaveLocally(id, 9, 7);
    // Comes after SaveLocally, when the second device's folder is sure to exist, as the link is
    // created inside it.
    BlockTheCopy(home / "second");
    EXPECT_EQ(StartUpAs("ann"), 1);
    EXPECT_FALSE(Auth().IsLoggedIn());
    // The logout happens in any case, while emptying the save depends on the copy. With the copy
    // blocked the 7 gold stay, and the notice names the folder.
    EXPECT_EQ(GameData::Get<int>("gold"), 7);
    EXPECT_THAT(GameData::TakeNotice(),
                Optional(FieldsAre("SAVE_NOT_RESET_0", ElementsAre((home / "second").string()))));
    TakeErrors();
}

TEST_F(SaveReconciliationTest, OfflineTheIdentityComesFromTheLocalSave) {
    int changed = 0;
    const auto count = [&] { Auth().OnChangedEvent.Add(nullptr, [&] { ++changed; }); };
    count();
    int completed = 0;
    // With no id in the save there is no identity to take over, so the processing completes but
    // announces no change.
    Player().ProcessAfterLoginOnStartUpOfflineMode({nullptr, [&] { ++completed; }});
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(Player().PlayerId(), "");

    SaveLocally("P1", 2, 0);
    // SaveLocally has started the game again, and with it came new services, so the listener has
    // to be added once more. The count of 1 also shows that it is told just once.
    count();
    Player().ProcessAfterLoginOnStartUpOfflineMode({nullptr, [&] { ++completed; }});
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Player().PlayerId(), "P1");
    EXPECT_EQ(Player().DisplayName(), "P1");
    // No login tells the country here, so it is the unknown one, and the name falls back to the id
    // from the save.
    EXPECT_EQ(Player().GetCountryCode()->code, ECountryCode::UKN);
}

TEST_F(SaveReconciliationTest, ANewAccountIsNamedAfterItsIdWithTheCountryOfItsLogins) {
    // One failure, so the retry from the dialog gets through. It affects the call for the name and
    // not the login before it.
    Backend().FailCall("UpdateUserTitleDisplayName", "busy", 1);
    Games().SetAccount("ann");
    StartUpAs("ann");
    // The first try failed and offered a retry, which sends the same text.
    EXPECT_THAT(TakeDialogs(), ElementsAre("ERROR_MESSAGE"));
    EXPECT_EQ(LastDialog().yesBtn, "RETRY");
    LastDialog().onYesEvent();
    Settle();
    // The name is made of the first 16 characters of the id. A shorter id is taken whole, as
    // substr stops at the end.
    EXPECT_EQ(Player().DisplayName(), Player().PlayerId().substr(0, 16));
    EXPECT_EQ(Player().GetCountryCode()->code, ECountryCode::UKN);
    EXPECT_EQ(Player().Status(), PlayerStatus::Normal);
    EXPECT_EQ(GameData::Get<std::string>("display_name"), Player().DisplayName());
    TakeErrors();
}

TEST_F(SaveReconciliationTest, ANameIsSentOnlyWhenItLacksAPartOrIsForced) {
    // The first location is not usable as a country and the second is. A name that lacks its
    // country must be completed with the DE of the later login, as the third row below expects.
    Backend().SetLocation("QQ"); // no country of the table
    LogInAs("ann");
    Backend().SetLocation("DE");
    LogInAs("ann");
    const std::string id = Player().PlayerId();
    TakeErrors();
    // Each row gives what is passed in and the text expected to be stored, with an empty text for
    // no update. A complete name is sent just when forced. An unknown country is filled in as DE
    // and an unknown status as 0. The deactivated row goes out under the account's id and not
    // under the given name.
    const struct {
        std::string name;
        ECountryCode country;
        PlayerStatus status;
        bool force;
        std::string sent;
    } cases[] = {
        {"Ann", ECountryCode::FR, PlayerStatus::Normal, false, ""},
        {"Ann", ECountryCode::FR, PlayerStatus::Normal, true, "Ann|FR|0"},
        {"Ann", ECountryCode::UKN, PlayerStatus::Normal, false, "Ann|DE|0"},
        {"Ann", ECountryCode::FR, PlayerStatus::Unknown, false, "Ann|FR|0"},
        {"Al", ECountryCode::FR, PlayerStatus::Deactivate, true, id + "|FR|1"},
    };
    const std::string stored = "[UpdateDisplayName] success! DisplayNameAndCountryCode: ";
    for (const auto& each : cases) {
        // Earlier rows have left lines of the same form in the log, so the search below starts
        // behind them.
        const std::size_t before = LogLines().size();
        bool ended = false;
        // The lambda captures nothing and gets all it needs as parameters. The lambda object is
        // gone at the end of this statement while the routine runs on, so a capture would be
        // dangling. The references passed in name objects that live until the row is done.
        Player().GetTicker().StartRoutine([](PlayFabPlayerData& player, const auto& given, bool& flag) -> Routine {
            co_await player.IESetPlayerInfo(given.name, given.country, given.status, given.force);
            flag = true;
        }(Player(), each, ended));
        Settle();
        ASSERT_TRUE(ended) << each.sent;
        std::string sent;
        const std::vector<std::string> lines = LogLines();
        for (std::size_t line = before; line < lines.size(); ++line) {
            if (const std::size_t at = lines[line].find(stored); at != std::string::npos) {
                sent = lines[line].substr(at + stored.size());
            }
        }
        EXPECT_EQ(sent, each.sent) << each.name << " " << each.force;
    }
    EXPECT_EQ(watcher->blockers, 0);
    TakeErrors();
}

TEST_F(SaveReconciliationTest, ASettingsLoginAsksWhenTheSavesBelongToDifferentPlayers) {
    AccountWith("bob", ACloudSave("B", 30, 9));

    // The local save belongs to A and the cloud save to B, so the counts of 12 and 30 do not
    // decide. Playing either would drop another player's progress, hence the question.
    SaveLocally("A", 12, 1);
    EXPECT_EQ(SettingsLoginAs("bob"), 0);
    EXPECT_THAT(TakeDialogs(), ElementsAre("THIS_ACCOUNT_ALREADY_HAS_A_CLOUD_SAVE_WOULD_YOU_L"));
    // Closing the dialog chooses neither save: the device signs out and goes on with its local 1
    // gold. Logging in again therefore asks the same question.
    LastDialog().onCloseEvent();
    Settle();
    EXPECT_FALSE(Auth().IsLoggedIn());
    EXPECT_EQ(GameData::Get<int>("gold"), 1);

    EXPECT_EQ(SettingsLoginAs("bob"), 0);
    LastDialog().onYesEvent();
    Settle(30);
    EXPECT_EQ(GameData::Get<int>("gold"), 9);
    EXPECT_TRUE(Auth().IsLoggedIn());
    TakeErrors();
}

TEST_F(SaveReconciliationTest, KeepingTheLocalSaveWipesTheOtherPlayersCloudIntoItsBackup) {
    AccountWith("bob", ACloudSave("B", 30, 9));
    SaveLocally("", 12, 1);
    SettingsLoginAs("bob");
    TakeDialogs();
    // No keeps the local save. The other player's save leaves the cloud_save key but is first put
    // under cloud_save_2, and delete_context records why it was removed.
    LastDialog().onNoEvent();
    Settle(40);
    EXPECT_EQ(GameData::Get<int>("gold"), 1);
    const auto cloud = CloudData();
    EXPECT_FALSE(cloud.contains("cloud_save"));
    EXPECT_EQ(cloud.at("delete_context"), "select_local_save");
    EXPECT_EQ(PlayFabHelper::DeserializeCloudSave(cloud.at("cloud_save_2"))->Get<int>("gold"), 9);
    EXPECT_FALSE(Player().CloudSave());
    EXPECT_EQ(watcher->blockers, 0);
    TakeErrors();
}

TEST_F(SaveReconciliationTest, TheSamePlayerComparesWritesWithoutAsking) {
    // Both saves belong to A, so the counts decide without a dialog: 12 against 30 plays the
    // cloud's 9 gold, and the tie at 30 keeps the local 1.
    for (const auto& [local, gold] : {std::pair{12, 9}, std::pair{30, 1}}) {
        AccountWith("ann", ACloudSave("A", 30, 9));
        SaveLocally("A", local, 1);
        EXPECT_EQ(SettingsLoginAs("ann"), 1);
        EXPECT_THAT(TakeDialogs(), IsEmpty());
        EXPECT_EQ(GameData::Get<int>("gold"), gold);
        Auth().ClearLoginData();
        TakeErrors();
    }
}

TEST_F(SaveReconciliationTest, ACloudSaveThatCannotBeUploadedAgainIsStillPlayed) {
    // Not moved yet, so the chosen save goes up again first; an upload that sends nothing keeps the download.
    AccountWith("bob", ACloudSave("B", 30, 9), {});
    SaveLocally("", 2, 1);
    LogInAs("bob");
    int completed = 0;
    Player().ProcessAfterLoginFromOfflineInSettings(Auth().LoginResultSuccessData(), {nullptr, [&] { ++completed; }});
    // This lets the login and the download finish and brings the dialog up before the credentials
    // go, so that just the later upload is cut off.
    Settle();
    // Logged out meanwhile: the upload answers at once with nothing.
    Backend().ForgetAllCredentials();
    LastDialog().onYesEvent();
    Settle(40);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(GameData::Get<int>("gold"), 9) << "the local save was emptied";
    TakeErrors();
}

TEST_F(SaveReconciliationTest, UploadsAnswerNoneWhenNothingWentUpAndWaitForARetryInTheForeground) {
    std::vector<bool> answers;
    // Each answer is noted as whether a copy came back: true when something was uploaded and false
    // when nothing was.
    const PlayFabPlayerData::CloudSaveAnswer note{
        nullptr, [&](const Ref<PersistentData>& copy) { answers.push_back(static_cast<bool>(copy)); }};
    // With nobody logged in the answer is none, and it comes within the call. The note would
    // otherwise still be empty at the next check.
    Player().UpdateCloudSave(ACloudSave("A", 1, 1), note, false, false);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(TakeDialogs(), IsEmpty());

    LogInAs("ann");
    // The two failures are used up in order: the upload in the background takes the first and
    // gives up with false, and the one in the foreground takes the second and offers a retry,
    // which then succeeds.
    Backend().FailCall("UpdateUserData", "down", 2);
    Player().UpdateCloudSave(ACloudSave("A", 1, 1), note, true, false);
    Settle();
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_THAT(TakeDialogs(), IsEmpty());

    Player().UpdateCloudSave(ACloudSave("A", 1, 1), note, false, true);
    Settle();
    // The list has not grown, because a foreground upload holds its answer back while the retry is
    // on offer. The caller hears nothing of the failure in between.
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(LastDialog().yesBtn, "RETRY");
    LastDialog().onYesEvent();
    Settle();
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    EXPECT_EQ(watcher->blockers, 0);
    TakeErrors();
}

TEST_F(SaveReconciliationTest, AResetEndsWhateverTheBackendAnswers) {
    LogInAs("ann");
    TakeErrors();
    for (const char* call : {"UpdateUserTitleDisplayName", "UpdateUserData", "UnlinkFacebookAccount"}) {
        // The three calls that a reset makes are all set to fail, so the routine has to get past
        // each of them to reach its end.
        Backend().FailCall(call, "down");
    }
    bool ended = false;
    Player().GetTicker().StartRoutine([](PlayFabPlayerData& player, bool& flag) -> Routine {
        co_await player.IEResetData("delete_account");
        flag = true;
    }(Player(), ended));
    Settle();
    EXPECT_TRUE(ended);
    EXPECT_EQ(watcher->blockers, 0);
    // The failures open no dialog, since a retry on offer would keep the reset waiting for the
    // player.
    EXPECT_THAT(TakeDialogs(), IsEmpty());
    TakeErrors();
}

TEST_F(SaveReconciliationTest, DeletingTheAccountSignsOutOntoAnEmptySave) {
    int failed = 0;
    // With nobody logged in there is no account to deactivate, and the failure is reported before
    // the call returns.
    Player().DeactivateAccount({}, {nullptr, [&] { ++failed; }});
    EXPECT_EQ(failed, 1);

    AccountWith("ann", ACloudSave("X", 3, 3));
    StartUpAs("ann");
    int completed = 0;
    Player().DeactivateAccount({nullptr, [&] { ++completed; }}, {});
    Settle(20);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Auth().IsLoggedIn());
    EXPECT_EQ(Auth().SilentLoginMethod(), 0);
    EXPECT_FALSE(GameData::Contents().ContainsKey("gold"));
    TakeErrors();

    // Deleting has signed the device out, so the test logs in again to read what the account still
    // holds.
    LogInAs("ann");
    const auto cloud = CloudData();
    EXPECT_FALSE(cloud.contains("cloud_save"));
    EXPECT_EQ(cloud.at("delete_context"), "delete_account");
    TakeErrors();
}

TEST_F(SaveReconciliationTest, TitleDataIsReplacedAsAWholeAndARetriedFetchNeverFails) {
    PlayFabGameData& titles = Get<PlayFabGameData>("services/backend/game_data");
    LogInAs("ann");
    Backend().SetTitleData("event", "winter");
    int completed = 0;
    int failed = 0;
    // The same delegate goes to both fetches, so the final 0 covers the whole test.
    const Delegate<const std::string&> onFailed{nullptr, [&](const std::string&) { ++failed; }};
    titles.GetTitleData({nullptr, [&] { ++completed; }}, onFailed, false);
    Settle();
    EXPECT_EQ(titles.Data()->at("event"), "winter");

    // Two failures with the retry turned on: the first yes runs into the second failure and brings
    // up a new dialog, and the second yes succeeds. In between neither callback may be called.
    Backend().FailCall("GetTitleData", "down", 2);
    titles.GetTitleData({nullptr, [&] { ++completed; }}, onFailed, true);
    Settle();
    LastDialog().onYesEvent();
    Settle();
    EXPECT_EQ(failed, 0);
    LastDialog().onYesEvent();
    Settle();
    // One completion for each of the two fetches. The repeated tries of the second do not count
    // separately.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(failed, 0);
    TakeErrors();
}

TEST_F(SaveReconciliationTest, TheServicesThatTheGameDoesNotCallWorkToo) {
    // A resumed login offers to try again, and tries the remembered provider.
    Auth().SetSilentLoginMethod(LoginProvider::GamesService);
    // Just the first try fails, so the login behind the retry button goes through with the
    // provider remembered above.
    Backend().FailCall("LoginWithServerAuthCode", "down", 1);
    Games().SetAccount("ann");
    Auth().ResumeLogin();
    Settle();
    EXPECT_EQ(LastDialog().yesBtn, "RETRY");
    LastDialog().onYesEvent();
    Settle();
    EXPECT_TRUE(Auth().IsLoggedIn());

    // A migration waits through failures until an upload goes up.
    Backend().FailCall("UpdateUserData", "down", 1);
    bool migrated = false;
    // The save is passed by value, so the routine holds its own Ref to it. The temporary from
    // ACloudSave is gone long before the retry needs the save.
    Player().GetTicker().StartRoutine([](PlayFabPlayerData& player, Ref<PersistentData> save, bool& flag) -> Routine {
        co_await player.IEMigrateToOffline(save, {});
        flag = true;
    }(Player(), ACloudSave("A", 1, 4), migrated));
    Settle();
    // The migration has not ended with the failed upload; it waits at the dialog and goes on after
    // the yes.
    EXPECT_FALSE(migrated);
    LastDialog().onYesEvent();
    Settle();
    EXPECT_TRUE(migrated);

    // Deleting a cloud save that this device never saw backs nothing up.
    Player().ProcessAfterLoginOnStartUpOfflineMode({});
    Player().DeleteCloudSave({}, {}, true, "delete_account");
    Settle();
    auto cloud = CloudData();
    EXPECT_FALSE(cloud.contains("cloud_save"));
    // The account did hold the save that the migration uploaded. The missing cloud_save_2 shows
    // that the backup is made from what the device remembers, and that was dropped by the offline
    // processing above.
    EXPECT_FALSE(cloud.contains("cloud_save_2"));
    EXPECT_EQ(cloud["delete_context"], "delete_account");

    UserData read;
    // One key is asked for and one record comes back, whereas CloudData passes an empty list to
    // get all of them.
    Player().GetUserData(Player().PlayerId(), {"delete_context"}, {nullptr, [&](const UserData& data) { read = data; }},
                         {});
    Settle();
    EXPECT_EQ(read.size(), 1u);

    bool reset = false;
    Player().ResetName({nullptr, [&] { reset = true; }});
    Settle();
    EXPECT_TRUE(reset);
    // A reset name is the id again, as it is for an account that never had a name of its own.
    EXPECT_EQ(Player().DisplayName(), Player().PlayerId());
    EXPECT_EQ(watcher->blockers, 0);
    TakeErrors();
}

} // namespace
} // namespace Velmora
