// The process-wide save store: one dictionary from integer keys to plain values
// (bool, 32-bit integer, string) and records, read from "playerData.dat" in the
// persistent-data folder the first time the store is used, and written back
// whole, at most once per frame, when a system asks for it.
//
// A record is stored as a shared object: GetData hands out the very object the
// store holds, so its owner changes it in place and the next write carries the
// change. The store turns a record class of the file into its C++ type only
// when that type is registered (RegisterRecord, or implicitly by the first
// GetData or SetData of it); a class nobody registers is kept as it was read
// and written back unchanged.
//
// The file is never lost: writes go to a temporary file that replaces the old
// one only once complete and flushed; a file that cannot be read (or holds a
// record that cannot be read) is moved to "playerData.dat.unreadable" before
// the next write instead of being overwritten; and a save asked for in a frame
// that has already written is written in the next frame instead of being
// dropped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "commons/Persistence/InvalidCastError.h"
#include "engine/serialization/NrbfDocument.h"
#include "engine/serialization/NrbfRecordHolder.h"
#include "engine/serialization/NrbfTypeTable.h"
#include "engine/serialization/NrbfValue.h"

namespace korvel::Commons {

class Persistence {
    // Only the store can name it: the constructor that leaves loading to its caller.
    struct DeferLoad {
        explicit DeferLoad() = default;
    };

public:
    static constexpr std::string_view PLAYER_DATA_FILE_NAME = "playerData.dat";
    static constexpr std::string_view UNREADABLE_SUFFIX = ".unreadable";

    // A store over the save file in `folder`, loaded at once, reporting a file
    // it cannot read to `errorLog` (default: the error log). The game uses Instance();
    // tests and tools make their own.
    explicit Persistence(std::filesystem::path folder,
                         std::function<void(const std::string&)> errorLog = {});
    Persistence(std::filesystem::path folder, DeferLoad) : folder(std::move(folder)) {}
    Persistence(const Persistence&) = delete;
    Persistence& operator=(const Persistence&) = delete;

    // The process-wide store over the app's persistent-data folder; the first
    // call creates it, publishes it and loads the file.
    static Persistence& Instance();

    // Does nothing: calling it through Instance() creates and loads the store at
    // a chosen moment.
    void Bootstrap() {}
    // Loads the file again, replacing everything in memory.
    void Initialize() { Load(); }
    void Load();

    // The plain value under the key; when the key is absent, `defaultValue` is
    // stored there and returned. A value of another type is an InvalidCastError.
    template <class T>
    T GetData(std::int32_t key, T defaultValue);
    std::string GetData(std::int32_t key, const char* defaultValue) {
        return GetData<std::string>(key, std::string(defaultValue));
    }
    // The record under the key, the very object the store holds (null when a
    // null is stored); when the key is absent, `defaultValue` is stored and
    // returned, so the caller's later changes to it are saved.
    template <engine::NrbfRecord T>
    std::shared_ptr<T> GetData(std::int32_t key, std::shared_ptr<T> defaultValue);

    // What is wrong with a value read from the save, or nothing when it can be used.
    template <class T>
    using Check = std::function<std::optional<std::string>(const T&)>;

    // The value under the key when it is a T that `check` accepts. Anything else
    // there (another kind of value, a record of another class, a record that does
    // not read, a value `check` refuses) is set aside: reported naming the key and
    // what is wrong, kept in the file, which goes to "playerData.dat.unreadable"
    // before the next write, and replaced by `defaultValue`, which is returned.
    // The rest of the save is untouched. An absent key stores `defaultValue`.
    template <class T>
    T GetCheckedData(std::int32_t key, T defaultValue, const Check<T>& check = {});
    // The same for a record; a null stored under the key reads as `defaultValue`.
    template <engine::NrbfRecord T>
    std::shared_ptr<T> GetCheckedData(std::int32_t key, std::shared_ptr<T> defaultValue,
                                      const Check<T>& check = {});

    // Reports that the value under the key cannot be used (`why` names the
    // field and what is wrong) and keeps the file as it is now: it goes to
    // "playerData.dat.unreadable" before the next write.
    void SetAside(std::int32_t key, const std::string& why);

    // Replaces the value under the key, in memory only.
    template <class T>
    void SetData(std::int32_t key, T value);
    void SetData(std::int32_t key, const char* value) { SetData<std::string>(key, value); }
    template <engine::NrbfRecord T>
    void SetData(std::int32_t key, std::shared_ptr<T> record);

