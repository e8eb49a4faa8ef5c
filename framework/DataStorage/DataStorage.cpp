#include "framework/DataStorage/DataStorage.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/Core/Device.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Service.h"
#include "engine/Reflection/TypeInfo.h"
#include "framework/DataStorage/Format/SaveFormat.h"
#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline DataStorageSystem {

namespace {

class SleeplessClock : public WriterClock {
public:
    void WaitUntil(double, std::condition_variable&, std::unique_lock<std::mutex>&,
                   const std::function<bool()>&) override {}
    bool PacesRetries() const override { return false; }
};

std::filesystem::path WithSuffix(std::filesystem::path path, const std::string& suffix) {
    return path += suffix;
}

/// An exception carries no stack, so its class stands in for the trace.
void LogStoreFailure(std::string_view format, const std::filesystem::path& path, const std::exception& failure) {
    Nestrel::LogErrorFormat(format, path.string(), std::string(failure.what()), Types::FullName(typeid(failure)));
}

constexpr std::string_view ReadFailed = "Exception deserialize {0}: {1} {2}";
constexpr std::string_view WriteFailed = "[WRITE] {0} error {1} {2}";
constexpr std::string_view StillFailing = "[WRITE] {0} still cannot be written, after {1} tries: {2}";
constexpr std::string_view BackupFailed = "[WRITE] {0} is written without a backup: {1} {2}";
constexpr std::string_view BackupKept = "[WRITE] {0} is written, and its backup cannot be let go: {1} {2}";

/// What a file system that has a single name for each file answers to a second one.
bool LacksLinks(const std::system_error& failure) {
    const std::error_code code = failure.code();
    return code == std::errc::operation_not_permitted || code == std::errc::operation_not_supported ||
           code == std::errc::function_not_supported || code == std::errc::cross_device_link;
}

bool FitsASave(const std::string& bytes) {
    return bytes.size() <= SaveFormat::LargestSave;
}

bool LacksSpace(const std::exception& failure) {
    const auto* system = dynamic_cast<const std::system_error*>(&failure);
    return system && (system->code() == std::errc::no_space_on_device ||
                      system->code() == std::error_condition(EDQUOT, std::generic_category()));
}

} // namespace

double WriterClock::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void WriterClock::WaitUntil(double seconds, std::condition_variable& signal, std::unique_lock<std::mutex>& guard,
                            const std::function<bool()>& woken) {
    using Steady = std::chrono::steady_clock;
    const auto due =
        Steady::time_point(std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds)));
    signal.wait_until(guard, due, woken);
}

WriterClock& WriterClock::Default() {
    static WriterClock real;
    static SleeplessClock sleepless;
    return Runtime::Settings().headless ? sleepless : real;
}

DataStorage::DataStorage(const std::string& name, FileSystem& files, WriterClock& clock)
    : files(files), clock(clock), room(Service<SaveRoom>()) {
    if (!Runtime::Settings().dataFolder.empty()) {
        path = GetDataPath(name);
        Open();
    }
    if (!data) Override(nullptr);
}

DataStorage::~DataStorage() {
    StopWriter();
}

void DataStorage::Open() {
    try {
        // A damaged file is moved out of the way, which may uncover a backup.
        while (!data && (files.Exists(path) || files.Exists(BackupPath()))) ReadFile();
    } catch (const std::system_error& failure) {
        // The save may be sound and only out of reach. With no writer, nothing can be written over it.
        LogStoreFailure(ReadFailed, path, failure);
        Nestrel::LogErrorFormat("Nothing will be saved until the save can be opened at a start");
        return TellOutOfReach(failure);
    }
    TellOfTheStart();
    _runningThread = true;
    lastWrite = clock.Now();
    _thread = std::thread(&DataStorage::RunWriter, this);
}

void DataStorage::ReadFile() {
    if (!files.Exists(path)) {
        Nestrel::LogErrorFormat("Recover {0} from {1}", path.string(), BackupPath().string());
        files.Move(BackupPath(), path);
        restored = true;
    }
    if (const std::uintmax_t size = files.Size(path); size > SaveFormat::LargestSave) {
        LogStoreFailure(ReadFailed, path,
                        std::length_error(fmt::format("{} bytes are more than any save holds", size)));
        return KeepFileAside();
    }
    const std::string bytes = files.Read(path);
    try {
        data = SaveFormat::Deserialize(bytes).As<PersistentData>();
    } catch (const std::exception& failure) {
        LogStoreFailure(ReadFailed, path, failure);
    }
    if (!data) KeepFileAside();
}

