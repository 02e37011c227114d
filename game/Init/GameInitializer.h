// The entry of the whole game, a component of the first scene. At creation
// it loads the save store and checks the foundation's settings; at start it
// runs the start wave (features created and initialised, the main scene on
// its way); then it forwards every frame, the late-frame save guard, pause
// and quit to the composition root, and copies every engine log line into
// the root's log buffer. A wave that throws stops the start-up (see
// StartupStatus): from then on nothing more is forwarded.
#pragma once

#include <memory>
#include <string>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/BaseGameInitializer.h"
#include "commons/audio/IAudioSystem.h"
#include "commons/localization/JsonLocalizationEndpoint.h"
#include "commons/support/SupportSystemFactory.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/LogType.h"
#include "engine/services/IDeviceClock.h"
#include "game/CoreGameplay/GameParameters.h"
#include "game/Init/GameFeatureFactory.h"
#include "game/Init/GameSystems.h"
#include "game/Init/SceneController.h"
#include "game/Init/StartupStatus.h"
#include "game/UI/ViewInitializerBase.h"

namespace korvel::Plovets::Init {

class GameInitializer final : public engine::Component,
                              public korvel::Commons::BaseGameInitializer {
public:
    // store: the save store the game runs on; null for the process-wide one,
    // which is then created and loaded when this object wakes. deviceClock: the local time of the
    // log lines and the stamps of persistent countdowns; supportFactory: the wrapper table.
    GameInitializer(
        korvel::Commons::Persistence* store,
        std::shared_ptr<const engine::IDeviceClock> deviceClock,
        std::shared_ptr<const korvel::Commons::Support::SupportSystemFactory> supportFactory);

    // What the first scene sets up on the object before it wakes.
    std::shared_ptr<korvel::Commons::Localization::JsonLocalizationEndpoint> localization;
    std::shared_ptr<CoreGameplay::GameParameters> parameters;
    SceneController::Settings sceneControllerSettings;
    engine::Handle<UI::ViewInitializerBase> viewInitializer;
    std::shared_ptr<korvel::Commons::Audio::IAudioSystem> audioSystem;
    // Unset: the game's own features.
    GameFeatureFactory featureFactory;
    // Where a failed wave is reported; the run ends after the frame it fails
    // in, and nothing more reaches the half-built features.
    std::shared_ptr<StartupStatus> startup = std::make_shared<StartupStatus>();

    // Set once the start wave has created the root; a second initializer
    // never gets one.
    GameSystems* gameSystemsInstance() const { return gameSystems.get(); }

    void OnMainSceneLoaded();
    // Appends one coloured line to the root's log buffer; the stack trace is
    // not used.
    void OnTovikLog(const std::string& condition, const std::string& stacktrace,
                    engine::LogType type);
    // The line OnTovikLog appends, for a given local time.
    static std::string FormatLogLine(const std::string& condition, engine::LogType type,
                                     int localHour, int localMinute);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;
    void AddGameSpecificParameters(
        korvel::Commons::SystemParameterDictionary& gameSystemArgs) override;

private:
    // Runs one start-up step; what it throws stops the start-up.
    template <class Step>
    void Guarded(Step&& step);
    bool Running() const { return gameSystems && !startup->Failed(); }

    korvel::Commons::Persistence* store_;
    std::shared_ptr<const engine::IDeviceClock> deviceClock_;
    std::shared_ptr<const korvel::Commons::Support::SupportSystemFactory> supportFactory_;
    std::unique_ptr<GameSystems> gameSystems;
    std::unique_ptr<SceneController> menuSceneController;
    engine::Subscription logSubscription_;
};

}  // namespace korvel::Plovets::Init
