/*
 * Runs DataStorage on file systems and a clock that the tests control, and checks what is left on
 * disk, in the log and in the player's notices. A store writes on a thread of its own: a test sets
 * values, requests a write, lets the writer through with HeldClock::Wake and waits with
 * AwaitReadings until that write is over. The disk doubles do the real operation in the test's
 * data folder around the failure they inject, so a fresh store can then open the result. Errors
 * and notices are taken as they are checked, so the order of those checks matters.
 */
#include "framework/DataStorage/DataStorage.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <future>
#include <limits>

#include <fmt/format.h>

#include "engine/Canvas/Canvas.h"
#include "engine/Core/Service.h"
#include "framework/Core/ServiceLocator.h"
#include "framework/DataStorage/Format/SaveFormat.h"
#include "framework/DataStorage/GameData.h"
#include "framework/DataStorage/SaveNotices.h"
#include "framework/Events/RequestEvents.h"
#include "framework/Times/TimeUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Waits.h"

namespace {

using namespace Velmora;
using namespace testing;
using Engine::Ref;

/// Stands still until the test lets the waiting writer through. A writer woken for the quit goes at once, as with the
/// real clock.
class HeldClock : public WriterClock {
public:
    double Now() override {
        const std::scoped_lock guard(lock);
        ++readings;
        changed.notify_all();
        return now;
    }

    void WaitUntil(double seconds, std::condition_variable& signal, std::unique_lock<std::mutex>& storeGuard,
                   const std::function<bool()>& woken) override {
        {
            // The alarm and the waiter are set together, and the lock is given up before the wait:
            // Rang takes it again on this same thread, and a std::mutex must not be locked twice
            // by one thread.
            const std::scoped_lock guard(lock);
            alarm = seconds;
            sleeper = {&signal, storeGuard.mutex()};
            changed.notify_all();
        }
        // Sleeping releases the store's lock. The wait ends when the store's own condition holds,
        // or when Wake has emptied the alarm.
        signal.wait(storeGuard, [&] { return woken() || Rang(); });
        const std::scoped_lock guard(lock);
        // After a wait that the store ended, the alarm is still set, and the next Wake would take
        // it for a writer that is waiting.
        alarm.reset();
    }

    /// Waits until the writer has read the time so often: once as it starts, and once after each write.
    void AwaitReadings(int count) {
        // A count of 2 means that the first write is over. The writer may have read on before the
        // test gets here, hence >= and not ==.
        std::unique_lock guard(lock);
        Testing::AwaitCondition(
            changed, guard, [&] { return readings >= count; }, fmt::format("reading {} of the writer's clock", count));
    }

    /// Waits for the writer to wait for its time, runs `meanwhile`, then lets it through. Returns the time it waited
    /// until.
    double Wake(const std::function<void()>& meanwhile = [] {}) {
        {
            // The writer may not have reached its wait yet. This lock is released before
            // `meanwhile`, because the writer takes the two locks in the other order: the store's
            // first, then this one in Rang. Holding it here could block both threads.
            std::unique_lock guard(lock);
            Testing::AwaitCondition(
                changed, guard, [this] { return alarm.has_value(); }, "the writer to wait for its next write");
        }
        meanwhile(); // it may request a write, which takes the store's lock
        Sleeper woken;
        double at = 0;
        {
            const std::scoped_lock guard(lock);
            // Emptying the alarm is the ring that Rang reports. The clock jumps to the time waited
            // for: with `now` at 100 and a wait until 105, the next reading gives 105.
            at = now = *std::exchange(alarm, std::nullopt);
            woken = sleeper;
        }
        // The writer holds the store's lock from its look at the alarm until it waits, so this cannot come between.
        {
            const std::scoped_lock storeGuard(*woken.mutex);
        }
        woken.signal->notify_all();
        return at;
    }

private:
    // Both point to what the waiting store owns. Wake uses them only after it has seen an alarm.
    struct Sleeper {
        std::condition_variable* signal = nullptr;
        std::mutex* mutex = nullptr;
    };

    bool Rang() {
        const std::scoped_lock guard(lock);
        return !alarm;
    }

