// The start wave, the main-scene wave's entry and the engine callbacks.
#include "game/Init/GameInitializer.h"

#include <cstdio>
#include <exception>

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

template <class Step>
void GameInitializer::Guarded(Step&& step) {
    if (startup->Failed()) {
        return;
    }
    try {
        step();
    } catch (const std::exception& error) {
        startup->Fail(error.what());
    } catch (...) {
        startup->Fail("an error that is not a std::exception");
    }
}

void GameInitializer::Awake() {
    if (store_ == nullptr) {
        store_ = &korvel::Commons::Persistence::Instance();
    }
    Guarded([this] {
        store_->Bootstrap();
        CheckCommonParametersValidity();
    });
}

void GameInitializer::Start() {
    if (startup->Failed()) {
        return;
    }
    DebugWrapper::Log("[GameInitializer] Start wave");
    // A second initializer fails here and forwards nothing, while the first
    // one's game goes on: that is not this game's start-up failing.
    gameSystems = std::make_unique<GameSystems>(
        *store_, supportFactory_,
        featureFactory.infra ? featureFactory : GameFeatureFactory::Default(*store_, deviceClock_));
    // The services wave runs from the registry's event, whose raise would
    // only log what it throws.
    gameSystems->SetStartupFailureHandler(
        [status = startup](const std::string& reason) { status->Fail(reason); });
    logSubscription_ = engine::Application::logMessageReceived.SubscribeScoped(
        [this](const std::string& condition, const std::string& stacktrace, engine::LogType type) {
            OnTovikLog(condition, stacktrace, type);
        });
    Guarded([this] {
        auto systemArgs =
            std::make_shared<korvel::Commons::SystemParameterDictionary>(SetupGameParameters());
        gameSystems->Initialize(std::move(systemArgs), viewInitializer.Get(), audioSystem);
        if (localization) {
            localization->Initialize();
        }
        if (auto* view = viewInitializer.Get()) {
            view->Initialize();
        }
        menuSceneController = std::make_unique<SceneController>(sceneControllerSettings,
                                                                [this] { OnMainSceneLoaded(); });
        // When the main scene is already there, the main-scene wave runs (and
        // clears the controller) inside this call.
        menuSceneController->Initialize();
    });
}

void GameInitializer::OnMainSceneLoaded() {
    DebugWrapper::Log("[GameInitializer] Main-scene wave");
    // The controller is the caller; it touches nothing of itself after
    // handing over, so it may go now.
    menuSceneController.reset();
    Guarded([this] {
        if (auto* view = viewInitializer.Get()) {
            view->SetMenuSceneReady();
        }
        gameSystems->UIInitialized();
    });
}

void GameInitializer::Update() {
    // A fault in one frame is logged by the engine and the game goes on; only
    // the waves decide whether the game has started.
    if (Running()) {
        gameSystems->Update(engine::Time::deltaTime());
    }
}

void GameInitializer::LateUpdate() {
    // Every frame, not only after a write: a save asked for in a frame that
    // had already written is written by this step in a later frame.
    store_->ResetHasUsedTheFrame();
}

// After a failed start-up neither reaches the features: a save written over
// half-built systems could replace the player's progress with defaults.
void GameInitializer::OnApplicationPause(bool pauseStatus) {
    if (Running()) {
        gameSystems->OnApplicationPause(pauseStatus);
    }
}

void GameInitializer::OnApplicationQuit() {
    if (Running()) {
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
