// The audio library: every named sound the game may play, with its clip
// files. Cache indexes the entries by name (names must be distinct); Load
// reads their clip files through the engine's audio module, and a file that
// cannot be read is a warning naming the entry and the file, so that the
// other sounds still play.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "commons/audio/Entry.h"

namespace korvel::Commons::Audio {

struct Library {
    std::vector<Entry> entries;
    // Run time.
    std::map<std::string, Entry*, std::less<>> records;

    template <class V>
    void Fields(V& v) {
        v("entries", entries);
    }

    // Throws std::invalid_argument naming a repeated entry name.
    void Cache();
    // Loads every clip of every entry from folder; returns the warnings given.
    std::vector<std::string> Load(const std::filesystem::path& folder);
    // Throws std::out_of_range "[AudioLibrary] There is no Audio Clip named
    // NAME in the Library." for an unknown name.
    Entry& operator[](std::string_view name);
    [[nodiscard]] bool Contains(std::string_view name) const { return records.contains(name); }
    [[nodiscard]] std::vector<std::string> Names() const;
};

}  // namespace korvel::Commons::Audio