    // Moves only in Wake, so the times a test expects are sums from 100: a first write at 105, the
    // next at 110.
    double now = 100;
    std::optional<double> alarm;
    Sleeper sleeper;
    int readings = 0;
    std::mutex lock;
    std::condition_variable changed;
};

/// Notes each operation, and fails the one with a given number. A failed write leaves half its bytes. It notes too
/// whether the watched file, once there, was ever missing between two operations.
class FaultyDisk : public FileSystem {
public:
    // With the default of -1 nothing fails, since operations are numbered from 0.
    explicit FaultyDisk(int failing = -1, Path watched = {}) : failing(failing), watched(std::move(watched)) {}

    // Begin comes before the real operation, so one that is made to fail changes nothing on disk.
    // Only Write differs.
    bool Exists(const Path& path) override { return Begin("exists", path), FileSystem::Exists(path); }
    std::string Read(const Path& path) override { return Begin("read", path), FileSystem::Read(path); }
    std::uintmax_t Size(const Path& path) override { return Begin("size", path), FileSystem::Size(path); }
    void Move(const Path& from, const Path& to) override { Begin("move", to), FileSystem::Move(from, to); }
    void Link(const Path& existing, const Path& name) override {
        Begin("link", name), FileSystem::Link(existing, name);
    }
    void Delete(const Path& path) override { Begin("delete", path), FileSystem::Delete(path); }
    // Noted under a fixed word, so that expected lists do not depend on the data folder's name.
    void SyncFolder(const Path& folder) override { Begin("sync", "folder"), FileSystem::SyncFolder(folder); }
    void Write(const Path& path, std::string_view bytes) override {
        // Half the bytes are on disk by the time Begin can throw. Without a failure the second
        // write puts the whole in their place.
        FileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
        Begin("write", path);
        FileSystem::Write(path, bytes);
    }

    // Tells whether the run got as far as the operation that was to fail: with `failing` at 3 it
    // takes four notes.
    bool HasFailed() const { return std::ssize(operations) > failing; }

    std::vector<std::string> operations;
    bool watchedWentMissing = false;

private:
    void Begin(const std::string& operation, const Path& path) {
        // Asks FileSystem directly, so that this look is not noted as an operation itself.
        const bool there = !watched.empty() && FileSystem::Exists(watched);
        // The file counts as missing only after it has been seen, so a run may start without it.
        watchedWentMissing |= watchedSeen && !there;
        watchedSeen |= there;
        operations.push_back(operation + " " + path.filename().string());
        // The operation is noted before the throw, so `operations[failing]` names it in a test's
        // message. Later operations go through again.
        if (std::ssize(operations) - 1 == failing) throw std::system_error(std::make_error_code(std::errc::io_error));
    }

    int failing;
    Path watched;
    bool watchedSeen = false;
};

/// A disk that is full, or that refuses every write, until the test says otherwise.
class TightDisk : public FileSystem {
public:
    void Write(const Path& path, std::string_view bytes) override {
        // A refusal touches no file, unlike a full disk.
        if (refusing) throw std::system_error(std::make_error_code(std::errc::read_only_file_system));
        // As a full disk does, the file is left with what fitted.
        FileSystem::Write(path, full ? bytes.substr(0, bytes.size() / 2) : bytes);
        if (full) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }

    // Atomic because the writer's thread reads these while the test sets them.
    std::atomic<bool> full = false;
    std::atomic<bool> refusing = false;
};

/// A disk whose second names for a file fail as a file system without them does, or otherwise; whose reads may fail;
/// and which may have room for so many bytes only.
class BackupDisk : public FileSystem {
public:
    void Link(const Path& existing, const Path& name) override {
        ++links;
        if (linkFailure) throw std::system_error(std::make_error_code(*linkFailure));
        FileSystem::Link(existing, name);
    }

    std::string Read(const Path& path) override {
        ++reads;
        if (readsFail) throw std::system_error(std::make_error_code(std::errc::io_error));
        return FileSystem::Read(path);
    }

    void Write(const Path& path, std::string_view bytes) override {
        // The file being written is left out, since its old bytes are replaced. The comparison
        // below keeps the unsigned difference from wrapping round when more than the room is used.
        const std::uintmax_t used = UsedBesides(path);
        const std::uintmax_t free = room > used ? room - used : 0;
        FileSystem::Write(path, bytes.substr(0, free));
        if (bytes.size() > free) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }

