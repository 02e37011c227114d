// Stand-in for the meta-plugin host: it loads and unloads the bookstore
// scene (still empty) and completes each request one frame after the scene
// system reports it done, calling the request's callback once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/metagame/MetaSystemSettings.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::MetaGame {

class MetaSystem final {
public:
    static constexpr const char* SceneName = "Bookstore";

    explicit MetaSystem(std::shared_ptr<MetaSystemSettings> settings)
        : settings_(std::move(settings)) {}
    MetaSystem(const MetaSystem&) = delete;
    MetaSystem& operator=(const MetaSystem&) = delete;

    void Initialize() { initialized_ = true; }
    void SetCamera(engine::GameObject* camera);
    bool HasCamera() const { return static_cast<bool>(camera_); }

    void LoadScene(std::function<void()> onLoaded);
    void DestroyScene(std::function<void()> onUnloaded);
    // Completes a finished load or unload one frame after it finished.
    void UpdateFrame();

private:
    void Track(std::shared_ptr<engine::AsyncOperation> operation, std::function<void()> onDone);

    std::shared_ptr<MetaSystemSettings> settings_;
    bool initialized_ = false;
    engine::Handle<engine::GameObject> camera_;
    std::shared_ptr<engine::AsyncOperation> pending_;
    std::function<void()> onPendingDone_;
    bool noticedDone_ = false;
};

}  // namespace korvel::Commons::MetaGame