    // Declares a record class the store may build from the file. Records of
    // that class already loaded are turned into T now.
    template <engine::NrbfRecord T>
    void RegisterRecord() {
        if (recordTypes.Register<T>())
            DecodeLoadedRecords(T::TypeName);
    }

    // Writes the whole store now, unless this frame has already written; then
    // the request waits for the next frame. A write that fails (a folder that
    // cannot be written, an unreadable file that cannot be moved aside) is
    // reported once and the game goes on; the old file stays as it was.
    void Save();
    bool HasUsedTheFrame() const { return hasUsedTheFrame; }
    // The late-frame step, to be called once late in every frame: a request
    // that waited writes now when this frame has not written, and the next
    // frame may write again.
    void ResetHasUsedTheFrame();
    // For going into pause and for quitting, when no next frame may come: a
    // save that writes now even in a frame that has written.
    void SaveOnPauseOrQuit();
    // While held, nothing is written to the file: Save, the late-frame step and SaveOnPauseOrQuit
    // only keep the request, and the first late-frame step (or pause or quit save) after the
    // hold ends writes it. The game holds its file while it starts, so that a start that stops
    // halfway leaves the player's file exactly as it was; a purchase holds it while its goods
    // are handed out, so that the file has all of them or none. Holds nest: each true is
    // ended by one false.
    void HoldFileWrites(bool hold) {
        if (hold) {
            ++fileWriteHolds;
        } else if (fileWriteHolds > 0) {
            --fileWriteHolds;
        }
    }
    bool AreFileWritesHeld() const { return fileWriteHolds > 0; }
    // How many writes have reached the disk in this run: everything in memory when this
    // count was read is on disk once it has grown.
    std::uint64_t CompletedWrites() const { return completedWrites; }
    // Told as each write begins, before the new file replaces the old one: the moment a crash
    // leaves the old file and everything else on disk as it is. Crash tests stop there.
    void SetWriteObserver(std::function<void()> observer) { writeObserver = std::move(observer); }

    // Why the first write that failed did, or empty when none has. The game
    // tells the player once that progress is not being saved.
    const std::string& SaveFailure() const { return saveFailure; }
    // True when the latest write failed, so the file does not hold the
    // progress of this run.
    bool IsProgressUnsaved() const { return lastWriteFailed; }
    // The process-wide store when Instance() has created it, else null.
    static Persistence* ExistingInstance();

    std::filesystem::path FilePath() const { return folder / PLAYER_DATA_FILE_NAME; }
    std::filesystem::path UnreadableFilePath() const {
        std::filesystem::path path = FilePath();
        path += UNREADABLE_SUFFIX;
        return path;
    }
    // Where the store reports a file or record it cannot read (default: the
    // error log).
    void SetErrorLog(std::function<void(const std::string&)> log) { errorLog = std::move(log); }

private:
    struct Entry {
        std::int32_t key;
        engine::NrbfValue
            raw;  // a plain value, a null, or an object of a class not turned into a record
        std::shared_ptr<engine::NrbfRecordHolder> record;
        // The value in the loaded file's tables while `raw` is still that value,
        // so a record class registered later is decoded straight from them.
        const engine::NrbfDocument::Slot* loaded = nullptr;
    };

    template <class T>
    static constexpr bool IsPlainValue =
        std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
        std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
        std::is_same_v<T, std::string>;

    Entry* Find(std::int32_t key);
    void Put(std::int32_t key, engine::NrbfValue raw,
             std::shared_ptr<engine::NrbfRecordHolder> record,
             const engine::NrbfDocument::Slot* loaded = nullptr);
    // Turns loaded objects of the class (every registered class when empty)
    // into records; one that does not fit is reported and kept as it is.
    void DecodeLoadedRecords(std::string_view className);
    void UnreadableRecord(std::int32_t key, const std::string& why);
    bool IsUnreadableRecord(const Entry& entry, std::string_view className) const;
    [[noreturn]] void ThrowCast(const Entry& entry, std::string_view wanted) const;
    void WriteFile();
    void WriteFailed(const std::string& why);
    // Makes sure the file as it was loaded is kept as the unreadable copy.
    void KeepLoadedFile();
    void Report(const std::string& message) const;

