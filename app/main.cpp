// Entry point of the plovets executable: parses the command line, picks the
// platform, registers the scenes, and runs the frame loop until the player
// quits (or the frame limit of a scripted run is reached, which ends the run
// as a real quit does).
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "commons/Persistence/Persistence.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlWindowPlatform.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/UiModule.h"
#include "game/Init/GameScenes.h"

namespace {

constexpr const char* kUsage =
    "usage: plovets [--headless] [--frames N] [--input FILE] [--screenshot FILE]\n"
    "               [--data-dir DIR] [--assets DIR] [--consent given|refused]\n"
    "  --headless         run without a window (fixed 1/60 s frames, no sleeping)\n"
    "  --frames N         stop after N frames, as a quit would\n"
    "  --input FILE       replay the pointer events of FILE (headless)\n"
    "  --screenshot FILE  write the last frame to FILE when the run ends\n"
    "  --data-dir DIR     keep the save file and player data in DIR\n"
    "  --assets DIR       load resources from DIR\n"
    "  --consent ANSWER   answer the privacy question beforehand (given or refused),\n"
    "                     unless the data folder already holds an answer\n";

struct Options {
    bool headless = false;
    int frames = 0;  // 0: until quit
    std::string inputFile;
    std::string screenshotFile;
    std::string dataDir;
    std::string assetsDir;
    std::optional<bool> consent;  // the answer given beforehand, if any
};

struct UsageError {
    std::string message;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // An empty value is never meant: an empty --data-dir would fall back
        // to the player's real save folder.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw UsageError{std::string(arg) + " needs a value"};
            }
            std::string text = argv[++i];
            if (text.empty()) {
                throw UsageError{std::string(arg) + " needs a value, not an empty one"};
            }
            return text;
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            std::string text = value();
            int frames = 0;
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), frames);
            if (ec != std::errc{} || ptr != text.data() + text.size() || frames < 1) {
                throw UsageError{"--frames needs a whole number of 1 or more, not '" + text + "'"};
            }
            options.frames = frames;
        } else if (arg == "--input") {
            options.inputFile = value();
        } else if (arg == "--screenshot") {
            options.screenshotFile = value();
        } else if (arg == "--data-dir") {
            options.dataDir = value();
        } else if (arg == "--assets") {
            options.assetsDir = value();
        } else if (arg == "--consent") {
            const std::string answer = value();
            if (answer != "given" && answer != "refused") {
                throw UsageError{"--consent needs given or refused, not '" + answer + "'"};
            }
            options.consent = answer == "given";
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else {
            throw UsageError{"unknown option '" + std::string(arg) + "'"};
        }
    }
    if (!options.headless && !options.inputFile.empty()) {
        throw UsageError{"--input replays into a headless run; add --headless"};
    }
    // A folder opens as a stream that reads nothing, which would replay as an
    // empty script.
    std::error_code ignored;
    if (!options.inputFile.empty() && std::filesystem::is_directory(options.inputFile, ignored)) {
        throw UsageError{"--input " + options.inputFile + " is a folder, not an input file"};
    }
    if (!options.screenshotFile.empty() &&
        std::filesystem::is_directory(options.screenshotFile, ignored)) {
        throw UsageError{"--screenshot " + options.screenshotFile +
                         " is a folder, not a file to write"};
    }
    return options;
}

// The one place that decides which platform runs the game. The window
// platform plugs in here.
std::unique_ptr<engine::IPlatform> CreatePlatform(const Options& options) {
    if (!options.headless) {
        // Throws with SDL's reason when there is no display to open a window on.
        return std::make_unique<engine::SdlWindowPlatform>();
    }
    auto platform = std::make_unique<engine::HeadlessPlatform>();
    if (!options.inputFile.empty()) {
        platform->SetInputScript(engine::InputScript::Load(options.inputFile));
    }
    return platform;
}

// The game's scenes over the process-wide save store, the
// desktop's outside services and the settings files of the assets folder.
// A headless run steps frames without following the wall clock, so a web
// answer would land on an unpredictable frame; it runs offline instead, on
// the headless platform's clock (a fixed start date moved by the frames),
// which keeps every headless run the same.
// Returns where the start-up reports whether the game got going.
std::shared_ptr<const korvel::Plovets::Init::StartupStatus> RegisterScenes(
    engine::IPlatform& platform, std::optional<bool> consent) {
    auto* headless = dynamic_cast<engine::HeadlessPlatform*>(&platform);
    korvel::Plovets::Init::GameScenes::Options game;
    game.services = engine::PlatformServices::Desktop(headless != nullptr);
    if (headless != nullptr) {
        game.services.deviceClock = headless->DeviceClock();
    }
    game.settingsFolder = std::filesystem::path(engine::Application::assetsPath()) / "Settings";
    game.levelsFolder = std::filesystem::path(engine::Application::assetsPath()) / "Levels";
    game.consentAnsweredBeforehand = consent;
    auto setup = korvel::Plovets::Init::GameScenes::Load(std::move(game));
    korvel::Plovets::Init::GameScenes::Register(setup);
    return setup.startup;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "plovets: %s\n%s", error.message.c_str(), kUsage);
        return 2;
    }
    try {
        std::unique_ptr<engine::IPlatform> platform = CreatePlatform(options);
        engine::Engine engine(*platform, {options.dataDir, options.assetsDir});
        // Draws the scene and the UI each frame; first, so the UI is laid out
        // before the event system hit-tests it.
        engine.Service<engine::UiModule>();
        const auto startup = RegisterScenes(*platform, options.consent);
        engine.LoadFirstScene(korvel::Plovets::Init::GameScenes::BootScene);
        engine.Run(options.frames);
        if (startup->Failed()) {
            std::fprintf(stderr, "plovets: the game could not start: %s\n",
                         startup->Reason().c_str());
            return 1;
        }
        if (!options.screenshotFile.empty() && !platform->SaveScreenshot(options.screenshotFile)) {
            std::fprintf(stderr, "plovets: could not write the screenshot %s\n",
                         options.screenshotFile.c_str());
            return 1;
        }
        // The quit has written the save, unless it could not: then the
        // progress of this run is lost, and the exit says so.
        if (auto* store = korvel::Commons::Persistence::ExistingInstance();
            store != nullptr && store->IsProgressUnsaved()) {
            std::fprintf(stderr, "plovets: progress could not be saved: %s\n",
                         store->SaveFailure().c_str());
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plovets: %s\n", error.what());
        return 1;
    }
    return 0;
}
