// The frame loop and the run's start and end.
#include "engine/core/Engine.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Runs the game from construction to shutdown, with one engine per process registered here. The
// constructor installs the world, scenes and clock; Step then drives them through one frame in a
// fixed order, and Run repeats Step until a quit or the frame limit. Shutdown ends the run once,
// and the destructor calls it before taking anything apart.
Engine* gEngine = nullptr;
}

Engine::Engine(IPlatform& platform, EngineOptions options) : platform_(platform) {
    if (gEngine != nullptr) {
        // Thrown before gEngine is assigned, so the existing engine stays registered.
        throw std::logic_error("[Engine] Only one engine may exist at a time");
    }
    gEngine = this;
    Debug::SetMainThread();
    Application::Reset(std::move(options.dataDir), std::move(options.assetsDir),
                       platform.IsHeadless());
    // Scene events are process-wide statics; a new run starts without the
    // listeners of an earlier one.
    SceneManager::sceneLoaded.Clear();
    SceneManager::sceneUnloaded.Clear();
    SceneManager::activeSceneChanged.Clear();
    world_ = std::make_unique<World>();
    scenes_ = std::make_unique<SceneSystem>(*world_);
    Time::SetClock(&clock_);
}

Engine::~Engine() {
    Shutdown();
    // From here Service still returns existing services but throws rather than create one.
    servicesClosed_ = true;
    while (!services_.empty()) {
        // Popping from the back destroys the newest service first, so a service can still use
        // those created before it.
        services_.pop_back();
    }
    // The scene system was built on the world, so it goes first.
    scenes_.reset();
    world_.reset();
    Time::SetClock(nullptr);
    gEngine = nullptr;
}

Engine* Engine::Current() {
    return gEngine;
}

Scene* Engine::LoadFirstScene(std::string_view name) {
    if (clock_.frameCount() > 0 || shutDown_) {
        throw std::logic_error(
            "[Engine] LoadFirstScene builds the first scene before the first frame; later loads "
            "go through SceneManager::LoadSceneAsync");
    }
    return scenes_->LoadSceneNow(name, LoadSceneMode::Single);
}

void Engine::RaisePhase(FramePhase phase) {
    phases_[static_cast<std::size_t>(phase)].Raise(*this);
}

void Engine::SetPaused(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    Application::SetPaused(paused);
    world_->SendApplicationPause(paused);
}

void Engine::Step() {
    if (shutDown_) {
        return;
    }
    clock_.BeginFrame(platform_.FrameDeltaSeconds());
    Debug::FlushThreadedMessages();

    // Starts from a blank input, so nothing from the previous frame carries over.
    input_ = PlatformFrameInput{};
    platform_.PollInput(input_);
    if (input_.pauseChanged) {
        SetPaused(input_.paused);
    }
    if (input_.quitRequested) {
        // The frame still runs to its end; Run checks the request before the next Step.
        Application::Quit();
    }
    RaisePhase(FramePhase::Input);

    world_->RunStarts();
    world_->RunUpdates();
    RaisePhase(FramePhase::AfterUpdate);
    world_->RunLateUpdates();
    RaisePhase(FramePhase::AfterLateUpdate);

    world_->ApplyDestroys();
    scenes_->ApplyPending();
    // Applies destroys queued by the scene changes now rather than a frame later.
    world_->ApplyDestroys();

    // Must be read before current_ flips, since frame() follows that index.
    const DrawColor background = frame().ClearColor();
    current_ = 1 - current_;
    std::shared_ptr<DrawList>& next = frames_[current_];
    // The array holds one reference itself, so a count above 1 means another holder.
    if (next.use_count() > 1) {
        // The platform still holds it: it must not change under it.
        next = std::make_shared<DrawList>();
    } else {
        next->Clear();
    }
    // A frame whose cameras set no background keeps the one before it.
    next->SetClearColor(background);
    RaisePhase(FramePhase::BuildFrame);
    platform_.Present(next);
    RaisePhase(FramePhase::EndOfFrame);
}

int Engine::Run(int maxFrames) {
    int frames = 0;
    // A maxFrames of 0 or less means no limit; a quit requested beforehand gives zero frames.
    while (!Application::isQuitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
        Step();
        ++frames;
    }
    Shutdown();
    return frames;
}

void Engine::Shutdown() {
    if (shutDown_) {
        return;
    }
    // Set before any callback runs, so a nested Shutdown or Step returns at once.
    shutDown_ = true;
    if (!paused_) {
        paused_ = true;
        Application::SetPaused(true);
        world_->SendApplicationPause(true);
    }
    world_->SendApplicationQuit();
    world_->DestroyAll();
    scenes_->Clear();
    // No later Step will flush the queue, so lines from other threads are delivered here.
    Debug::FlushThreadedMessages();
}

}  // namespace engine
