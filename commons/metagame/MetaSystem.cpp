// The meta-plugin host: plugin creation, the save record, and the scene
// requests polled frame by frame.
#include "commons/metagame/MetaSystem.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "commons/metagame/MetaPluginCastError.h"
#include "commons/metagame/MetaPluginError.h"
#include "commons/metagame/MetaSystemValidator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace korvel::Commons::MetaGame {

// Drives one state variable from Idle to Init and from there through a load or an unload and back
// to Init. Initialize builds the plugin, its record and its UI layer, and has to succeed before a
// scene request is accepted. A request goes through Enqueue to Start, which begins the scene
// operation; UpdateFrame watches that operation, answers the caller and starts the next request in
// line. Callbacks may make new requests themselves, so they are taken out of `current` before they
// run.
std::shared_ptr<MetaSystem> MetaSystem::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
    std::shared_ptr<const MetaClassTable> classes, korvel::Commons::Persistence& store) {
    return std::make_shared<MetaSystem>(MetaSystemValidator::ValidateSettings(parameters),
                                        std::move(classes), store);
}

MetaSystem::MetaSystem(std::shared_ptr<IMetaSystemSettings> settings,
                       std::shared_ptr<const MetaClassTable> classes,
                       korvel::Commons::Persistence& store)
    : settings(std::move(settings)), classes(std::move(classes)), store(store) {}

std::string MetaSystem::PluginName() const {
    return MetaSystemValidator::ValidateTypeName(
        settings->PluginAssembly(), settings->PluginNamespace(), settings->PluginTypeName());
}

// The record has no namespace or assembly setting of its own. It borrows the plugin's, so both
// classes must be in the table under the same namespace and module.
std::string MetaSystem::PluginPersistenceName() const {
    return MetaSystemValidator::ValidateTypeName(settings->PluginAssembly(),
                                                 settings->PluginNamespace(),
                                                 settings->PluginPersistenceTypeName());
}

// The freshly created record is only a fallback: getData returns the one already stored under the
// key, if there is one, and that replaces it. The state changes last, so when a step throws during
// the first call the host stays Idle and refuses scene requests.
void MetaSystem::Initialize() {
    LoadPlugin();
    LoadPluginUi();
    auto fresh = std::dynamic_pointer_cast<IMetaClass>(persistence);
    auto stored = recordEntry->getData(store, settings->PersistenceKey(), fresh);
    if (auto record = std::dynamic_pointer_cast<IMetaPersistentData>(stored)) {
        persistence = std::move(record);
    } else {
        // A null stored under the key: keep the fresh record there instead.
        recordEntry->setData(store, settings->PersistenceKey(), fresh);
    }
    // Set only now, so that it lands on the record that is kept and not on a discarded fresh one.
    // It captures the bare `this`, so the record must not ask for a save after the host is gone.
    persistence->SetSaveRequestCallback([this] { OnPersistenceSaveRequest(); });
    plugin->Initialize(persistence, settings->PluginGlobalSettings());
    state = State::Init;
}

namespace {

// The file the game reads the host's settings from.
constexpr const char* kSettingsFile = "MetaSystemSettings.json";

// The class of the table under `fullName` as contract T; `kind` and `contract`
// complete the error texts.
template <class T>
std::shared_ptr<T> CreateAs(const MetaClassTable::Entry* entry, const std::string& kind,
                            const std::string& typeName, const std::string& fullName,
                            const std::string& castKind, const std::string& contract,
                            const std::string& field) {
    // The names come from the settings file: the error says which field of it is wrong.
    const std::string where =
        std::string("[Settings] ") + kSettingsFile + ": field '" + field + "': ";
    // A missing class and a class of the wrong contract give different exception types. For a
    // missing plugin class the text begins "[Settings] MetaSystemSettings.json: field
    // 'PluginTypeName': Meta plugin system".
    if (entry == nullptr) {
        throw MetaPluginError(where + "Meta plugin " + kind + " " + typeName +
                              " is invalid. Full Name:" + fullName);
    }
    auto created = std::dynamic_pointer_cast<T>(entry->create());
    if (!created) {
        throw MetaPluginCastError(where + "Meta Plugin " + castKind + typeName +
                                  " must implement " + contract + " interface");
    }
    return created;
}

}  // namespace

