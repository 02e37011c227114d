// Loading, writing and the once-per-frame guard of the save store.
#include "commons/Persistence/Persistence.h"

#include <atomic>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/serialization/NrbfDictionary.h"
#include "engine/serialization/NrbfDocument.h"
#include "engine/serialization/NrbfError.h"
#include "engine/serialization/NrbfFile.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

namespace korvel::Commons {

namespace {

// Guards only the creation of the process-wide store.
std::mutex SyncLock;
// Null until Instance creates the store. The release store pairs with the acquire loads, so a
// thread that sees the pointer also sees the constructed object.
std::atomic<Persistence*> instance{nullptr};
std::unique_ptr<Persistence> ownedInstance;

// Null when the value is not an object or its object has no class. The result points into the
// object, so it must not outlive it.
const std::string* ClassNameOf(const engine::NrbfValue& value) {
    auto* object = std::get_if<std::shared_ptr<engine::NrbfObject>>(&value);
    return object != nullptr && (*object)->Class ? &(*object)->Class->Name : nullptr;
}

}  // namespace

Persistence::Persistence(std::filesystem::path dataFolder,
                         std::function<void(const std::string&)> log)
    : folder(std::move(dataFolder)), errorLog(std::move(log)) {
    Load();
}

// Unlike Instance, this never creates the store and answers null before the first creation.
Persistence* Persistence::ExistingInstance() {
    return instance.load(std::memory_order_acquire);
}

Persistence& Persistence::Instance() {
    Persistence* store = instance.load(std::memory_order_acquire);
    if (store != nullptr)
        return *store;
    std::lock_guard lock(SyncLock);
    // Looked at again under the lock, since another thread may have created the store in between;
    // the mutex already gives the ordering, so relaxed is enough.
    store = instance.load(std::memory_order_relaxed);
    if (store == nullptr) {
        // Published before loading, as the store is known to its users from the
        // moment it exists.
        ownedInstance = std::make_unique<Persistence>(
            std::filesystem::path(engine::Application::persistentDataPath()), DeferLoad{});
        store = ownedInstance.get();
        instance.store(store, std::memory_order_release);
        store->Load();
    }
    return *store;
}

void Persistence::Load() {
    data.clear();
    index.clear();
    loadedDocument.reset();
    loadedBytes.clear();
    keepFileAside = false;
    fileIsAsLoaded = false;
    loadedFileKept = false;
    const std::filesystem::path file = FilePath();
    std::error_code error;
    // Only a file that is surely absent counts as a first run. A status that fails otherwise goes
    // on to the read, where an exception marks the file to be kept.
    const auto status = std::filesystem::symlink_status(file, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return;  // the first run
    // True while the file on disk is the one found at load; it decides whether keeping that file
    // means moving it or writing a copy from loadedBytes.
    fileIsAsLoaded = true;

    std::unique_ptr<engine::NrbfDocument> document;
    std::vector<std::pair<std::int32_t, const engine::NrbfDocument::Slot*>> values;
    // The document refers into loadedBytes, which stay as they are for the run.
    try {
        loadedBytes = engine::NrbfFile::Read(file);
        document = engine::NrbfDocument::Read(loadedBytes);
        values = engine::NrbfDictionary::Parse(*document);
    } catch (const std::exception& failure) {
        data.clear();
        index.clear();
        loadedBytes.clear();
        keepFileAside = true;
        Report(file.string() + " cannot be read (" + failure.what() +
               "); the store starts empty and the file is kept as " +
               UnreadableFilePath().string());
        return;
    }
    // Records of registered classes straight from the document; everything
    // else as a value tree, kept to be written back as read.
    for (const auto& [key, value] : values) {
        std::shared_ptr<engine::NrbfRecordHolder> record;
        try {
            // After an error the record stays null, so the value is stored as a tree along with
            // its slot and can be decoded again later.
            record = recordTypes.Decode(*document, *value);
        } catch (const engine::NrbfError& failure) {
            UnreadableRecord(key, failure.what());
        }
        if (record) {
            Put(key, {}, std::move(record));
        } else {
            Put(key, document->ToValue(*value), nullptr, value);
        }
    }
    // Kept because the slots stored in entries are decoded against this document by
    // DecodeLoadedRecords.
    loadedDocument = std::move(document);
}

Persistence::Entry* Persistence::Find(std::int32_t key) {
    auto found = index.find(key);
    return found == index.end() ? nullptr : &data[found->second];
}

void Persistence::Put(std::int32_t key, engine::NrbfValue raw,
                      std::shared_ptr<engine::NrbfRecordHolder> record,
                      const engine::NrbfDocument::Slot* loaded) {
    // A known key keeps its place in data and takes the new contents, so the order of writing does
    // not change. Its slot is replaced too, so a new value is not decoded from the old file.
    if (Entry* entry = Find(key)) {
        entry->raw = std::move(raw);
        entry->record = std::move(record);
        entry->loaded = loaded;
        return;
    }
    // The size before the push is the position the new entry will get.
    index.emplace(key, data.size());
    data.push_back({key, std::move(raw), std::move(record), loaded});
}

// Decodes entries still held as trees, such as those whose class was not registered during Load.
// An empty className takes each registered class; otherwise only the named one is tried.
void Persistence::DecodeLoadedRecords(std::string_view className) {
    for (Entry& entry : data) {
        const std::string* name = entry.record ? nullptr : ClassNameOf(entry.raw);
        if (name == nullptr ||
            !(className.empty() ? recordTypes.Contains(*name) : *name == className)) {
            continue;
        }
        try {
            // From the file's tables while the value is still the one loaded.
            entry.record =
                entry.loaded != nullptr
                    ? recordTypes.Decode(*loadedDocument, *entry.loaded)
                    : recordTypes.Decode(*std::get<std::shared_ptr<engine::NrbfObject>>(entry.raw));
            // Reached only after a successful decode, so a failure leaves the tree and its slot
            // untouched for writing back.
            entry.raw = std::monostate{};
            entry.loaded = nullptr;
        } catch (const engine::NrbfError& failure) {
            UnreadableRecord(entry.key, failure.what());
        }
    }
}

void Persistence::UnreadableRecord(std::int32_t key, const std::string& why) {
    // Kept as read, so it is written back unchanged until its owner replaces
    // it; the file as loaded is kept aside.
    KeepLoadedFile();
    Report(FilePath().string() + ": the record under key " + std::to_string(key) +
           " cannot be read (" + why + "); the file is kept as " + UnreadableFilePath().string());
}

// Keeps the file and reports, but leaves the entry itself alone; putting in a fresh value is up to
// the caller.
void Persistence::SetAside(std::int32_t key, const std::string& why) {
    KeepLoadedFile();
    Report(FilePath().string() + ": the value under key " + std::to_string(key) +
           " cannot be used (" + why + "); it starts afresh and the file is kept as " +
           UnreadableFilePath().string());
}

bool Persistence::IsUnreadableRecord(const Entry& entry, std::string_view className) const {
    // An entry with a decoded record never matches; one still held as a tree of the wanted class
    // does.
    const std::string* name = entry.record ? nullptr : ClassNameOf(entry.raw);
    return name != nullptr && *name == className;
}

void Persistence::ThrowCast(const Entry& entry, std::string_view wanted) const {
    const std::string held = entry.record ? "class " + std::string(entry.record->TypeName())
                                          : engine::NrbfDescribe(entry.raw);
    throw InvalidCastError("key " + std::to_string(entry.key) + " holds " + held + ", not " +
                           std::string(wanted));
}

void Persistence::KeepLoadedFile() {
    if (loadedFileKept)
        return;  // every value set aside came from that one file
    if (fileIsAsLoaded) {
        keepFileAside = true;  // moved aside by the next write
        return;
    }
    if (loadedBytes.empty())
        return;
    // Already replaced by a write of this run: the copy comes from the bytes
    // as they were loaded.
    try {
        engine::NrbfFile::Replace(UnreadableFilePath(), loadedBytes);
        loadedFileKept = true;
    } catch (const std::exception& failure) {
        WriteFailed(failure.what());
    }
}

// Writes at most once per frame. The first call writes immediately, and later calls in that frame
// only mark a pending save, as do calls while file writes are held.
void Persistence::Save() {
    if (hasUsedTheFrame || AreFileWritesHeld()) {
        savePending = true;
        return;
    }
    hasUsedTheFrame = true;
    savePending = false;
    WriteFile();
}

void Persistence::ResetHasUsedTheFrame() {
    // With two saves in one frame, the first writes and the second waits. The reset ending that
    // frame sees the flag set and only clears it; the next reset writes, unless a Save in between
    // has already done so.
    if (savePending && !hasUsedTheFrame && !AreFileWritesHeld()) {
        savePending = false;
        WriteFile();
    }
    hasUsedTheFrame = false;
}

void Persistence::SaveOnPauseOrQuit() {
    if (AreFileWritesHeld()) {
        savePending = true;
        return;
    }
    Save();
    // Save leaves this set when the frame's write was already used. The application may not get
    // another frame, so the file is written now regardless.
    if (savePending) {
        savePending = false;
        WriteFile();
    }
}

void Persistence::WriteFile() {
    try {
        // The entries borrow pointers into data, which must not change until Write returns.
        // Encoding comes before any file is touched, so a failure there leaves the disk as it was.
        std::vector<engine::NrbfDictionary::Stored> entries;
        entries.reserve(data.size());
        for (const Entry& entry : data)
            entries.push_back({entry.key, &entry.raw, entry.record.get()});
        const auto bytes = engine::NrbfDictionary::Write(entries);

        const std::filesystem::path file = FilePath();
        std::error_code error;
        if (keepFileAside && fileIsAsLoaded) {
            // A failure here leaves the file where it is and writes nothing.
            engine::NrbfFile::MoveAside(file, UnreadableFilePath());
            loadedFileKept = true;
            // Cleared as soon as the move succeeds: if the replacement then fails, the next
            // attempt must not try to move a file that is no longer there.
            fileIsAsLoaded = false;
        }
        keepFileAside = false;
        std::filesystem::create_directories(folder, error);  // a failure shows in the write
        if (writeObserver)
            writeObserver();
        engine::NrbfFile::Replace(file, bytes);
        fileIsAsLoaded = false;
        ++completedWrites;
        // Reports recovery on the first good write after a failure.
        if (lastWriteFailed) {
            lastWriteFailed = false;
            Report("progress is being saved again to " + file.string());
        }
    } catch (const std::exception& failure) {
        WriteFailed(failure.what());
    }
}

// Only the first reason is stored and reported. Later failures still set lastWriteFailed, so a
// following success is announced even when the failure itself was silent.
void Persistence::WriteFailed(const std::string& why) {
    lastWriteFailed = true;
    if (!saveFailure.empty())
        return;  // told once
    saveFailure = why;
    Report("progress is not being saved (" + why + ")");
}

void Persistence::Report(const std::string& message) const {
    if (errorLog) {
        errorLog("[Persistence] " + message);
    } else {
        engine::Debug::LogError("[Persistence] " + message);
    }
}

}  // namespace korvel::Commons
