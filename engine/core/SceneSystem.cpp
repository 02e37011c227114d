// Scene registry, queued loads and unloads, the active scene.
#include "engine/core/SceneSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Load and unload requests are checked when made, wait in pending_, and take effect when
// ApplyPending runs them in order through BuildScene and UnloadNow and then completes their
// operations. The SceneManager statics at the end hold no scene state: they forward to the
// instance in gCurrentScenes and have a fallback for when there is none. Throughout, the world's
// creation scene follows active_, except while a builder runs, when it is the scene being built.
// Scene events are raised in the middle of these steps, so handlers can call back in and queue
// more work.
SceneSystem* gCurrentScenes = nullptr;
constexpr const char* kDontDestroyOnLoad = "DontDestroyOnLoad";
}  // namespace

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    // The event is raised once only, so a handler that arrives after completion is called right
    // here, inside the subscribing call.
    if (done_) {
        fn(*this);
    } else {
        completed.Subscribe(std::move(fn));
    }
}

void AsyncOperation::Complete() {
    if (done_) {
        return;
    }
    // Set before raising, so a handler that adds another handler has it called at once, and a
    // nested Complete returns early.
    done_ = true;
    completed.Raise(*this);
}

// The kept-objects scene takes handle 0 and stays outside loaded_, so single loads, sceneCount and
// name lookups pass it by. Handles from nextHandle_ start at 1: "Untitled" gets 1 and the first
// loaded scene gets 2.
SceneSystem::SceneSystem(World& world)
    : world_(world), dontDestroy_(std::make_unique<Scene>(world, kDontDestroyOnLoad, 0)) {
    dontDestroy_->loaded_ = true;
    // There is always an active scene, so objects made before the first load
    // have a home; the first single load replaces it.
    loaded_.push_back(std::make_unique<Scene>(world, "Untitled", nextHandle_++));
    loaded_.back()->loaded_ = true;
    active_ = loaded_.back().get();
    world_.SetCreationScene(active_);
    // The first instance stays current; one created while it lives is not reached by the statics.
    if (gCurrentScenes == nullptr) {
        gCurrentScenes = this;
    }
}

SceneSystem::~SceneSystem() {
    if (gCurrentScenes == this) {
        gCurrentScenes = nullptr;
    }
}

SceneSystem* SceneSystem::Current() {
    return gCurrentScenes;
}