void MetaSystem::LoadPlugin() {
    const std::string pluginName = PluginName();
    const std::string recordName = PluginPersistenceName();
    auto createdPlugin = CreateAs<IMetaPlugin>(classes->Find(pluginName), "system",
                                               settings->PluginTypeName(), pluginName, "",
                                               "IMetaPlugin", "PluginTypeName");
    // The table enters every saved-record class with its save-store access.
    const auto* entry = classes->Find(recordName);
    auto createdRecord =
        CreateAs<IMetaPersistentData>(entry, "system", settings->PluginPersistenceTypeName(),
                                      recordName, "", "IMetaPersistentData",
                                      "PluginPersistenceTypeName");
    // Members are assigned only after both classes were created, so a failure above leaves them as
    // they were. The entry pointer stays valid because the host shares ownership of the table,
    // which it holds as const.
    plugin = std::move(createdPlugin);
    persistence = std::move(createdRecord);
    recordEntry = entry;
    persistence->Init();
}

void MetaSystem::LoadPluginUi() {
    const std::string uiName = MetaSystemValidator::ValidateTypeName(
        settings->PluginUiAssembly(), settings->PluginUiNamespace(), settings->PluginUiTypeName());
    pluginUi = CreateAs<IMetaPluginUI>(classes->Find(uiName), "ui", settings->PluginUiTypeName(),
                                       uiName, "Ui ", "IMetaPluginUi", "PluginUiTypeName");
}

void MetaSystem::OnPersistenceSaveRequest() {
    // The record goes under its key before Save, so the store holds the current object when it
    // saves.
    recordEntry->setData(store, settings->PersistenceKey(),
                         std::dynamic_pointer_cast<IMetaClass>(persistence));
    store.Save();
}

// Kept as a handle, so a camera destroyed later reads as null. A new camera takes effect at the
// next scene set-up; the controller in use is not told.
void MetaSystem::SetMainCamera(engine::Camera* camera) {
    mainCamera = camera;
}

const std::string& MetaSystem::SceneName() const {
    auto global = settings->PluginGlobalSettings();
    if (!global) {
        throw MetaPluginError("[MetaSystem] The meta settings have no PluginGlobalSettings.");
    }
    // The reference outlives the local pointer only as long as the settings keep owning the same
    // object.
    return global->SceneName();
}

void MetaSystem::LoadPluginScene(Callback onDone, FailureCallback onFailed) {
    Enqueue({RequestKind::Load, std::move(onDone), std::move(onFailed)});
}

void MetaSystem::DestroyPluginScene(Callback onDone, FailureCallback onFailed) {
    Enqueue({RequestKind::Unload, std::move(onDone), std::move(onFailed)});
}

void MetaSystem::Enqueue(Request request) {
    if (state == State::Idle) {
        throw std::logic_error("[MetaSystem] A plugin scene was requested before Initialize.");
    }
    // The queue is checked as well because callbacks run while the state is Init. If A is answered
    // while B waits and A's callback requests C, the queue becomes B, C and B starts first.
    if (state != State::Init || !queue.empty()) {
        queue.push_back(std::move(request));
        return;
    }
    Start(std::move(request));
}

void MetaSystem::Start(Request request) {
    const RequestKind kind = request.kind;
    current = std::move(request);
    if (kind == RequestKind::Load) {
        state = State::LoadingScene;
        loadUnloadAsyncOperation =
            engine::SceneManager::LoadSceneAsync(SceneName(), engine::LoadSceneMode::Additive);
        return;
    }
    // The camera goes back and the plugin is terminated before the unload begins, while the
    // scene's objects, often including the controller, still exist.
    SetSceneDefaults();
    state = State::UnloadingScene;
    plugin->Terminate();
    loadUnloadAsyncOperation = engine::SceneManager::UnloadSceneAsync(SceneName());
}

void MetaSystem::StartNextQueued() {
    // The callback that ran just before may already have started a request, so the state is
    // checked again here.
    if (state != State::Init || queue.empty()) {
        return;
    }
    Request next = std::move(queue.front());
    queue.pop_front();
    Start(std::move(next));
}

