// How the composition root makes its five feature roots. The game uses the
// default; a test may hand in features that note the calls they get.
#pragma once

#include <functional>
#include <memory>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/SystemParameterDictionary.h"
#include "engine/services/IDeviceClock.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Metagame/MetaFeature.h"
#include "game/Monetization/MonetizationFeature.h"

namespace korvel::Plovets::Init {

// Bundles the recipes for the game's five feature roots, each a callable that takes the shared
// read-only start arguments and returns a new root. A default-constructed factory holds five empty
// callables, and calling an empty std::function throws std::bad_function_call.
struct GameFeatureFactory {
    using Args = std::shared_ptr<const korvel::Commons::SystemParameterDictionary>;

    // Doubles as the mark of a factory that is set: GameInitializer::Start looks at this one alone
    // and takes Default when it is empty. A custom factory must therefore fill it, or its other
    // members are dropped with it.
    std::function<std::shared_ptr<Infrastructure::InfrastructureFeature>(const Args&)> infra;
    std::function<std::shared_ptr<Monetization::MonetizationFeature>(const Args&)> moneta;
    std::function<std::shared_ptr<Metagame::MetaFeature>(const Args&)> meta;
    std::function<std::shared_ptr<CoreGameplay::CoreFeature>(const Args&)> core;
    std::function<std::shared_ptr<Gameflow::GameflowFeature>(const Args&)> flux;

    // The game's own features over the given store and device clock.
    static GameFeatureFactory Default(korvel::Commons::Persistence& store,
                                      std::shared_ptr<const engine::IDeviceClock> deviceClock) {
        // The lambdas capture the store by reference and the clock as a shared pointer. The clock
        // thus lives as long as a copy of the factory does, while the store must outlive every
        // call made through it.
        GameFeatureFactory factory;
        factory.infra = [&store, deviceClock](const Args& args) {
            return std::make_shared<Infrastructure::InfrastructureFeature>(args, store,
                                                                           deviceClock);
        };
        factory.moneta = [&store](const Args& args) {
            return std::make_shared<Monetization::MonetizationFeature>(args, store);
        };
        factory.meta = [&store](const Args& args) {
            return std::make_shared<Metagame::MetaFeature>(args, store);
        };
        factory.core = [&store](const Args& args) {
            return std::make_shared<CoreGameplay::CoreFeature>(args, &store);
        };
        factory.flux = [&store, deviceClock](const Args& args) {
            return std::make_shared<Gameflow::GameflowFeature>(args, store, deviceClock);
        };
        return factory;
    }
};

}  // namespace korvel::Plovets::Init