void SceneSystem::RegisterScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneSystem::IsRegistered(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(std::string_view name,
                                                            LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Debug::LogError("[SceneManager] Scene '" + std::string(name) +
                        "' cannot be loaded: no scene of that name is registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    // Only the name is queued. The builder is looked up when the load is applied, so registering
    // the name again before then changes what gets built.
    pending_.push_back({true, std::string(name), mode, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadSceneAsync(std::string_view name) {
    // Count what will be loaded once the queue has run, to refuse leaving no
    // scene at all.
    int loadedAfter = static_cast<int>(loaded_.size());
    int namedAfter = static_cast<int>(std::count_if(
        loaded_.begin(), loaded_.end(), [&](const auto& s) { return s->name() == name; }));
    // Replays the queue on the counts. With only "Menu" loaded and an additive "Main" queued,
    // loadedAfter is 2 and unloading "Menu" is accepted; asking again finds namedAfter at 0 and is
    // refused. A queued single load resets both counts, as it will empty the list first.
    for (const auto& op : pending_) {
        if (op.load) {
            if (op.mode == LoadSceneMode::Single) {
                loadedAfter = 0;
                namedAfter = 0;
            }
            ++loadedAfter;
            namedAfter += op.name == name ? 1 : 0;
        } else {
            --loadedAfter;
            namedAfter -= op.name == name ? 1 : 0;
        }
    }
    if (namedAfter <= 0) {
        Debug::LogError("[SceneManager] Scene '" + std::string(name) +
                        "' cannot be unloaded: it is not loaded");
        return nullptr;
    }
    if (loadedAfter <= 1) {
        Debug::LogError("[SceneManager] Scene '" + std::string(name) +
                        "' cannot be unloaded: it is the last loaded scene");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    // The mode is only a filler here; the unload path does not read it.
    pending_.push_back({false, std::string(name), LoadSceneMode::Additive, operation});
    return operation;
}

Scene* SceneSystem::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Debug::LogError("[SceneManager] Scene '" + std::string(name) +
                        "' cannot be loaded: no scene of that name is registered");
        return nullptr;
    }
    return &BuildScene(std::string(name), mode);
}

void SceneSystem::ApplyPending() {
    std::vector<PendingOp> ops;
    // Taking the queue out first lets builders and handlers push to pending_ without disturbing
    // this loop.
    ops.swap(pending_);
    for (auto& op : ops) {
        if (op.load) {
            // The unload conditions are tested again because builders and handlers may have
            // changed things since the request. The operation completes even when nothing was
            // unloaded or a builder threw.
            BuildScene(op.name, op.mode);
        } else if (Scene* scene = FindLoaded(op.name); scene != nullptr && loaded_.size() > 1) {
            UnloadNow(*scene);
        }
        op.operation->Complete();
    }
}

Scene& SceneSystem::BuildScene(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // UnloadNow erases the front entry, so the loop ends. With A (active) and B loaded, a
        // single load of C makes B active when A goes, then leaves no active scene, and finally
        // raises activeSceneChanged with null and C.
        while (!loaded_.empty()) {
            UnloadNow(*loaded_.front());
        }
    }
    loaded_.push_back(std::make_unique<Scene>(world_, name, nextHandle_++));
    Scene& scene = *loaded_.back();
    world_.SetCreationScene(&scene);
    // A throwing builder is logged and the scene is kept with whatever it had created. Catching
    // here also makes sure the creation scene is put back below.
    try {
        builders_.at(name)(scene);
    } catch (const std::exception& e) {
        Debug::LogException(e, "[SceneManager] while building scene '" + name + "'");
    } catch (...) {
        Debug::LogError("[SceneManager] Building scene '" + name + "' threw an unknown exception");
    }
    // Has to come before SetActiveScene, which turns down a scene that is not loaded.
    scene.loaded_ = true;
    world_.SetCreationScene(active_);
    if (active_ == nullptr || mode == LoadSceneMode::Single) {
        SetActiveScene(&scene);
    }
    SceneManager::sceneLoaded.Raise(scene, mode);
    return scene;
}

void SceneSystem::UnloadNow(Scene& scene) {
    // The scene is still in loaded_ and still active_ during these two calls, so code they run can
    // find it.
    world_.DestroyScene(scene);
    world_.ApplyDestroys();
    scene.loaded_ = false;
    auto it = std::find_if(loaded_.begin(), loaded_.end(),
                           [&](const auto& s) { return s.get() == &scene; });
    // Ownership moves to a local before the erase, which keeps the Scene alive for the comparison
    // below and for the sceneUnloaded handlers. It is freed when this method returns.
    std::unique_ptr<Scene> owned = std::move(*it);
    loaded_.erase(it);
    if (active_ == &scene) {
        // Cleared before choosing a successor, so activeSceneChanged reports null as the old
        // scene, not the one going away. The oldest remaining scene takes over; if none remains,
        // no such event is raised.
        active_ = nullptr;
        if (!loaded_.empty()) {
            SetActiveScene(loaded_.front().get());
        } else {
            world_.SetCreationScene(nullptr);
        }
    }
    SceneManager::sceneUnloaded.Raise(*owned);
}

bool SceneSystem::SetActiveScene(Scene* scene) {
    if (scene == nullptr || !scene->isLoaded() || scene == dontDestroy_.get()) {
        return false;
    }
    Scene* previous = active_;
    active_ = scene;
    world_.SetCreationScene(scene);
    // Choosing the scene that is already active succeeds without an event.
    if (previous != scene) {
        SceneManager::activeSceneChanged.Raise(previous, scene);
    }
    return true;
}

// Additive loads may repeat a name; the one loaded earliest is returned, and so is the one a
// queued unload removes.
Scene* SceneSystem::FindLoaded(std::string_view name) const {
    for (const auto& scene : loaded_) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* SceneSystem::GetSceneByName(std::string_view name) const {
    return FindLoaded(name);
}

Scene* SceneSystem::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) {
        return nullptr;
    }
    return loaded_[static_cast<std::size_t>(index)].get();
}

void SceneSystem::MoveToDontDestroyOnLoad(GameObject& object) {
    object.transform().root().gameObject().SetSceneRecursive(dontDestroy_.get());
}

void SceneSystem::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    object.transform().root().gameObject().SetSceneRecursive(&scene);
}

void SceneSystem::Clear() {
    // Queued operations are dropped without being completed, so their handlers are not called. The
    // kept-objects scene is left in place.
    pending_.clear();
    loaded_.clear();
    active_ = nullptr;
    world_.SetCreationScene(nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    SceneSystem* scenes = SceneSystem::Current();
    if (scenes == nullptr) {
        Debug::LogError("[SceneManager] No engine is running");
        return nullptr;
    }
    return scenes->LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    SceneSystem* scenes = SceneSystem::Current();
    if (scenes == nullptr) {
        Debug::LogError("[SceneManager] No engine is running");
        return nullptr;
    }
    return scenes->UnloadSceneAsync(name);
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    SceneSystem* scenes = SceneSystem::Current();
    // Load and unload log and return null without an engine; registration throws instead.
    if (scenes == nullptr) {
        throw std::logic_error(
            "[SceneManager] No engine is running: create an engine::Engine first");
    }
    scenes->RegisterScene(std::move(name), std::move(builder));
}

Scene* SceneManager::GetActiveScene() {
    SceneSystem* scenes = SceneSystem::Current();
    return scenes ? scenes->activeScene() : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    SceneSystem* scenes = SceneSystem::Current();
    return scenes ? scenes->SetActiveScene(scene) : false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    SceneSystem* scenes = SceneSystem::Current();
    return scenes ? scenes->GetSceneByName(name) : nullptr;
}

int SceneManager::sceneCount() {
    SceneSystem* scenes = SceneSystem::Current();
    return scenes ? scenes->sceneCount() : 0;
}

Scene* SceneManager::GetSceneAt(int index) {
    SceneSystem* scenes = SceneSystem::Current();
    return scenes ? scenes->GetSceneAt(index) : nullptr;
}

bool SceneManager::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    SceneSystem* scenes = SceneSystem::Current();
    if (scenes == nullptr) {
        return false;
    }
    scenes->MoveGameObjectToScene(object, scene);
    return true;
}

}  // namespace engine
