// Process-wide facts about the running app: where its data lives, its
// version, the log stream, quitting and pausing. State is set up by the
// Engine from the command line; tests may set the paths directly.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/LogType.h"

namespace engine {

class Application {
public:
    // Every log line: message, stack or context text (may be empty), kind.
    inline static Event<const std::string&, const std::string&, LogType> logMessageReceived;
    // Raised once when a quit is requested (before the engine shuts down).
    inline static Event<> quitting;

    // The folder for the save file and other player data, created on first
    // use: the --data-dir override, else $XDG_DATA_HOME/korvel/Plovets, else
    // ~/.local/share/korvel/Plovets.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The folder resources are loaded from (--assets, else the build's assets/).
    static std::string assetsPath();
    static void SetAssetsPath(std::string path);
    static std::string version();

    // Asks the engine to end after the current frame, as a real quit does.
    static void Quit();
    static bool isQuitRequested();
    // False while the app is paused (window minimised, focus lost).
    static bool isFocused();
    static bool isPaused() { return !isFocused(); }
    // True when running without a window.
    static bool isBatchMode();
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Engine use: puts everything back to the start-up state.
    static void Reset(std::string dataDir, std::string assetsDir, bool batchMode);
    static void SetPaused(bool paused);
};

}  // namespace engine