    std::optional<std::errc> linkFailure;
    bool readsFail = false;
    std::uintmax_t room = std::numeric_limits<std::uintmax_t>::max();
    int links = 0;
    int reads = 0;

private:
    /// A file of two names takes its room once.
    static std::uintmax_t UsedBesides(const Path& path) {
        std::uintmax_t used = 0;
        for (const auto& file : std::filesystem::directory_iterator(path.parent_path())) {
            // 100 bytes under two names are listed twice with a link count of 2, and come to 50 +
            // 50.
            if (file.path() != path) used += file.file_size() / file.hard_link_count();
        }
        return used;
    }
};

class DataStorageTest : public Testing::EngineTest {
protected:
    // Goes through a whole start and quit. Opening the store also deals with whatever files are
    // there, which some tests rely on.
    static void Save(int version, FileSystem& files = Disk()) {
        DataStorage store("s", files);
        store.Set("version", version);
        store.ForceWrite();
    }

    // Opens a fresh store as the next start would, which may itself move files and log errors. -1
    // means that no version was found.
    static int SavedVersion() { return DataStorage("s").Get<int>("version", -1); }

    std::vector<std::string> Files() const {
        // The set sorts the names, as a directory iterator promises no order.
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
        // Versions 2 and 3 arrive while the writer waits with version 1, and the one write at 105
        // holds 3.
        EXPECT_EQ(clock.Wake([&] { request(2), request(3); }), 105);
        // Wake only lets the writer go; the write happens on its thread. The file can be read as
        // soon as it exists, for it is written as s-tmp and then moved into place.
        ASSERT_TRUE(Testing::AwaitReal([&] { return Disk().Exists(store.Path()); }, "the first write's file"));
        EXPECT_EQ(SaveFormat::Deserialize(Disk().Read(store.Path())).As<PersistentData>()->Get<int>("version"), 3);
        request(4);
        EXPECT_EQ(clock.Wake(), 110);
    }
    // The list of operations has no lock, so it is read after the store's scope has ended.
    EXPECT_EQ(std::ranges::count(disk.operations, "write s-tmp"), 2);
    // The old save gets its second name before the new one is written, and loses it only after the
    // move is synced, so a complete save has a name at every step.
    EXPECT_THAT(std::span(disk.operations).last(6),
                ElementsAre("delete s-bak", "link s-bak", "write s-tmp", "move s", "sync folder", "delete s-bak"));
    EXPECT_THAT(disk.operations, Not(Contains("read s"))) << "a write reads nothing";
    EXPECT_EQ(SavedVersion(), 4);
    EXPECT_THAT(Files(), ElementsAre("s"));
}

TEST_F(DataStorageTest, WhicheverOperationFailsTheNextStartHasTheOldOrTheNewContent) {
    for (const bool interrupted : {false, true}) {
        // Fails operation 0, then 1, and so on, until a whole save takes fewer operations than the
        // number to fail.
        for (int failing = 0;; ++failing) {
            Save(1);
            // The second pass begins as after a run cut off while only the backup had a name.
            if (interrupted) Disk().Move(DataFolder() / "s", DataFolder() / "s-bak");
            FaultyDisk disk(failing, DataFolder() / "s");
            Save(2, disk);
            if (!disk.HasFailed()) break;
            EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Input/output error")));
            EXPECT_FALSE(disk.watchedWentMissing) << "a reader found no save before " << disk.operations[failing];
            // Both versions are right, as the failure may come before or after the new file takes
            // its place.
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
        // No bytes go through the pipe. The child closes its write end once its store is open, and
        // the parent's poll reports the hang-up.
        std::array<int, 2> ready{};
        ASSERT_EQ(pipe(ready.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            DataStorage store("s");
            close(ready[1]);
            // Only the kill ends this loop, so the child cannot go on into the rest of the test
            // program.
            for (int version = newest + 1;; ++version) store.Set("version", version), store.Write();
        }
        // While the parent's own write end stayed open, the pipe would still have a writer and
        // poll would see no hang-up.
        close(ready[1]);
        pollfd opened{.fd = ready[0], .events = POLLIN};
        EXPECT_EQ(poll(&opened, 1, std::chrono::milliseconds(Testing::WaitBound).count()), 1)
            << "the writing process never opened the save";
        close(ready[0]);
        // A delay of up to 8 ms lets the kill hit different points of a write.
        usleep(random.Range(0, 8000));
        kill(child, SIGKILL);
        // Makes sure that the child is gone before the files are opened here.
        waitpid(child, nullptr, 0);

        const int loaded = SavedVersion();
        // A kill may lose versions that no start has seen, but none that one has loaded: after a
        // round that loads 40, the next child begins at 41 and the next load must give 40 or more.
        ASSERT_GE(loaded, newest) << "round " << round;
        newest = loaded;
    }
    EXPECT_THAT(TakeErrors(), Each(StartsWith("Recover ")));
}

TEST_F(DataStorageTest, AnUnreadableFileIsKeptAsideAndABackupTakesItsPlace) {
    Disk().Write(DataFolder() / "s", "first rubbish");
    // Opening the store moves the rubbish to s-unreadable-1; then version 1 is written under the
    // free name.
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
    // The recovery has put the content back under the name s with no backup beside it, so this
    // damage leaves nothing to load and the version is -1.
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
    // The start before has already put the restored save in its place.
    EXPECT_FALSE(DataStorage("s").TakeNotice()) << "a sound start has nothing to tell";

    Disk().Write(DataFolder() / "s", "rubbish");
    EXPECT_THAT(DataStorage("s").TakeNotice(),
                Optional(FieldsAre("SAVE_KEPT_ASIDE_0", ElementsAre((DataFolder() / "s-unreadable-1").string()))));
    Save(1);
    Disk().Move(DataFolder() / "s", DataFolder() / "s-bak");
    Disk().Write(DataFolder() / "s", "rubbish");
    // Rubbish beside a good backup: the value comes back, and the file set aside gets the number 2
    // because s-unreadable-1 is still there.
    DataStorage recovered("s");
    EXPECT_EQ(recovered.Get<int>("version"), 1);
    EXPECT_THAT(recovered.TakeNotice(),
                Optional(FieldsAre("SAVE_RECOVERED_0", ElementsAre((DataFolder() / "s-unreadable-2").string()))));
    EXPECT_FALSE(recovered.TakeNotice());
    EXPECT_THAT(TakeErrors(), Contains(StartsWith("Exception deserialize ")));

    // A denied read tells nothing of the content, so the notice names the save's own path and not
    // a file set aside.
    struct LockedDisk : FileSystem {
        std::string Read(const Path&) override {
            throw std::system_error(std::make_error_code(std::errc::permission_denied));
        }
    } locked;
    DataStorage unreachable("s", locked);
    EXPECT_THAT(unreachable.TakeNotice(), Optional(FieldsAre("SAVE_OUT_OF_REACH_0", ElementsAre(unreachable.Path()))));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Exception deserialize "),
                                          "Nothing will be saved until the save can be opened at a start"));
}

TEST_F(DataStorageTest, EveryFileThatCannotBeReadIsKeptAsideAndNamed) {
    const std::filesystem::path save = DataFolder() / "s";
    Disk().Write(save, "rubbish");
    Disk().Write(DataFolder() / "s-bak", "older rubbish");
    // The numbers show the order: the save is set aside first, then the backup.
    EXPECT_THAT(DataStorage("s").TakeNotice(),
                Optional(FieldsAre("SAVE_BOTH_KEPT_ASIDE_0_1",
                                   ElementsAre(save.string() + "-unreadable-1", save.string() + "-unreadable-2"))));
    EXPECT_EQ(Disk().Read(DataFolder() / "s-unreadable-2"), "older rubbish");

    // Far larger than any save: set aside without being read into memory.
    Disk().Write(save, "");
    // One byte above the limit is enough, and the test need not hold that many bytes itself.
    std::filesystem::resize_file(save, SaveFormat::LargestSave + 1);
    FaultyDisk disk;
    EXPECT_THAT(DataStorage("s", disk).TakeNotice(),
                Optional(FieldsAre("SAVE_KEPT_ASIDE_0", ElementsAre(save.string() + "-unreadable-3"))));
    EXPECT_THAT(disk.operations, Not(Contains("read s")));
    EXPECT_EQ(std::filesystem::file_size(DataFolder() / "s-unreadable-3"), SaveFormat::LargestSave + 1);

    // A folder in the save's place is no save, and starting again will not change that.
    std::filesystem::create_directory(save);
    DataStorage blocked("s");
    EXPECT_THAT(blocked.TakeNotice(), Optional(FieldsAre("SAVE_IS_A_FOLDER_0", ElementsAre(save.string()))));
    EXPECT_TRUE(std::filesystem::is_directory(save));
    // The first three lines come from the start with two bad files, the fourth from the oversized
    // file and the last two from the folder.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Exception deserialize "), StartsWith("Recover "),
                            HasSubstr("Exception deserialize "), HasSubstr("bytes are more than any save holds"),
                            HasSubstr("Is a directory"), StartsWith("Nothing will be saved")));
}