void DataStorage::KeepFileAside() {
    const std::filesystem::path aside = UnusedAsidePath("unreadable");
    files.Move(path, aside);
    keptAside.push_back(aside);
}

void DataStorage::TellOfTheStart() {
    if (!keptAside.empty()) {
        // Under an unreadable save there may be an unreadable backup too.
        const char* term = data                    ? "SAVE_RECOVERED_0"
                           : keptAside.size() == 1 ? "SAVE_KEPT_ASIDE_0"
                                                   : "SAVE_BOTH_KEPT_ASIDE_0_1";
        Tell({term, {keptAside.begin(), keptAside.end()}});
    } else if (restored) {
        Tell({"SAVE_RESTORED", {}});
    }
}

void DataStorage::TellOutOfReach(const std::system_error& failure) {
    // Only a start can open the save again, once what stands in its way is gone.
    const bool folder = failure.code() == std::errc::is_a_directory;
    Tell({folder ? "SAVE_IS_A_FOLDER_0" : "SAVE_OUT_OF_REACH_0", {path.string()}});
}

std::filesystem::path DataStorage::UnusedAsidePath(const std::string& label) const {
    int number = 1;
    const auto aside = [&] { return WithSuffix(path, "-" + label + "-" + std::to_string(number)); };
    while (files.Exists(aside())) ++number;
    return aside();
}

std::filesystem::path DataStorage::KeepCopyAside(const std::string& label) {
    if (path.empty()) throw std::runtime_error("there is no data folder");
    const std::string bytes = SaveFormat::Serialize(*data);
    const std::filesystem::path aside = UnusedAsidePath(label);
    files.Write(aside, bytes);
    return aside;
}

void DataStorage::Tell(SaveNotice notice) {
    const std::scoped_lock guard(lock);
    notices.push_back(std::move(notice));
}

std::optional<SaveNotice> DataStorage::TakeNotice() {
    const std::scoped_lock guard(lock);
    if (notices.empty()) return std::nullopt;
    SaveNotice oldest = std::move(notices.front());
    notices.pop_front();
    return oldest;
}

void DataStorage::Override(const Ref<PersistentData>& content) {
    data = content ? content : New<PersistentData>();
}

void DataStorage::Write() {
    if (!_thread.joinable()) return;
    try {
        std::string bytes = SaveFormat::Serialize(*data);
        const std::scoped_lock guard(lock);
        snapshot = std::move(bytes);
        retrying = false;
    } catch (const std::exception& failure) {
        return LogStoreFailure(WriteFailed, path, failure);
    }
    _signal.notify_one();
}

void DataStorage::ForceWrite() {
    Write();
    StopWriter();
}

void DataStorage::StopWriter() {
    {
        const std::scoped_lock guard(lock);
        _runningThread = false;
    }
    _signal.notify_one();
    if (_thread.joinable()) _thread.join();
}

void DataStorage::RunWriter() {
    std::unique_lock guard(lock);
    // A retry is no request, and does not hold up the end.
    const auto wanted = [this] { return snapshot && (_runningThread || !retrying); };
    while (true) {
        _signal.wait(guard, [&] { return snapshot || !_runningThread; });
        if (!wanted()) return;

        // The quit does not wait for the pace of the writes.
        clock.WaitUntil(lastWrite + interval, _signal, guard, [this] { return !_runningThread; });
        if (!wanted()) return;

        const std::string newest = *std::exchange(snapshot, std::nullopt);
        retrying = false;
        guard.unlock();
        const bool written = WriteFile(newest);
        guard.lock();
        lastWrite = clock.Now();
        // Room may be freed, or the folder made writable, without anything else to save: the same bytes go again.
        if (!written && !snapshot && _runningThread && clock.PacesRetries() && FitsASave(newest)) {
            snapshot = newest;
            retrying = true;
        }
    }
}

