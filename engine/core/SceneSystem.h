// The engine's scenes: the registry of scene builders by name, the loaded
// scenes, the active scene, the special scene of objects kept across loads,
// and the queue of load/unload operations applied at the end of a frame.
// Game code uses the SceneManager statics; the Engine owns this.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;
class World;

enum class LoadSceneMode { Single, Additive };

// Fills a scene with its objects; objects created while it runs belong to it.
using SceneBuilder = std::function<void(Scene&)>;

class SceneSystem {
public:
    explicit SceneSystem(World& world);
    ~SceneSystem();
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    static SceneSystem* Current();

    // Registering a name twice replaces the builder.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;

    // Null (with an error logged) for a scene name that is not registered.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    // Null (with an error logged) when no scene of that name is loaded or
    // about to be, or when it would unload the last scene.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // Builds a scene at once (the first scene, before the first frame).
    Scene* LoadSceneNow(std::string_view name, LoadSceneMode mode);
    // Applies the operations queued before this call; ones queued while it
    // runs wait for the next frame.
    void ApplyPending();
    bool HasPending() const { return !pending_.empty(); }

    Scene* activeScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    int sceneCount() const { return static_cast<int>(loaded_.size()); }
    Scene* GetSceneAt(int index) const;
    Scene& dontDestroyOnLoadScene() { return *dontDestroy_; }
    void MoveToDontDestroyOnLoad(GameObject& object);
    // Moves a root object (and its children) into a loaded scene; a child is
    // moved with its root.
    void MoveGameObjectToScene(GameObject& object, Scene& scene);
    // Unloads everything without events (end of run).
    void Clear();

private:
    struct PendingOp {
        bool load;
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
    };

    Scene& BuildScene(const std::string& name, LoadSceneMode mode);
    void UnloadNow(Scene& scene);
    Scene* FindLoaded(std::string_view name) const;

    World& world_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> dontDestroy_;
    Scene* active_ = nullptr;
    std::vector<PendingOp> pending_;
    int nextHandle_ = 1;
};

}  // namespace engine
