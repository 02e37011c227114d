// The meta-plugin host. It creates the meta plugin, its saved record and its
// UI layer by the type names of its settings from the game's closed class
// table, keeps the record in the save store, loads and unloads the plugin's
// scene additively on request, and polls the scene operation once a frame:
// a finished load is set up and the plugin run in the frame after the one
// that saw it done; a finished unload is called back likewise.
//
// Requests made while another is running are queued and started in order
// once it has been answered, so every caller is called back. A load whose
// scene cannot be set up (no descriptor, no UI layer, no camera controller,
// or the plugin fails) answers its caller's failure callback with the error;
// a caller that gave none gets the error thrown from UpdateFrame.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/metagame/IMetaCameraController.h"
#include "commons/metagame/IMetaPersistentData.h"
#include "commons/metagame/IMetaPlugin.h"
#include "commons/metagame/IMetaPluginUI.h"
#include "commons/metagame/IMetaSystemSettings.h"
#include "commons/metagame/ISceneDescriptor.h"
#include "commons/metagame/MetaClassTable.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::MetaGame {

class MetaSystem final {
public:
    enum class State {
        Idle = 0,
        Init = 1,
        LoadingScene = 2,
        LoadCompleted = 3,
        UnloadingScene = 4,
        UnloadCompleted = 5,
    };
    using Callback = std::function<void()>;
    using FailureCallback = std::function<void(const std::string& error)>;

    // Checks the settings' type; the host starts Idle.
    static std::shared_ptr<MetaSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
        std::shared_ptr<const MetaClassTable> classes, korvel::Commons::Persistence& store);
    MetaSystem(std::shared_ptr<IMetaSystemSettings> settings,
               std::shared_ptr<const MetaClassTable> classes,
               korvel::Commons::Persistence& store);
    MetaSystem(const MetaSystem&) = delete;
    MetaSystem& operator=(const MetaSystem&) = delete;

    // Creates and connects the plugin, its record and its UI layer.
    void Initialize();
    void SetMainCamera(engine::Camera* camera);
    [[nodiscard]] bool HasCamera() const { return mainCamera.IsAlive(); }

    void LoadPluginScene(Callback onDone, FailureCallback onFailed = {});
    void DestroyPluginScene(Callback onDone, FailureCallback onFailed = {});
    void UpdateFrame();
    // The scene set-up of a finished load, run at once on the given scene.
    void ForceSceneSetup(ISceneDescriptor& descriptor, engine::Camera* unusedMainCamera);
    void Kill() {}

    [[nodiscard]] State CurrentState() const { return state; }
    // Requests waiting behind the running one.
    [[nodiscard]] std::size_t QueuedRequests() const { return queue.size(); }
    [[nodiscard]] const std::shared_ptr<IMetaPlugin>& LoadedPlugin() const { return plugin; }
    [[nodiscard]] const std::shared_ptr<IMetaPluginUI>& LoadedPluginUi() const {
        return pluginUi;
    }
    [[nodiscard]] const std::shared_ptr<IMetaPersistentData>& LoadedPluginPersistence() const {
        return persistence;
    }
    [[nodiscard]] std::string PluginName() const;
    [[nodiscard]] std::string PluginPersistenceName() const;
    [[nodiscard]] const IMetaSystemSettings& Settings() const { return *settings; }

private:
    enum class RequestKind { Load, Unload };
    struct Request {
        RequestKind kind;
        Callback onDone;
        FailureCallback onFailed;
    };

    void LoadPlugin();
    void LoadPluginUi();
    void OnPersistenceSaveRequest();
    void Enqueue(Request request);
    void Start(Request request);
    void StartNextQueued();
    void CompleteLoad();
    void SetToMetaSceneSetup(ISceneDescriptor& descriptor);
    void SetSceneDefaults();
    [[nodiscard]] IMetaCameraController* Controller() const;
    [[nodiscard]] const std::string& SceneName() const;

    std::shared_ptr<IMetaSystemSettings> settings;
    std::shared_ptr<const MetaClassTable> classes;
    korvel::Commons::Persistence& store;
    const MetaClassTable::Entry* recordEntry = nullptr;

    State state = State::Idle;
    std::shared_ptr<engine::AsyncOperation> loadUnloadAsyncOperation;
    Request current{RequestKind::Load, {}, {}};
    std::deque<Request> queue;
    engine::Handle<engine::Camera> mainCamera;
    // The controller is usually a component of the scene, which an unload
    // destroys: its handle tells whether the pointer still holds.
    IMetaCameraController* cameraController = nullptr;
    engine::Handle<engine::Component> cameraControllerComponent;
    bool cameraControllerIsComponent = false;

    std::shared_ptr<IMetaPlugin> plugin;
    std::shared_ptr<IMetaPluginUI> pluginUi;
    std::shared_ptr<IMetaPersistentData> persistence;
};

}  // namespace korvel::Commons::MetaGame
