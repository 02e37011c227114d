// plovets_autoplay: plays the shipped game headless from a fresh data folder as a person
// would, until the levels asked for are won and the bookstore's first room is finished, or
// until it meets a fault (exit 1, naming the screen and the picture saved of it).
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/autoplay/AutoPlayer.h"

namespace {

// Turns the command line into options, empties the data folder, lets one AutoPlayer play to its
// end and reports the outcome. Reading the arguments has its own try block, so a mistyped command
// ends before any folder is touched. The folders are settled next, since the player is constructed
// from the finished options. The summary and the known faults are printed before the verdict, so a
// failed run shows its counts too.
constexpr const char* kUsage =
    "usage: plovets_autoplay [--seed N] [--levels N] [--no-room] [--minutes N]\n"
    "                        [--data-dir DIR] [--shots DIR] [--known CHECK]... [--trace]\n"
    "  --seed N        the player's choices (other ways, offers, quits); default 1\n"
    "  --levels N      levels to win; default 20\n"
    "  --no-room       do not wait for the bookstore's first room\n"
    "  --minutes N     game minutes before giving up; default 60\n"
    "  --data-dir DIR  the game's data folder; emptied first; default a new temporary one\n"
    "  --shots DIR     where pictures of faults go; default the data folder\n"
    "  --known CHECK   report faults of CHECK and play past them (soft-lock, tutorial-dim,\n"
    "                  counter-down, spend-without-press, clock-under-cover, resume)\n"
    "  --trace         print every screen, its visible controls and every press\n";

// The whole text must be a number. "5x" leaves characters over, "+5" and " 5" are not accepted by
// from_chars, a number too big for an int sets the error, and "-3" is read but refused for being
// negative. Zero passes.
int Number(std::string_view flag, const char* text) {
    int value = 0;
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (error != std::errc{} || end != view.data() + view.size() || value < 0)
        throw std::invalid_argument(std::string(flag) + " needs a whole number, not '" +
                                    std::string(view) + "'");
    return value;
}

}  // namespace

// Exit status 0 means finished, or help was asked for; 1 means a fault, an unfinished run or an
// exception while playing; 2 means a bad command line.
int main(int argc, char** argv) {
    using korvel::Plovets::Tools::Autoplay::AutoPlayer;
    using korvel::Plovets::Tools::Autoplay::AutoPlayOptions;
    AutoPlayOptions options;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[i];
            // Steps `i` past the argument it returns, so it must be called exactly once for a flag
            // that takes a value and not at all for the others. An empty argument counts as
            // missing.
            auto value = [&]() -> const char* {
                if (i + 1 >= argc || argv[i + 1][0] == '\0')
                    throw std::invalid_argument(std::string(arg) + " needs a value");
                return argv[++i];
            };
            // Minutes become frames at 60 * 60 a minute, so 60 minutes are 216000 frames; the cast
            // comes first so that the product is worked out in long. The seed can be cast to
            // unsigned because Number refuses negatives. Each --known adds one more check to the
            // set.
            if (arg == "--seed")
                options.seed = static_cast<unsigned>(Number(arg, value()));
            else if (arg == "--levels")
                options.levels = Number(arg, value());
            else if (arg == "--no-room")
                options.firstRoom = false;
            else if (arg == "--minutes")
                options.maxFrames = static_cast<long>(Number(arg, value())) * 60 * 60;
            else if (arg == "--data-dir")
                options.dataDir = value();
            else if (arg == "--shots")
                options.shotsDir = value();
            else if (arg == "--known")
                options.known.insert(value());
            else if (arg == "--trace")
                options.trace = true;
            else if (arg == "--help" || arg == "-h") {
                // Returns at once, so later arguments are not read and no folder is emptied.
                std::fputs(kUsage, stdout);
                return 0;
            } else
                throw std::invalid_argument("unknown option '" + std::string(arg) + "'");
        }
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "plovets_autoplay: %s\n%s", error.what(), kUsage);
        return 2;
    }
    try {
        if (options.dataDir.empty()) {
            // The seed is part of the name: runs with different seeds use different folders, while
            // a repeated seed empties and reuses its own.
            options.dataDir = std::filesystem::temp_directory_path() /
                              ("plovets-autoplay-" + std::to_string(options.seed));
        }
        // A fresh folder: the first launch of a new player.
        std::filesystem::remove_all(options.dataDir);
        // Must come after the data folder has its default, or the pictures would be left without a
        // folder.
        if (options.shotsDir.empty())
            options.shotsDir = options.dataDir;
        AutoPlayer player(options);
        const auto result = player.Play();
        std::printf("autoplay: seed %u, %d levels won, %d launches, %ld frames, tutorials seen:",
                    options.seed, result.levelsWon, result.launches, result.frames);
        for (const auto& flow : result.tutorialsSeen)
            std::printf(" %s", flow.c_str());
        std::printf("\n");
        // Known faults are listed but do not change the exit status by themselves.
        for (const auto& fault : result.knownFaults)
            std::printf("autoplay: known fault: %s\n", fault.Describe().c_str());
        // Tested before `finished`, so a run stopped by a fault is reported as that fault and not
        // merely as unfinished.
        if (result.fault) {
            std::fprintf(stderr, "autoplay: FAULT %s\n", result.fault->Describe().c_str());
            return 1;
        }
        if (!result.finished) {
            std::fprintf(stderr, "autoplay: not finished: %s\n", result.reason.c_str());
            return 1;
        }
        std::printf("autoplay: finished\n");
    } catch (const std::exception& error) {
        // Also reached when the data folder cannot be emptied, since remove_all throws on failure.
        std::fprintf(stderr, "plovets_autoplay: %s\n", error.what());
        return 1;
    }
    return 0;
}
