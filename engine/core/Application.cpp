// Application state: paths, version, quit and pause flags.
#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {

namespace {

// Holds the application's settings and flags in one process-wide state behind a single mutex. Each
// accessor locks it for a short read or write and returns copies, so no reference to the state
// leaves the lock. The mutex is not recursive, so file work, logging and event handlers run after
// it is released. Reset restores the start-up values but leaves the subscribers of the events
// alone.
struct AppState {
    std::mutex mutex;
    std::string dataDirOverride;
    std::string assetsDir = PLOVETS_DEFAULT_ASSETS_DIR;
    bool quitRequested = false;
    bool paused = false;
    bool batchMode = true;
    int targetFrameRate = -1;
};

// A function-local static is built on first use, so code that runs during static initialisation
// can already call in.
AppState& State() {
    static AppState state;
    return state;
}

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset. With neither variable usable, the data
    // goes below the working directory.
    if (xdg != nullptr && *xdg != '\0') {
        return (std::filesystem::path(xdg) / "korvel" / "Plovets").string();
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return (std::filesystem::path(home) / ".local" / "share" / "korvel" / "Plovets").string();
    }
    return (std::filesystem::current_path() / "korvel" / "Plovets").string();
}

}  // namespace

std::string Application::persistentDataPath() {
    std::string path;
    {
        std::lock_guard lock(State().mutex);
        // An empty override means the default folder, which is worked out again on each call.
        path = State().dataDirOverride.empty() ? DefaultDataDir() : State().dataDirOverride;
    }
    std::error_code error;
    // The error_code overload does not throw, and an existing folder is no error. On failure the
    // path is still returned, so callers can get a folder that does not exist.
    std::filesystem::create_directories(path, error);
    if (error) {
        Debug::LogError("[Application] Cannot create the data folder " + path + ": " +
                        error.message());
    }
    return path;
}

void Application::SetPersistentDataPath(std::string path) {
    std::lock_guard lock(State().mutex);
    State().dataDirOverride = std::move(path);
}

std::string Application::assetsPath() {
    std::lock_guard lock(State().mutex);
    return State().assetsDir;
}

void Application::SetAssetsPath(std::string path) {
    std::lock_guard lock(State().mutex);
    State().assetsDir = std::move(path);
}

std::string Application::version() {
    return PLOVETS_VERSION;
}

void Application::Quit() {
    bool first;
    {
        std::lock_guard lock(State().mutex);
        // Test and set happen under one lock, so of several threads calling Quit just one sees
        // first as true.
        first = !State().quitRequested;
        State().quitRequested = true;
    }
    if (first) {
        // Raised outside the lock, since a handler that asks isQuitRequested would otherwise block
        // on the mutex its own thread holds.
        quitting.Raise();
    }
}

bool Application::isQuitRequested() {
    std::lock_guard lock(State().mutex);
    return State().quitRequested;
}

bool Application::isFocused() {
    std::lock_guard lock(State().mutex);
    return !State().paused;
}

bool Application::isBatchMode() {
    std::lock_guard lock(State().mutex);
    return State().batchMode;
}

int Application::targetFrameRate() {
    std::lock_guard lock(State().mutex);
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    std::lock_guard lock(State().mutex);
    State().targetFrameRate = framesPerSecond;
}

void Application::Reset(std::string dataDir, std::string assetsDir, bool batchMode) {
    std::lock_guard lock(State().mutex);
    State().dataDirOverride = std::move(dataDir);
    // An empty assetsDir selects the built-in folder here, whereas SetAssetsPath stores an empty
    // path as given.
    State().assetsDir =
        assetsDir.empty() ? std::string(PLOVETS_DEFAULT_ASSETS_DIR) : std::move(assetsDir);
    // Clearing the flag lets a later Quit raise quitting again.
    State().quitRequested = false;
    State().paused = false;
    State().batchMode = batchMode;
    State().targetFrameRate = -1;
}

void Application::SetPaused(bool paused) {
    std::lock_guard lock(State().mutex);
    State().paused = paused;
}

}  // namespace engine
