#include "framework/DataStorage/DataStorage.h"

#include <chrono>
#include <system_error>

#include "engine/Core/Device.h"
#include "engine/Core/Runtime.h"
#include "engine/Reflection/TypeInfo.h"
#include "framework/DataStorage/Format/SaveFormat.h"
#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline DataStorageSystem {

namespace {

class SleeplessClock : public WriterClock {
public:
    void SleepUntil(double) override {}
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

} // namespace

double WriterClock::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void WriterClock::SleepUntil(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds - Now()));
}

WriterClock& WriterClock::Default() {
    static WriterClock real;
    static SleeplessClock sleepless;
    return Runtime::Settings().headless ? sleepless : real;
}

DataStorage::DataStorage(const std::string& name, FileSystem& files, WriterClock& clock) : files(files), clock(clock) {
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
        Nestrel::LogErrorFormat("Nothing will be saved until the game is started again");
        return;
    }
    _runningThread = true;
    lastWrite = clock.Now();
    _thread = std::thread(&DataStorage::RunWriter, this);
}

void DataStorage::ReadFile() {
    if (!files.Exists(path)) {
        Nestrel::LogErrorFormat("Recover {0} from {1}", path.string(), BackupPath().string());
        files.Move(BackupPath(), path);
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
    int number = 1;
    const auto aside = [&] { return WithSuffix(path, "-unreadable-" + std::to_string(number)); };
    while (files.Exists(aside())) ++number;
    files.Move(path, aside());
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
    while (true) {
        _signal.wait(guard, [this] { return snapshot || !_runningThread; });
        if (!snapshot) return;

        const double due = lastWrite + WriteInterval;
        guard.unlock();
        clock.SleepUntil(due);
        guard.lock();

        const std::string newest = *std::exchange(snapshot, std::nullopt);
        guard.unlock();
        WriteFile(newest);
        guard.lock();
        lastWrite = clock.Now();
    }
}

void DataStorage::WriteFile(const std::string& bytes) {
    const std::filesystem::path temporary = WithSuffix(path, "-tmp");
    try {
        if (files.Exists(path)) {
            files.Delete(BackupPath());
            files.Move(path, BackupPath());
        }
        files.Write(temporary, bytes);
        files.Move(temporary, path);
        files.SyncFolder(path.parent_path()); // the new copy is on the disk for good before the old one goes
        files.Delete(BackupPath());
    } catch (const std::exception& failure) {
        LogStoreFailure(WriteFailed, path, failure);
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