void MetaSystem::UpdateFrame() {
    switch (state) {
        case State::LoadingScene:
            if (loadUnloadAsyncOperation && loadUnloadAsyncOperation->isDone()) {
                state = State::LoadCompleted;
            }
            break;
        case State::LoadCompleted:
            CompleteLoad();
            break;
        case State::UnloadingScene:
            if (loadUnloadAsyncOperation && loadUnloadAsyncOperation->isDone()) {
                state = State::UnloadCompleted;
            }
            break;
        case State::UnloadCompleted: {
            state = State::Init;
            loadUnloadAsyncOperation.reset();
            // Taken out first, because a request made inside the callback can start at once and
            // overwrite `current`.
            auto done = std::exchange(current.onDone, nullptr);
            current.onFailed = nullptr;
            if (done) {
                done();
            }
            StartNextQueued();
            break;
        }
        case State::Idle:
        case State::Init:
            break;
    }
}

void MetaSystem::CompleteLoad() {
    // Back to Init before the set-up, so a request the plugin makes from SetupScene or Execute is
    // accepted; with an empty queue it starts immediately. This load's callbacks are held in
    // locals and are still answered.
    state = State::Init;
    loadUnloadAsyncOperation.reset();
    auto done = std::exchange(current.onDone, nullptr);
    auto failed = std::exchange(current.onFailed, nullptr);
    std::exception_ptr error;
    try {
        auto descriptors = engine::Object::FindObjectsOfType<ISceneDescriptor>();
        if (descriptors.empty()) {
            throw MetaPluginError("[MetaSystem] Unable to find scene descriptor in the scene.");
        }
        ForceSceneSetup(*descriptors.front(), nullptr);
    } catch (const std::exception&) {
        error = std::current_exception();
    }
    if (!error) {
        if (done) {
            done();
        }
        StartNextQueued();
        return;
    }
    // The caller hears of the failure; requests behind it still run.
    StartNextQueued();
    // The next request has already been started at this point, so neither the exception nor a
    // throwing callback can hold it up. A request made from the failure callback therefore queues
    // behind it.
    if (!failed) {
        std::rethrow_exception(error);
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        failed(e.what());
    }
}

void MetaSystem::ForceSceneSetup(ISceneDescriptor& descriptor, engine::Camera* unusedMainCamera) {
    (void)unusedMainCamera;
    SetToMetaSceneSetup(descriptor);
    // The call above either throws or leaves a controller set, which this dereference relies on.
    // SetDefaults and the UI layer's set-up must therefore not destroy the controller.
    plugin->SetupScene(descriptor, *Controller());
    plugin->Execute();
}

void MetaSystem::SetToMetaSceneSetup(ISceneDescriptor& descriptor) {
    if (!pluginUi) {
        throw MetaPluginError(
            "[MetaSystem] The meta plugin doesn't have an ui layer. You need to have an Ui "
            "controller inheriting IMetaPluginUi on the MetaCanvas in the MetaScene.");
    }
    // Cleared first, so a set-up that fails below leaves no controller from an earlier scene for
    // SetSceneDefaults to call.
    cameraController = nullptr;
    cameraControllerComponent.Reset();
    cameraControllerIsComponent = false;
    IMetaCameraController* found = descriptor.CameraController();
    // The scene's own controller wins and is given the main camera, which may be null. One found
    // on the main camera itself gets no SetMain call.
    if (found != nullptr) {
        found->SetMain(mainCamera.Get());
    } else if (engine::Camera* camera = mainCamera.Get()) {
        found = camera->GetComponent<IMetaCameraController>();
    }
    if (found == nullptr) {
        throw MetaPluginError(
            "[MetaSystem] The meta plugin doesn't have a SceneDescriptor CameraController and "
            "MainCamera doesn't implement IMetaCameraController.");
    }
    cameraController = found;
    // Only an engine component can be watched through a handle. Any other controller is used by
    // its bare pointer and must outlive its use here.
    if (auto* component = dynamic_cast<engine::Component*>(found)) {
        cameraControllerComponent = component;
        cameraControllerIsComponent = true;
    }
    found->SetDefaults();
    pluginUi->SetupMetaPlugin(*plugin, *found);
}

IMetaCameraController* MetaSystem::Controller() const {
    // The raw pointer is not reset by an unload, so a destroyed component is detected here and
    // reported as null.
    if (cameraControllerIsComponent && !cameraControllerComponent.IsAlive()) {
        return nullptr;
    }
    return cameraController;
}

void MetaSystem::SetSceneDefaults() {
    // Does nothing when no scene was set up or the controller is gone. A controller on the main
    // camera survives an unload, so a second unload request calls ReturnToDefaults on it again.
    if (auto* controller = Controller()) {
        controller->ReturnToDefaults();
    }
}

}  // namespace korvel::Commons::MetaGame