TEST_F(DataStorageTest, OnAFullDiskTheSaveTakesTheRoomOfTheOtherFilesAndThePlayerIsToldOnce) {
    HeldClock clock;
    TightDisk disk;
    DataStorage store("s", disk, clock);
    SaveRoom& room = Service<SaveRoom>();
    int asked = 0;
    bool roomToGive = true;
    // Plays the other files: asked for room, it frees the disk for as long as the test lets it.
    const auto giver = std::make_shared<SaveRoom::GiveBack>([&] {
        ++asked;
        if (roomToGive) disk.full = false;
    });
    room.AddGiver(giver);
    int attempts = 0;
    // Lets the writer make its next attempt, and returns the time it made it at.
    const auto attempt = [&] {
        const double at = clock.Wake();
        // Attempt 1 waits for reading 2, since the writer has read the clock once at its start.
        clock.AwaitReadings(++attempts + 1);
        return at;
    };
    const auto writeThrough = [&](int version) {
        store.Set("version", version), store.Write();
        return attempt();
    };
    const auto saved = [&] {
        // Reads the file directly, as SavedVersion would open a second store on files that this
        // one still writes.
        return SaveFormat::Deserialize(Disk().Read(store.Path())).As<PersistentData>()->Get<int>("version");
    };

    disk.full = true;
    // The write fails, the giver frees the disk and the same attempt then succeeds.
    writeThrough(1);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(room.SaveLacksRoom());
    EXPECT_FALSE(store.TakeNotice()) << "the room given back was enough";

    disk.full = true;
    roomToGive = false;
    writeThrough(2);
    // The tries at 110 and 120 both fail, and each failure doubles the pause: from 5 seconds to
    // 10, then to 20.
    const double lastFailed = writeThrough(3);
    EXPECT_TRUE(room.SaveLacksRoom()) << "the other files stop growing";
    EXPECT_THAT(store.TakeNotice(), Optional(Field(&SaveNotice::term, "SAVE_NO_ROOM")));
    EXPECT_FALSE(store.TakeNotice()) << "one word for a run of failures";
    EXPECT_FALSE(Disk().Exists(DataFolder() / "s-tmp")) << "what fitted of a failed write takes no room";
    EXPECT_EQ(saved(), 1);

    // Space is freed while nothing changes: the writer tries again at its own pace, which slowed at each failure.
    disk.full = false;
    // 20 seconds after 120 makes 140. Version 3 is written without a new request, as the failed
    // one still stands.
    EXPECT_EQ(attempt(), lastFailed + 4 * DataStorage::WriteInterval);
    EXPECT_EQ(saved(), 3);
    EXPECT_FALSE(room.SaveLacksRoom());
    EXPECT_THAT(store.TakeNotice(), Optional(Field(&SaveNotice::term, "SAVE_WORKS_AGAIN")));

    disk.refusing = true;
    writeThrough(4);
    EXPECT_THAT(store.TakeNotice(), Optional(FieldsAre("SAVE_WRITE_FAILED_0", ElementsAre(DataFolder().string()))))
        << "told anew once it had worked again";
    // Refused again, within the same run of failures, so it adds neither a notice nor a log line.
    attempt();
    disk.refusing = false;
    attempt();
    EXPECT_EQ(saved(), 4);
    EXPECT_THAT(store.TakeNotice(), Optional(Field(&SaveNotice::term, "SAVE_WORKS_AGAIN")));
    EXPECT_FALSE(store.TakeNotice()) << "told once";

    disk.refusing = true;
    writeThrough(5);
    disk.refusing = false;
    attempt();
    EXPECT_EQ(saved(), 5);
    EXPECT_FALSE(store.TakeNotice()) << "a failure over before the player heard of it is not told";
    // The runs are those of versions 2 and 3, of version 4 and of version 5. The first write,
    // helped by the room given back, logs nothing.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(StartsWith("[WRITE] ")))) << "a line for each run of failures";
}

