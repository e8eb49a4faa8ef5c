#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/Core/Files.h"
#include "framework/DataStorage/PersistentData.h"

namespace Velmora::inline DataStorageSystem {

/// The time by which a store spaces its writes. It is used from the writer thread. A test derives its own.
class WriterClock {
public:
    virtual ~WriterClock() = default;

    virtual double Now();
    virtual void SleepUntil(double seconds);

    /// Real time; in a headless run, where frames are not real time either, a clock that never sleeps.
    static WriterClock& Default();
};

/// One dictionary and its file. The main thread owns the dictionary, and snapshots it at each request to write. A
/// thread of the store's own writes the newest snapshot, in such a way that a readable copy survives any interruption.
class DataStorage {
public:
    /// Seconds between two writes, at the least.
    static constexpr double WriteInterval = 5;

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

    /// The final write, waited for. Later requests are ignored.
    void ForceWrite();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path BackupPath() const;

    static std::filesystem::path GetPersistentDataPath();
    static std::filesystem::path GetDataPath(const std::string& name);
    static std::filesystem::path GetBackupPath(const std::string& name);

private:
    void Open();
    void ReadFile();
    void KeepFileAside();

    void RunWriter();
    void WriteFile(const std::string& bytes);
    void StopWriter();

    FileSystem& files;
    WriterClock& clock;
    std::filesystem::path path;
    Ref<PersistentData> data;

    std::mutex lock; ///< Guards the three below. It is never held during serialisation or file work.
    std::optional<std::string> snapshot; ///< There while a write is pending.
    bool _runningThread = false;
    double lastWrite = 0;

    std::condition_variable _signal;
    std::thread _thread;
};

} // namespace Velmora::inline DataStorageSystem
