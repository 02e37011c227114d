// Library indexing and clip loading.
#include "commons/audio/Library.h"

#include <stdexcept>

#include "engine/audio/AudioModule.h"
#include "engine/core/Debug.h"

namespace korvel::Commons::Audio {

// Indexes the entries by name and fills them with the clips read from a folder. Cache stores
// pointers into the entries vector, so it has to run before a lookup by name, and again after
// entries are added, removed, moved or renamed. Load writes the clips into the entries where they
// stand, which leaves those pointers valid, so the two can run in either order.
void Library::Cache() {
    records.clear();
    for (Entry& entry : entries) {
        if (!records.emplace(entry.name, &entry).second) {
            throw std::invalid_argument("[AudioLibrary] The entry name " + entry.name +
                                        " is used twice in the Library.");
        }
    }
}

namespace {

std::shared_ptr<const engine::AudioClip> LoadOne(const std::filesystem::path& folder,
                                                 const std::string& entry,
                                                 const std::string& file,
                                                 std::vector<std::string>& warnings) {
    // An empty file name gives null without a warning, unlike a file that fails to load.
    if (file.empty()) {
        return nullptr;
    }
    std::string error;
    auto clip = engine::AudioModule::Current().LoadClip(folder / file, error);
    if (!clip) {
        warnings.push_back("[AudioLibrary] The clip " + (folder / file).string() + " of " + entry +
                           " cannot be played: " + error);
        engine::Debug::LogWarning(warnings.back());
    }
    return clip;
}

}  // namespace

std::vector<std::string> Library::Load(const std::filesystem::path& folder) {
    std::vector<std::string> warnings;
    for (Entry& entry : entries) {
        entry.mainClip = LoadOne(folder, entry.name, entry.clip, warnings);
        // Cleared first so that a second Load replaces the alternates instead of adding to them.
        entry.alternates.loaded.clear();
        for (const std::string& file : entry.alternates.clips) {
            // A file that fails still takes a slot, as null, so loaded[i] keeps matching clips[i].
            entry.alternates.loaded.push_back(LoadOne(folder, entry.name, file, warnings));
        }
    }
    return warnings;
}

Entry& Library::operator[](std::string_view name) {
    auto it = records.find(name);
    if (it == records.end()) {
        throw std::out_of_range("[AudioLibrary] There is no Audio Clip named " + std::string(name) +
                                " in the Library.");
    }
    return *it->second;
}

// Reads entries rather than records, so it works before Cache and keeps the order of the library.
std::vector<std::string> Library::Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries) {
        names.push_back(entry.name);
    }
    return names;
}

}  // namespace korvel::Commons::Audio
