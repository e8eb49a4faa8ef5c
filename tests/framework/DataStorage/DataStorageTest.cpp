#include "framework/DataStorage/DataStorage.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "engine/Canvas/Canvas.h"
#include "engine/Core/Service.h"
#include "framework/Core/ServiceLocator.h"
#include "framework/DataStorage/Format/SaveFormat.h"
#include "framework/DataStorage/GameData.h"
#include "framework/DataStorage/SaveNotices.h"
#include "framework/Events/RequestEvents.h"
#include "framework/Times/TimeUtils.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmora;
using namespace testing;
using Engine::Ref;

/// Stands still until the test lets the sleeper through.
class HeldClock : public WriterClock {
public:
    double Now() override {
        const std::scoped_lock guard(lock);
        ++readings;
        changed.notify_all();
        return now;
    }

    void SleepUntil(double seconds) override {
        std::unique_lock guard(lock);
        alarm = seconds;
        changed.notify_all();
        changed.wait(guard, [this] { return !alarm; });
    }

    /// Waits until the writer has read the time so often: once as it starts, and once after each write.
    void AwaitReadings(int count) {
        std::unique_lock guard(lock);
        changed.wait(guard, [&] { return readings >= count; });
    }

    /// Waits for the writer to fall asleep, runs `meanwhile`, then wakes it. Returns the time it slept until.
    double Wake(const std::function<void()>& meanwhile = [] {}) {
        std::unique_lock guard(lock);
        changed.wait(guard, [this] { return alarm.has_value(); });
        meanwhile();
        now = *std::exchange(alarm, std::nullopt);
        changed.notify_all();
        return now;
    }

private:
    std::atomic<double> now = 100;
    std::optional<double> alarm;
    int readings = 0;
    std::mutex lock;
    std::condition_variable changed;
};

/// Notes each operation, and fails the one with a given number. A failed write leaves half its bytes.
class FaultyDisk : public FileSystem {
public:
    explicit FaultyDisk(int failing = -1) : failing(failing) {}

    bool Exists(const Path& path) override { return Begin("exists", path), FileSystem::Exists(path); }
    std::string Read(const Path& path) override { return Begin("read", path), FileSystem::Read(path); }
    void Move(const Path& from, const Path& to) override { Begin("move", to), FileSystem::Move(from, to); }
    void Delete(const Path& path) override { Begin("delete", path), FileSystem::Delete(path); }
    void SyncFolder(const Path& folder) override { Begin("sync", "folder"), FileSystem::SyncFolder(folder); }
    void Write(const Path& path, std::string_view bytes) override {
        FileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
        Begin("write", path);
        FileSystem::Write(path, bytes);
    }

    bool HasFailed() const { return std::ssize(operations) > failing; }

    std::vector<std::string> operations;

private:
    void Begin(const std::string& operation, const Path& path) {
        operations.push_back(operation + " " + path.filename().string());
        if (std::ssize(operations) - 1 == failing) throw std::system_error(std::make_error_code(std::errc::io_error));
    }

    int failing;
};

/// A disk that is full, or that refuses every write, until the test says otherwise.
class TightDisk : public FileSystem {
public:
    void Write(const Path& path, std::string_view bytes) override {
        if (refusing) throw std::system_error(std::make_error_code(std::errc::read_only_file_system));
        // As a full disk does, the file is left with what fitted.
        FileSystem::Write(path, full ? bytes.substr(0, bytes.size() / 2) : bytes);
        if (full) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }

    std::atomic<bool> full = false;
    std::atomic<bool> refusing = false;
};

class DataStorageTest : public Testing::EngineTest {
protected:
    static void Save(int version, FileSystem& files = Disk()) {
        DataStorage store("s", files);
        store.Set("version", version);
        store.ForceWrite();
    }

    static int SavedVersion() { return DataStorage("s").Get<int>("version", -1); }

    std::vector<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(DataFolder())) names.insert(file.path().filename());
        return {names.begin(), names.end()};
    }
};

TEST_F(DataStorageTest, RequestsAreJoinedIntoOneWriteEveryFiveSeconds) {
    HeldClock clock;
    FaultyDisk disk;
    {
        DataStorage store("s", disk, clock);
        const auto request = [&](int version) {
            store.Set("version", version);
            store.Write();
        };
        request(1);
        EXPECT_EQ(clock.Wake([&] { request(2), request(3); }), 105);
        while (!Disk().Exists(store.Path())) std::this_thread::yield();
        EXPECT_EQ(SaveFormat::Deserialize(Disk().Read(store.Path())).As<PersistentData>()->Get<int>("version"), 3);
        request(4);
        EXPECT_EQ(clock.Wake(), 110);
    }
    EXPECT_EQ(std::ranges::count(disk.operations, "write s-tmp"), 2);
    EXPECT_THAT(std::span(disk.operations).last(5),
                ElementsAre("move s-bak", "write s-tmp", "move s", "sync folder", "delete s-bak"));
    EXPECT_EQ(SavedVersion(), 4);
    EXPECT_THAT(Files(), ElementsAre("s"));
}