    std::filesystem::path folder;
    std::vector<Entry> data;  // in insertion order, as the .NET dictionary enumerates
    std::unordered_map<std::int32_t, std::size_t> index;
    engine::NrbfTypeTable recordTypes;
    bool hasUsedTheFrame = false;
    bool savePending = false;
    int fileWriteHolds = 0;
    std::uint64_t completedWrites = 0;
    std::function<void()> writeObserver;
    // The file had something the store could not use: it goes aside at the next write.
    bool keepFileAside = false;
    // The file on disk is still the one loaded (no write of this run has replaced it).
    bool fileIsAsLoaded = false;
    // The file as loaded is already kept as the unreadable copy.
    bool loadedFileKept = false;
    std::vector<std::uint8_t> loadedBytes;
    std::unique_ptr<engine::NrbfDocument> loadedDocument;  // over loadedBytes
    std::string saveFailure;
    bool lastWriteFailed = false;
    std::function<void(const std::string&)> errorLog;
};

template <class T>
T Persistence::GetData(std::int32_t key, T defaultValue) {
    static_assert(IsPlainValue<T>, "plain values are bool, integers, floats and strings");
    if (Entry* entry = Find(key)) {
        if (!entry->record) {
            if (auto* value = std::get_if<T>(&entry->raw))
                return *value;
            if constexpr (std::is_same_v<T, std::string>) {
                if (std::holds_alternative<std::monostate>(entry->raw))
                    return {};
            }
        }
        ThrowCast(*entry, engine::NrbfDescribe(engine::NrbfValue(T{})));
    }
    SetData<T>(key, defaultValue);
    return defaultValue;
}

template <engine::NrbfRecord T>
std::shared_ptr<T> Persistence::GetData(std::int32_t key, std::shared_ptr<T> defaultValue) {
    RegisterRecord<T>();
    if (Entry* entry = Find(key)) {
        if (entry->record) {
            if (auto* typed = dynamic_cast<engine::NrbfTypedRecord<T>*>(entry->record.get())) {
                return typed->Record();
            }
        } else if (std::holds_alternative<std::monostate>(entry->raw)) {
            return nullptr;
        } else if (IsUnreadableRecord(*entry, T::TypeName)) {
            // Its bytes are kept aside with the file; the record starts afresh.
            SetData(key, defaultValue);
            return defaultValue;
        }
        ThrowCast(*entry, "class " + std::string(T::TypeName));
    }
    SetData(key, defaultValue);
    return defaultValue;
}

template <class T>
T Persistence::GetCheckedData(std::int32_t key, T defaultValue, const Check<T>& check) {
    T value;
    try {
        value = GetData<T>(key, defaultValue);
    } catch (const InvalidCastError& error) {
        SetAside(key, error.what());
        SetData<T>(key, defaultValue);
        return defaultValue;
    }
    if (check) {
        if (auto wrong = check(value)) {
            SetAside(key, *wrong);
            SetData<T>(key, defaultValue);
            return defaultValue;
        }
    }
    return value;
}

template <engine::NrbfRecord T>
std::shared_ptr<T> Persistence::GetCheckedData(std::int32_t key, std::shared_ptr<T> defaultValue,
                                               const Check<T>& check) {
    std::shared_ptr<T> record;
    try {
        record = GetData<T>(key, defaultValue);
    } catch (const InvalidCastError& error) {
        SetAside(key, error.what());
    }
    if (record && check) {
        if (auto wrong = check(*record)) {
            SetAside(key, std::string(T::TypeName) + "." + *wrong);
            record = nullptr;
        }
    }
    if (!record) {
        record = std::move(defaultValue);
        SetData(key, record);
    }
    return record;
}

template <class T>
void Persistence::SetData(std::int32_t key, T value) {
    static_assert(IsPlainValue<T>, "plain values are bool, integers, floats and strings");
    Put(key, engine::NrbfValue(std::move(value)), nullptr);
}

template <engine::NrbfRecord T>
void Persistence::SetData(std::int32_t key, std::shared_ptr<T> record) {
    RegisterRecord<T>();
    if (!record) {
        Put(key, std::monostate{}, nullptr);
        return;
    }
    Put(key, std::monostate{}, std::make_shared<engine::NrbfTypedRecord<T>>(std::move(record)));
}

}  // namespace korvel::Commons
