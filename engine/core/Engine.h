// The engine loop: owns the world, the scenes, the clock and the frame's draw
// list, and runs one frame per Step on top of a platform.
//
// One frame, in this order:
//   1. clock      advance Time by the platform's frame delta
//   2. poll       platform input; focus changes send OnApplicationPause,
//                 a quit request ends the run after this frame
//   3. Input      hooks: the event system dispatches pointer events
//   4. Start      pending Start calls (components enabled since last frame)
//   5. Update     every live component
//   6. AfterUpdate hooks: routines resume
//   7. LateUpdate every live component
//   8. AfterLateUpdate hooks: tweens advance
//   9. apply      queued destroys, then queued scene loads/unloads
//  10. BuildFrame hooks: the draw list is cleared, then filled (scene, UI)
//  11. present    the platform shows the draw list
//  12. EndOfFrame hooks: routines waiting for the end of the frame
// Colleague modules plug in by subscribing to a phase:
//   engine.Phase(FramePhase::AfterUpdate).Subscribe([](Engine& e) { ... });
// Hooks of one phase run in subscription order; one that throws is logged
// and the others still run.
//
// When the run ends (Application::Quit, the platform's quit, or the frame
// limit of Run), Shutdown sends OnApplicationPause(true) (unless already
// paused) and OnApplicationQuit to every live component, then destroys every
// object with OnDisable/OnDestroy.
#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/IPlatform.h"
#include "engine/render/DrawList.h"

namespace engine {

enum class FramePhase { Input, AfterUpdate, AfterLateUpdate, BuildFrame, EndOfFrame, Count };

struct EngineOptions {
    std::string dataDir;    // empty: the default persistent-data folder
    std::string assetsDir;  // empty: the build's assets folder
};

class Engine {
public:
    // Only one engine may exist at a time (game code reaches it through
    // statics); a second one throws std::logic_error.
    explicit Engine(IPlatform& platform, EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    IPlatform& platform() { return platform_; }
    World& world() { return *world_; }
    SceneSystem& scenes() { return *scenes_; }
    Clock& clock() { return clock_; }
    TemplateRegistry& templates() { return templates_; }
    // The frame being built while BuildFrame runs, the last one built after.
    DrawList& frame() { return *frames_[current_]; }
    // What the platform reported at the start of this frame.
    const PlatformFrameInput& frameInput() const { return input_; }

    Event<Engine&>& Phase(FramePhase phase) { return phases_[static_cast<std::size_t>(phase)]; }

    // A per-engine service of a module above the core (routines, tweens,
    // physics, input): constructed from this engine on first use, so it can
    // subscribe to phases, and destroyed with the engine after the run's
    // shutdown (latest first), before the world goes.
    template <class T>
    T& Service();

    // Builds the first scene at once, before the first frame.
    Scene* LoadFirstScene(std::string_view name);
    // Runs one frame.
    void Step();
    // Steps until a quit is requested or maxFrames frames have run (0: no
    // limit), then shuts down. Returns the number of frames run.
    int Run(int maxFrames = 0);
    // Ends the run as a real quit does; later calls do nothing.
    void Shutdown();
    bool isShutDown() const { return shutDown_; }

private:
    void SetPaused(bool paused);
    void RaisePhase(FramePhase phase);

    IPlatform& platform_;
    Clock clock_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneSystem> scenes_;
    TemplateRegistry templates_;
    // Built in turn, so the platform can keep the last one shown without a
    // copy while the next is built in the other.
    std::array<std::shared_ptr<DrawList>, 2> frames_{std::make_shared<DrawList>(),
                                                     std::make_shared<DrawList>()};
    std::size_t current_ = 0;
    PlatformFrameInput input_;
    std::array<Event<Engine&>, static_cast<std::size_t>(FramePhase::Count)> phases_;
    bool paused_ = false;
    bool shutDown_ = false;
    struct ServiceSlot {
        std::type_index type;
        std::shared_ptr<void> object;
    };
    std::vector<ServiceSlot> services_;
    bool servicesClosed_ = false;
};

template <class T>
T& Engine::Service() {
    for (const ServiceSlot& slot : services_) {
        if (slot.type == std::type_index(typeid(T))) {
            return *static_cast<T*>(slot.object.get());
        }
    }
    if (servicesClosed_) {
        throw std::logic_error("[Engine] a service was asked for while the engine is going away");
    }
    auto object = std::make_shared<T>(*this);
    T& ref = *object;
    services_.push_back({std::type_index(typeid(T)), std::move(object)});
    return ref;
}

}  // namespace engine