TEST_F(DataStorageTest, WhicheverOperationFailsTheNextStartHasTheOldOrTheNewContent) {
    for (const bool interrupted : {false, true}) {
        for (int failing = 0;; ++failing) {
            Save(1);
            if (interrupted) Disk().Move(DataFolder() / "s", DataFolder() / "s-bak");
            FaultyDisk disk(failing);
            Save(2, disk);
            if (!disk.HasFailed()) break;
            EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Input/output error")));
            EXPECT_THAT(SavedVersion(), AnyOf(1, 2)) << disk.operations[failing];
        }
    }
    EXPECT_THAT(TakeErrors(), Each(StartsWith("Recover ")));
}

TEST_F(DataStorageTest, AKilledWriterNeverLosesTheSave) {
    RandomSource random(3);
    Save(0);
    int newest = 0;
    for (int round = 0; round < 200; ++round) {
        std::array<int, 2> ready{};
        ASSERT_EQ(pipe(ready.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            DataStorage store("s");
            close(ready[1]);
            for (int version = newest + 1;; ++version) store.Set("version", version), store.Write();
        }
        char nothing = 0;
        close(ready[1]);
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        usleep(random.Range(0, 8000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const int loaded = SavedVersion();
        ASSERT_GE(loaded, newest) << "round " << round;
        newest = loaded;
    }
    EXPECT_THAT(TakeErrors(), Each(StartsWith("Recover ")));
}

TEST_F(DataStorageTest, AnUnreadableFileIsKeptAsideAndABackupTakesItsPlace) {
    Disk().Write(DataFolder() / "s", "first rubbish");
    Save(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Exception deserialize ")));
    Disk().Move(DataFolder() / "s", DataFolder() / "s-bak");
    Disk().Write(DataFolder() / "s", "second rubbish");
    EXPECT_EQ(SavedVersion(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Exception deserialize "), StartsWith("Recover ")));
    EXPECT_EQ(Disk().Read(DataFolder() / "s-unreadable-1"), "first rubbish");
    EXPECT_EQ(Disk().Read(DataFolder() / "s-unreadable-2"), "second rubbish");

    // The file names a class in bytes that are not text, and the log shows them as escapes.
    std::string bytes = Disk().Read(DataFolder() / "s");
    bytes[bytes.find("PersistentData")] = '\xff';
    Disk().Write(DataFolder() / "s", bytes);
    EXPECT_EQ(SavedVersion(), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Velmora.DataStorage.\\xffersistentData' is not one")));
}

TEST_F(DataStorageTest, ThePlayerHearsOfASaveThatWasNotFinishedOrCouldNotBeRead) {
    Save(1);
    Disk().Move(DataFolder() / "s", DataFolder() / "s-bak");
    EXPECT_THAT(DataStorage("s").TakeNotice(), Optional(Field(&SaveNotice::term, "SAVE_RESTORED")));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Recover ")));
    EXPECT_FALSE(DataStorage("s").TakeNotice()) << "a sound start has nothing to tell";

    Disk().Write(DataFolder() / "s", "rubbish");
    EXPECT_THAT(DataStorage("s").TakeNotice(),
                Optional(FieldsAre("SAVE_KEPT_ASIDE_0", ElementsAre((DataFolder() / "s-unreadable-1").string()))));
    Save(1);
    Disk().Move(DataFolder() / "s", DataFolder() / "s-bak");
    Disk().Write(DataFolder() / "s", "rubbish");
    DataStorage recovered("s");
    EXPECT_EQ(recovered.Get<int>("version"), 1);
    EXPECT_THAT(recovered.TakeNotice(),
                Optional(FieldsAre("SAVE_RECOVERED_0", ElementsAre((DataFolder() / "s-unreadable-2").string()))));
    EXPECT_FALSE(recovered.TakeNotice());
    EXPECT_THAT(TakeErrors(), Contains(StartsWith("Exception deserialize ")));

    struct LockedDisk : FileSystem {
        std::string Read(const Path&) override {
            throw std::system_error(std::make_error_code(std::errc::permission_denied));
        }
    } locked;
    DataStorage unreachable("s", locked);
    EXPECT_THAT(unreachable.TakeNotice(), Optional(FieldsAre("SAVE_OUT_OF_REACH_0", ElementsAre(unreachable.Path()))));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Exception deserialize "),
                                          "Nothing will be saved until the game "
                                          "is started again"));
}

TEST_F(DataStorageTest, OnAFullDiskTheSaveTakesTheRoomOfTheOtherFilesAndThePlayerIsToldOnce) {
    HeldClock clock;
    TightDisk disk;
    DataStorage store("s", disk, clock);
    SaveRoom& room = Service<SaveRoom>();
    int asked = 0;
    bool roomToGive = true;
    const auto giver = std::make_shared<SaveRoom::GiveBack>([&] {
        ++asked;
        if (roomToGive) disk.full = false;
    });
    room.AddGiver(giver);
    int writes = 0;
    const auto writeThrough = [&](int version) {
        store.Set("version", version), store.Write();
        clock.Wake();
        clock.AwaitReadings(++writes + 1);
    };

    disk.full = true;
    writeThrough(1);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(room.SaveLacksRoom());
    EXPECT_FALSE(store.TakeNotice()) << "the room given back was enough";

    disk.full = true;
    roomToGive = false;
    writeThrough(2);
    writeThrough(3);
    EXPECT_TRUE(room.SaveLacksRoom()) << "the other files stop growing";
    EXPECT_THAT(store.TakeNotice(), Optional(Field(&SaveNotice::term, "SAVE_NO_ROOM")));
    EXPECT_FALSE(store.TakeNotice()) << "one word for a run of failures";
    EXPECT_FALSE(Disk().Exists(DataFolder() / "s-tmp")) << "what fitted of a failed write takes no room";

    disk.full = false;
    writeThrough(4);
    EXPECT_FALSE(room.SaveLacksRoom());
    disk.refusing = true;
    writeThrough(5);
    EXPECT_THAT(store.TakeNotice(), Optional(FieldsAre("SAVE_WRITE_FAILED_0", ElementsAre(DataFolder().string()))))
        << "told anew once it had worked again";
    disk.refusing = false;
    writeThrough(6);
    EXPECT_EQ(SaveFormat::Deserialize(Disk().Read(store.Path())).As<PersistentData>()->Get<int>("version"), 6);
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(StartsWith("[WRITE] "))));
}

TEST_F(DataStorageTest, TheSavesNoticesWaitForTheDialogToBeFree) {
    Load(R"(
asked: {type: ConfirmationEvent}
dialog: {RectTransform: {}, Canvas: {enabled: false}, SaveNotices: {event: asked, dialog: .}}
)");
    struct Dialog : Object, IEventListener<Ref<ConfirmationData>> {
        void OnEventRaised(const Ref<ConfirmationData>& data) override { shown.push_back(data); }
        std::vector<Ref<ConfirmationData>> shown;
    } dialog;
    Get<ConfirmationEvent>("asked").AddListener(dialog);
    Canvas& canvas = Spawn<Canvas>("dialog");
    Step();
    EXPECT_THAT(dialog.shown, IsEmpty()) << "nothing to tell";

    GameData::Storage().Tell({"SAVE_NO_ROOM", {}});
    GameData::Storage().Tell({"SAVE_KEPT_ASIDE_0", {"there"}});
    canvas.SetEnabled(true);
    Step(3);
    EXPECT_THAT(dialog.shown, IsEmpty()) << "a question that is up is not replaced";
    canvas.SetEnabled(false);
    Step();
    ASSERT_THAT(dialog.shown, SizeIs(1));
    EXPECT_EQ(dialog.shown[0]->header, "ALERT");
    EXPECT_EQ(dialog.shown[0]->message, "SAVE_NO_ROOM");
    EXPECT_TRUE(dialog.shown[0]->showYesBtn);
    canvas.SetEnabled(true), Step(), canvas.SetEnabled(false), Step();
    ASSERT_THAT(dialog.shown, SizeIs(2));
    EXPECT_THAT(dialog.shown[1]->params, ElementsAre("there"));
}

TEST_F(DataStorageTest, AFailedSnapshotLeavesTheFileAloneAndTheFinalWriteIsFinal) {
    Save(1);
    DataStorage store("s");
    store.Set("unsavable", Vec3());
    store.ForceWrite();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[WRITE] ")));
    store.Clear();
    store.Write();
    EXPECT_EQ(SavedVersion(), 1);
}

TEST_F(DataStorageTest, GameDataStampsEachWriteButNotAnOverrideOrTheQuit) {
    struct Account : Object, IPlayerIdSource {
        std::string PlayerId() const override { return "P1"; }
    };
    EXPECT_FALSE(GameData::HasSaveFile());
    ServiceLocator::SetPlayFabPlayerData(New<Account>().Get());
    GameData::Write();
    GameData::Write();
    EXPECT_EQ(GameData::Get<std::int64_t>("modify_time"), TimeUtils::CurrentTicks());
    GameData::Set("coins", 3);
    GameData::OnQuit();

    Restart();
    EXPECT_TRUE(GameData::HasSaveFile());
    EXPECT_EQ(GameData::GetSaveTime(), 2);
    EXPECT_THAT(GameData::GetAll<int>(), ElementsAre(Pair("coins", 3)));
    GameData::Write();
    EXPECT_EQ(GameData::GetPlayerId(), "P1") << "a write before the login service is up keeps the account";
    GameData::Override(nullptr);

    Restart();
    EXPECT_EQ(GameData::GetSaveTime(), 0);
    EXPECT_EQ(GameData::GetPlayerId(), "");
}

} // namespace
