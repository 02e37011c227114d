// The composition root and the game's process-wide registry: it owns the
// outside-service registry, the log buffer and the five feature roots, runs
// the start-up steps of each wave in their fixed order, and drives the
// features each frame, on pause and on quit. There is at most one; its
// static accessors are how the rest of the game reaches the features.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/SystemParameterDictionary.h"
#include "commons/audio/IAudioSystem.h"
#include "commons/support/SupportSystem.h"
#include "commons/support/SupportSystemFactory.h"
#include "engine/core/Handle.h"
#include "game/Init/GameFeatureFactory.h"
#include "game/UI/ViewInitializerBase.h"

namespace korvel::Plovets::Init {

class GameSystems {
public:
    // Throws std::runtime_error "Duplicate GameSystems detected. Something is
    // wrong." while another one exists; that one stays in place.
    GameSystems(
        korvel::Commons::Persistence& store,
        std::shared_ptr<const korvel::Commons::Support::SupportSystemFactory> supportFactory,
        GameFeatureFactory features);
    // The registry empties with its owner, so nothing reaches a dead root.
    ~GameSystems();
    GameSystems(const GameSystems&) = delete;
    GameSystems& operator=(const GameSystems&) = delete;

    static GameSystems* Instance() { return instance_; }
    static korvel::Commons::Support::SupportSystem* SupportSystem();
    // Every engine log line, coloured by its kind; throws std::logic_error
    // when there is no registry.
    static std::string& SystemLog();
    static Infrastructure::InfrastructureFeature* Infra();
    static Monetization::MonetizationFeature* Moneta();
    static Metagame::MetaFeature* Meta();
    static CoreGameplay::CoreFeature* Core();
    static Gameflow::GameflowFeature* Flux();

    // The start wave: creates the features, the service registry, and
    // initialises the features. The store's file writes are held from here
    // until the services wave has started the game.
    void Initialize(std::shared_ptr<const korvel::Commons::SystemParameterDictionary> systemArgs,
                    UI::ViewInitializerBase* viewInitializerBase,
                    std::shared_ptr<korvel::Commons::Audio::IAudioSystem> audioSystem);
    // The main-scene wave, ending with the outside services starting.
    void UIInitialized();
    // The services wave, once every essential service is ready.
    void OnSupportSystemInitialization();
    // Where the services wave reports what it throws when the registry's
    // event starts it (that event only logs its listeners' errors); without
    // a handler the error is left to the event.
    void SetStartupFailureHandler(std::function<void(const std::string&)> handler) {
        startupFailureHandler_ = std::move(handler);
    }
    void Update(float deltaTime);
    // Going into pause writes the save file; coming back does not.
    void OnApplicationPause(bool pauseStatus);
    void OnApplicationQuit();

private:
    static inline GameSystems* instance_ = nullptr;

    korvel::Commons::Persistence& store_;
    std::shared_ptr<const korvel::Commons::Support::SupportSystemFactory> supportFactory_;
    GameFeatureFactory featureFactory_;
    std::function<void(const std::string&)> startupFailureHandler_;
    std::string systemLog_;
    std::shared_ptr<const korvel::Commons::SystemParameterDictionary> systemArgs_;
    engine::Handle<UI::ViewInitializerBase> viewInitializer;
    std::shared_ptr<korvel::Commons::Audio::IAudioSystem> audioSystem;
    std::unique_ptr<korvel::Commons::Support::SupportSystem> supportSystem_;
    std::shared_ptr<Infrastructure::InfrastructureFeature> infra_;
    std::shared_ptr<Monetization::MonetizationFeature> moneta_;
    std::shared_ptr<Metagame::MetaFeature> meta_;
    std::shared_ptr<CoreGameplay::CoreFeature> core_;
    std::shared_ptr<Gameflow::GameflowFeature> flux_;
};

}  // namespace korvel::Plovets::Init
