// soundgen: writes the game's sound clips into a folder (default the
// source tree's assets/Audio), or with --check compares the folder's clips
// with what the recipes make, byte for byte, and exits 1 on a difference.
//
//   soundgen [--check] [DIR]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "tools/soundgen/SoundBank.h"

// Builds every clip in memory first, then walks them in name order, either writing each into the
// folder or comparing it with the file there. A check carries on past differences so that one run
// reports them all, while a failed write stops at once with 1. An unknown option exits with 2
// before anything is built. Files in the folder that have no recipe are not looked at.
int main(int argc, char** argv) {
    bool check = false;
    std::filesystem::path folder = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Audio";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "usage: soundgen [--check] [DIR]\n");
            return 2;
        } else {
            // The last folder given wins.
            folder = arg;
        }
    }
    const auto files = soundgen::SoundBank::Build();
    int differences = 0;
    std::size_t total = 0;
    // A check leaves the disk untouched, so it doesn't create the folder either.
    if (!check) {
        std::filesystem::create_directories(folder);
    }
    for (const auto& [name, bytes] : files) {
        const auto path = folder / name;
        total += bytes.size();
        if (check) {
            std::ifstream in(path, std::ios::binary);
            const std::string shipped((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
            // A file that failed to open leaves the stream bad and the string empty. An existing
            // empty file leaves the stream good and is reported as different instead.
            if (!in.good() && shipped.empty()) {
                std::fprintf(stderr, "soundgen: %s is missing\n", path.string().c_str());
                ++differences;
            } else if (shipped.size() != bytes.size() ||
                       !std::equal(bytes.begin(), bytes.end(), shipped.begin(),
                                   [](std::uint8_t a, char b) {
                                       // Plain char may be signed, so byte 0x80 could read as -128
                                       // and never equal 128 without the cast. The sizes are
                                       // compared first because std::equal takes no end for the
                                       // second range.
                                       return a == static_cast<std::uint8_t>(b);
                                   })) {
                std::fprintf(stderr, "soundgen: %s differs from its recipe\n",
                             path.string().c_str());
                ++differences;
            }
            continue;
        }
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    std::printf("soundgen: %zu clips, %zu bytes %s %s\n", files.size(), total,
                check ? "checked in" : "written to", folder.string().c_str());
    return differences == 0 ? 0 : 1;
}
