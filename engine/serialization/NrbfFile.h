// The file side of a save stream: reading a whole stream file, and replacing one
// so that a crash or power loss at any moment leaves either the complete old
// file or the complete new one, never a torn mixture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

class NrbfFile {
public:
    // Larger files are not read at all: no save comes near this, and a reader
    // must not be made to hold an arbitrary file in memory.
    static constexpr std::size_t MaxSize = 32u * 1024u * 1024u;

    // The whole file. Throws std::system_error naming the file when it cannot be
    // opened or read, or is larger than MaxSize.
    static std::vector<std::uint8_t> Read(const std::filesystem::path& file);

    // Writes the bytes to "<file>.tmp" in the same folder, flushes them to the
    // disk and renames the temporary over `file`. Throws std::system_error naming
    // the file on failure; the old file is then untouched.
    static void Replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

    // Renames `file` to `aside`, replacing an older `aside`. Throws
    // std::system_error on failure.
    static void MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside);
};

}  // namespace engine