TEST_F(DataStorageTest, WhileWritesFailTheTriesSlowDownTheLogHearsOfThemOnceAMinuteAndTheQuitGoesAtOnce) {
    HeldClock clock;
    TightDisk disk;
    disk.refusing = true;
    DataStorage store("s", disk, clock);
    store.Set("version", 1), store.Write();
    std::vector<double> tries;
    std::vector<double> logged;
    for (int attempt = 1; attempt <= 8; ++attempt) {
        tries.push_back(clock.Wake());
        clock.AwaitReadings(attempt + 1);
        // The log is emptied at each try, so a line is put down to the try that wrote it.
        if (!TakeErrors().empty()) logged.push_back(tries.back());
    }
    // The pauses are 10, 20 and 40 seconds and then stay at 60, where doubling would give 80.
    EXPECT_THAT(tries, ElementsAre(105, 115, 135, 175, 235, 295, 355, 415));
    // 115 and 135 fall within a minute of the line at 105, while 175 is 70 seconds after it. From
    // then on each try comes exactly 60 seconds after the last line, which is enough.
    EXPECT_THAT(logged, ElementsAre(105, 175, 235, 295, 355, 415));
    EXPECT_THAT(store.TakeNotice(), Optional(Field(&SaveNotice::term, "SAVE_WRITE_FAILED_0")));

    // The writer waits for its ninth try, and the clock never lets it through: the quit writes at once all the same.
    disk.refusing = false;
    store.Set("version", 2);
    // Runs on another thread, so that a quit that hangs becomes a failed check and not a hung
    // test.
    auto quit = std::async(std::launch::async, [&] { store.ForceWrite(); });
    const bool prompt = quit.wait_for(Testing::WaitBound) == std::future_status::ready;
    if (!prompt) clock.Wake(); // so that the test can end and say so
    EXPECT_TRUE(prompt) << "the quit waited for the writer's next try";
    quit.get();
    EXPECT_EQ(SavedVersion(), 2);
    EXPECT_THAT(store.TakeNotice(), Optional(Field(&SaveNotice::term, "SAVE_WORKS_AGAIN")));
}