bool DataStorage::WriteFile(const std::string& bytes) {
    try {
        if (!FitsASave(bytes)) {
            throw std::length_error(fmt::format("{} bytes are more than any save holds", bytes.size()));
        }
        try {
            PutFile(bytes);
        } catch (const std::exception& failure) {
            if (!LacksSpace(failure)) throw;
            // The other files of the folder give way, and the save has a second try.
            room.SetSaveLacksRoom(true);
            room.MakeRoom();
            PutFile(bytes);
        }
    } catch (const std::exception& failure) {
        OnWriteFailed(failure);
        return false;
    }
    OnWriteWorked();
    return true;
}

void DataStorage::PutFile(const std::string& bytes) {
    const std::filesystem::path temporary = WithSuffix(path, "-tmp");
    try {
        // The new save is renamed over the old one: the save is there, and whole, at every moment.
        if (files.Exists(path)) BackUp();
        files.Write(temporary, bytes);
        files.Move(temporary, path);
        files.SyncFolder(path.parent_path()); // the new copy is on the disk for good before the old one goes
    } catch (const std::exception&) {
        // What was written of a new copy only takes up room, and so does a backup beside a whole save.
        try {
            files.Delete(temporary);
            if (files.Exists(path)) files.Delete(BackupPath());
        } catch (const std::exception&) {
        }
        throw;
    }
    LetGoOfBackup();
}

void DataStorage::LetGoOfBackup() {
    try {
        files.Delete(BackupPath());
    } catch (const std::exception& failure) {
        // The new save is in place, whole: a backup that stays beside it is no failed write.
        if (!std::exchange(backupFailing, true)) LogStoreFailure(BackupKept, path, failure);
    }
}

void DataStorage::BackUp() {
    try {
        files.Delete(BackupPath());
        if (!copyingBackups) {
            // A second name for the file costs neither a read nor the room of another save.
            try {
                files.Link(path, BackupPath());
                backupFailing = false;
                return;
            } catch (const std::system_error& failure) {
                if (!LacksLinks(failure)) throw;
                copyingBackups = true;
            }
        }
        files.Write(BackupPath(), files.Read(path));
        backupFailing = false;
    } catch (const std::exception& failure) {
        // The rename keeps the save whole without it, so it never holds up the new save.
        if (!std::exchange(backupFailing, true)) LogStoreFailure(BackupFailed, path, failure);
    }
}

void DataStorage::OnWriteFailed(const std::exception& failure) {
    ++failedTries;
    // Each try that fails waits twice as long as the one before.
    const double waited = std::exchange(interval, std::min(interval * 2, LongestInterval));
    if (std::exchange(writeFailing, true)) return LogStillFailing(failure, waited);
    LogStoreFailure(WriteFailed, path, failure);
    if (LacksSpace(failure)) return Tell({"SAVE_NO_ROOM", {}});
    Tell({"SAVE_WRITE_FAILED_0", {path.parent_path().string()}});
}

void DataStorage::LogStillFailing(const std::exception& failure, double waited) {
    // The tries were at least that far apart, so the log hears of them no more than once a minute.
    if ((unlogged += waited) < FailureLogSpacing) return;
    unlogged = 0;
    Nestrel::LogErrorFormat(StillFailing, path.string(), failedTries, std::string(failure.what()));
}

void DataStorage::OnWriteWorked() {
    room.SetSaveLacksRoom(false);
    interval = WriteInterval;
    failedTries = 0;
    unlogged = 0;
    if (!std::exchange(writeFailing, false)) return;
    const std::scoped_lock guard(lock);
    // A failure that the player has not heard of yet needs no word that it is over.
    const auto untold = std::ranges::find_if(notices, [](const SaveNotice& notice) {
        return notice.term == "SAVE_NO_ROOM" || notice.term == "SAVE_WRITE_FAILED_0";
    });
    if (untold != notices.end()) {
        notices.erase(untold);
    } else {
        notices.push_back({"SAVE_WORKS_AGAIN", {}});
    }
}

std::filesystem::path DataStorage::BackupPath() const {
    return WithSuffix(path, "-bak");
}

std::filesystem::path DataStorage::GetPersistentDataPath() {
    return Device::DataFolder();
}

std::filesystem::path DataStorage::GetDataPath(const std::string& name) {
    return GetPersistentDataPath() / name;
}

std::filesystem::path DataStorage::GetBackupPath(const std::string& name) {
    return WithSuffix(GetDataPath(name), "-bak");
}

} // namespace Velmora::inline DataStorageSystem
