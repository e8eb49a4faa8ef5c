#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/Core/Files.h"
#include "framework/DataStorage/PersistentData.h"
#include "framework/DataStorage/SaveRoom.h"

namespace Velmora::inline DataStorageSystem {

/// The time by which a store spaces its writes. It is used from the writer thread. A test derives its own.
class WriterClock {
public:
    virtual ~WriterClock() = default;

    virtual double Now();

    /// Waits on the store's `signal`, with `guard` held as a condition wait holds it, until that time has come or
    /// `woken` holds.
    virtual void WaitUntil(double seconds, std::condition_variable& signal, std::unique_lock<std::mutex>& guard,
                           const std::function<bool()>& woken);

    /// Whether a write that failed is tried again once the interval has passed, without waiting for a request.
    virtual bool PacesRetries() const { return true; }

    /// Real time; in a headless run, where frames are not real time either, a clock that never waits, and so leaves a
    /// failed write to the next request.
    static WriterClock& Default();
};

/// What the player is to be told about the save: a term, and its parameters "0", "1" and so on.
struct SaveNotice {
    std::string term;
    std::vector<std::string> params;
};

/// One dictionary and its file. The main thread owns the dictionary, and snapshots it at each request to write. A
/// thread of the store's own writes the newest snapshot, in such a way that a readable copy survives any interruption.
class DataStorage {
public:
    /// Seconds between two writes, at the least; the final one, at the quit, does not wait.
    static constexpr double WriteInterval = 5;

    /// Seconds between two tries, at the most, while writes fail: each failure doubles the interval up to this.
    static constexpr double LongestInterval = 60;

    /// Seconds between two lines in the log, at the least, while writes go on failing.
    static constexpr double FailureLogSpacing = 60;

    /// Loads the file of that name in the data folder. A run without a data folder keeps nothing.
    explicit DataStorage(const std::string& name, FileSystem& files = Disk(),
                         WriterClock& clock = WriterClock::Default());
    DataStorage(const DataStorage&) = delete;
    DataStorage& operator=(const DataStorage&) = delete;

    /// Waits for a write that has been requested.
    ~DataStorage();

    PersistentData& GetData() const { return *data; }

    /// Nothing for a missing key.
    Any operator[](const std::string& key) const { return data->Get<Any>(key); }
    void Set(const std::string& key, Any value) { data->Set(key, std::move(value)); }
    bool ContainsKey(const std::string& key) const { return data->ContainsKey(key); }
    void Remove(const std::string& key) { data->Remove(key); }
    void Clear() { data->Clear(); }

    template <class T>
    T Get(const std::string& key, const T& defaultValue = T()) const {
        return data->Get<T>(key, defaultValue);
    }
    template <class T>
    static T To(const Any& input, const T& defaultValue = T()) {
        return PersistentData::To<T>(input, defaultValue);
    }

    void Load(IDataPersistent& target, bool root = false) { data->Load(target, root); }
    void Store(IDataPersistent& target, bool root = false) { data->Store(target, root); }

    /// Replaces the whole content, by an empty one when none is given. No write is requested.
    void Override(const Ref<PersistentData>& content);

    /// Requests a write and returns at once.
    void Write();

    /// The final write, at once and waited for. Later requests are ignored.
    void ForceWrite();

    /// Writes what the store holds now into a file of its own beside the save, and returns its path. Throws when it
    /// cannot, or when there is no data folder.
    std::filesystem::path KeepCopyAside(const std::string& label);

    /// Queues something for the player to be told. Any thread.
    void Tell(SaveNotice notice);

    /// The oldest notice not yet taken: a file that could not be read, or the first of a run of failed writes, a save
    /// too large to be written among them.
    std::optional<SaveNotice> TakeNotice();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path BackupPath() const;

    static std::filesystem::path GetPersistentDataPath();
    static std::filesystem::path GetDataPath(const std::string& name);
    static std::filesystem::path GetBackupPath(const std::string& name);

private:
    void Open();
    void ReadFile();
    void KeepFileAside();
    void TellOfTheStart();
    void TellOutOfReach(const std::system_error& failure);
    std::filesystem::path UnusedAsidePath(const std::string& label) const;

    void RunWriter();
    bool WriteFile(const std::string& bytes);
    void PutFile(const std::string& bytes);
    void BackUp();
    void LetGoOfBackup();
    void OnWriteFailed(const std::exception& failure);
    void LogStillFailing(const std::exception& failure, double waited);
    void OnWriteWorked();
    void StopWriter();

    FileSystem& files;
    WriterClock& clock;
    SaveRoom& room;
    std::filesystem::path path;
    Ref<PersistentData> data;
    std::vector<std::filesystem::path> keptAside; ///< The unreadable files that the start moved away.
    bool restored = false;                        ///< The start found only the copy before the last write.
    // The writer thread's own.
    bool writeFailing = false;       ///< Since the last write that worked.
    int failedTries = 0;             ///< Since the last write that worked.
    double interval = WriteInterval; ///< Before the next try; it grows while writes fail.
    double unlogged = 0;             ///< Seconds of intervals between failures since the last line in the log.
    bool copyingBackups = false;     ///< The file system has no second names for a file.
    bool backupFailing = false;      ///< Since the last backup that worked.

    std::mutex lock;                     ///< Guards the five below. It is never held during serialisation or file work.
    std::optional<std::string> snapshot; ///< There while a write is pending.
    bool retrying = false;               ///< The snapshot is that of a failed write, which nobody asked for again.
    bool _runningThread = false;
    double lastWrite = 0;
    std::deque<SaveNotice> notices;

    std::condition_variable _signal;
    std::thread _thread;
};

} // namespace Velmora::inline DataStorageSystem