TEST_F(DataStorageTest, TheBackupIsASecondNameForTheSaveAndNoFailureOfItStopsTheWrite) {
    // `links` and `reads` count the calls made over two writes, `errors` the lines logged for
    // both.
    struct Case {
        const char* what;
        std::optional<std::errc> linkFailure;
        bool readsFail;
        int links;
        int reads;
        int errors;
    };
    // An answer that links are not supported is remembered and leads to copies: one link call,
    // then a read of the save for each write. An I/O error is no such answer, so the link is tried
    // at both writes and nothing is copied.
    const Case cases[] = {
        {"hard links", std::nullopt, false, 2, 0, 0},
        {"no hard links: a copy", std::errc::operation_not_permitted, false, 1, 2, 0},
        {"a link that fails", std::errc::io_error, false, 2, 0, 1},
        {"no hard links, and the save cannot be read", std::errc::operation_not_supported, true, 1, 2, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Save(1);
        BackupDisk disk;
        disk.linkFailure = each.linkFailure;
        // Two names share the same bytes. A backup made by copying would need room for a third
        // save and fail here.
        if (!each.linkFailure) disk.room = 2 * Disk().Size(DataFolder() / "s") + 8; // the old save and the new one
        HeldClock clock;
        {
            DataStorage store("s", disk, clock);
            disk.readsFail = each.readsFail; // the start has read the save
            disk.reads = 0;
            store.Set("version", 2), store.Write();
            clock.Wake();
            // Version 2 has to be written before 3 is set, or both would join in one write and the
            // counts would be too low.
            clock.AwaitReadings(2);
            store.Set("version", 3), store.ForceWrite();
            EXPECT_FALSE(store.TakeNotice());
        }
        EXPECT_EQ(SavedVersion(), 3);
        EXPECT_EQ(disk.links, each.links) << "a file system without them is asked once";
        EXPECT_EQ(disk.reads, each.reads);
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, SizeIs(each.errors)) << "one line for backups that fail";
        EXPECT_THAT(errors, Each(HasSubstr("is written without a backup")));
        EXPECT_THAT(Files(), ElementsAre("s"));
    }
}

