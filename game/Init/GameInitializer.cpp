// The start wave, the main-scene wave's entry and the engine callbacks.
#include "game/Init/GameInitializer.h"

#include <cstdio>

#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace korvel::Plovets::Init {

using korvel::Commons::Utility::Debug::DebugWrapper;

GameInitializer::GameInitializer(
    korvel::Commons::Persistence* store, std::shared_ptr<const engine::IDeviceClock> deviceClock,
    std::shared_ptr<const korvel::Commons::Support::SupportSystemFactory> supportFactory)
    : store_(store),
      deviceClock_(std::move(deviceClock)),
      supportFactory_(std::move(supportFactory)) {}

void GameInitializer::Awake() {
    if (store_ == nullptr) {
        store_ = &korvel::Commons::Persistence::Instance();
    }
    store_->Bootstrap();
    CheckCommonParametersValidity();
}

void GameInitializer::Start() {
    DebugWrapper::Log("[GameInitializer] Start wave");
    gameSystems = std::make_unique<GameSystems>(
        *store_, supportFactory_,
        featureFactory.infra ? featureFactory : GameFeatureFactory::Default(*store_, deviceClock_));
    logSubscription_ = engine::Application::logMessageReceived.SubscribeScoped(
        [this](const std::string& condition, const std::string& stacktrace, engine::LogType type) {
            OnTovikLog(condition, stacktrace, type);
        });
    auto systemArgs =
        std::make_shared<korvel::Commons::SystemParameterDictionary>(SetupGameParameters());
    gameSystems->Initialize(std::move(systemArgs), viewInitializer.Get(), audioSystem);
    if (localization) {
        localization->Initialize();
    }
    if (auto* view = viewInitializer.Get()) {
        view->Initialize();
    }
    menuSceneController =
        std::make_unique<SceneController>(sceneControllerSettings, [this] { OnMainSceneLoaded(); });
    // When the main scene is already there, the main-scene wave runs (and
    // clears the controller) inside this call.
    menuSceneController->Initialize();
}

void GameInitializer::OnMainSceneLoaded() {
    DebugWrapper::Log("[GameInitializer] Main-scene wave");
    // The controller is the caller; it touches nothing of itself after
    // handing over, so it may go now.
    menuSceneController.reset();
    if (auto* view = viewInitializer.Get()) {
        view->SetMenuSceneReady();
    }
    gameSystems->UIInitialized();
}

void GameInitializer::Update() {
    if (gameSystems) {
        gameSystems->Update(engine::Time::deltaTime());
    }
}

void GameInitializer::LateUpdate() {
    // Every frame, not only after a write: a save asked for in a frame that
    // had already written is written by this step in a later frame.
    store_->ResetHasUsedTheFrame();
}

void GameInitializer::OnApplicationPause(bool pauseStatus) {
    if (gameSystems) {
        gameSystems->OnApplicationPause(pauseStatus);
    }
}

void GameInitializer::OnApplicationQuit() {
    if (gameSystems) {
        gameSystems->OnApplicationQuit();
    }
}

void GameInitializer::AddGameSpecificParameters(
    korvel::Commons::SystemParameterDictionary& gameSystemArgs) {
    if (parameters) {
        parameters->AddGameParameters(gameSystemArgs);
    }
}

void GameInitializer::OnTovikLog(const std::string& condition, const std::string&,
                                 engine::LogType type) {
    if (!gameSystems) {
        return;
    }
    const engine::DateTime local = deviceClock_->ToLocal(deviceClock_->UtcNow());
    GameSystems::SystemLog() += FormatLogLine(condition, type, local.Hour(), local.Minute());
}

std::string GameInitializer::FormatLogLine(const std::string& condition, engine::LogType type,
                                           int localHour, int localMinute) {
    const char* colour = "#1299ffff";
    switch (type) {
        case engine::LogType::Error:
            colour = "#ff4444ff";
            break;
        case engine::LogType::Assert:
        case engine::LogType::Warning:
            colour = "#ffff00ff";
            break;
        case engine::LogType::Log:
            colour = "#1299ffff";
            break;
        case engine::LogType::Exception:
            colour = "#ffa500ff";
            break;
    }
    // The short time of the device's culture, en-US on this desktop: "3:07 PM".
    char time[16];
    const int hour12 = localHour % 12 == 0 ? 12 : localHour % 12;
    std::snprintf(time, sizeof time, "%d:%02d %s", hour12, localMinute,
                  localHour < 12 ? "AM" : "PM");
    return std::string("<color=") + colour + ">[" + engine::LogTypeName(type) + "][" + time + "]" +
           condition + "</color>\n";
}

}  // namespace korvel::Plovets::Init