TEST_F(DataStorageTest, ASaveLargerThanAnyIsRefusedAsAFailedWriteAndTheFileKept) {
    Save(1);
    {
        DataStorage store("s");
        store.Set("version", 2);
        // The text alone is as long as the limit, so with the rest around it the save is over.
        store.Set("heap", std::string(SaveFormat::LargestSave, 'x'));
        store.Write();
        std::optional<SaveNotice> notice;
        // Taking a notice removes it, so the condition keeps what it took for the checks below.
        ASSERT_TRUE(Testing::AwaitReal([&] { return (notice = store.TakeNotice()).has_value(); },
                                       "the notice of the refused save"));
        EXPECT_THAT(notice, Optional(FieldsAre("SAVE_WRITE_FAILED_0", ElementsAre(DataFolder().string()))));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("[WRITE] "), HasSubstr("more than any save holds"))));
        EXPECT_EQ(SavedVersion(), 1);

        store.Remove("heap");
        store.ForceWrite();
        EXPECT_THAT(store.TakeNotice(), Optional(Field(&SaveNotice::term, "SAVE_WORKS_AGAIN")));
    }
    EXPECT_EQ(SavedVersion(), 2);
    EXPECT_THAT(Files(), ElementsAre("s"));
}

TEST_F(DataStorageTest, TheSavesNoticesWaitForTheDialogToBeFree) {
    Load(R"(
asked: {type: ConfirmationEvent}
dialog: {RectTransform: {}, Canvas: {enabled: false}, SaveNotices: {event: asked, dialog: .}}
)");
    // Only records what it is sent. The test switches the canvas itself, in the dialog's place.
    struct Dialog : Object, IEventListener<Ref<ConfirmationData>> {
        void OnEventRaised(const Ref<ConfirmationData>& data) override { shown.push_back(data); }
        std::vector<Ref<ConfirmationData>> shown;
    } dialog;
    Get<ConfirmationEvent>("asked").AddListener(dialog);
    Canvas& canvas = Spawn<Canvas>("dialog");
    Step();
    EXPECT_THAT(dialog.shown, IsEmpty()) << "nothing to tell";

    // Both notices are queued before the dialog is free, and have to come out one at a time in
    // this order.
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
    // Plays the first question being shown and closed, which lets the second one out.
    canvas.SetEnabled(true), Step(), canvas.SetEnabled(false), Step();
    ASSERT_THAT(dialog.shown, SizeIs(2));
    EXPECT_THAT(dialog.shown[1]->params, ElementsAre("there"));
}

TEST_F(DataStorageTest, ANoticeShortensALongPathInItsMiddleBetweenLetters) {
    const std::string shortPath = "/home/ann/.local/share/quorvane/data.dat-unreadable-1";
    EXPECT_EQ(SaveNotices::ShortenedPath(shortPath), shortPath);
    std::string accented;
    // All the letters are alike, so a slice from the front can also stand for those kept at the
    // end.
    for (int letter = 0; letter < 2000; ++letter) accented += "é";
    const std::string shortened = SaveNotices::ShortenedPath("/" + accented + "/data.dat");
    // Each é takes two bytes, hence the factor 2; a cut at an odd place would split a letter. What
    // remains is 28 letters, the ellipsis and 44 letters, 73 in all.
    EXPECT_EQ(shortened, "/" + accented.substr(0, 27 * 2) + "…" + accented.substr(0, 35 * 2) + "/data.dat");
}

TEST_F(DataStorageTest, AFailedSnapshotLeavesTheFileAloneAndTheFinalWriteIsFinal) {
    Save(1);
    DataStorage store("s");
    // A Vec3 cannot be serialized, so the write fails before the saved file is replaced.
    store.Set("unsavable", Vec3());
    store.ForceWrite();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[WRITE] ")));
    store.Clear();
    // The content could be written again after Clear, yet this request has no effect: ForceWrite
    // ended the writing although it failed.
    store.Write();
    EXPECT_EQ(SavedVersion(), 1);
}

TEST_F(DataStorageTest, GameDataStampsEachWriteButNotAnOverrideOrTheQuit) {
    struct Account : Object, IPlayerIdSource {
        std::string PlayerId() const override { return "P1"; }
    };
    EXPECT_FALSE(GameData::HasSaveFile());
    ServiceLocator::SetPlayFabPlayerData(New<Account>().Get());
    // Each of these two writes adds one to what GetSaveTime returns after the restart. The write
    // at the quit stores the coins but adds nothing, so 2 is expected and not 3.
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
    // Empties the save and writes it without a stamp, so the next start finds a save time of 0 and
    // no account.
    GameData::Override(nullptr);

    Restart();
    EXPECT_EQ(GameData::GetSaveTime(), 0);
    EXPECT_EQ(GameData::GetPlayerId(), "");
}

} // namespace
