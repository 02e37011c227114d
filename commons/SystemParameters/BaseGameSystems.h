// The foundation's own systems of games that use its generic level flow: the level system
// and the soft currency. This game runs its own level manager and wallet and never fills it.
#pragma once

#include <memory>

#include "commons/Currency/CurrencySystem.h"
#include "commons/Levels/LevelSystem.h"
#include "commons/SystemParameters/SystemParameterDictionary.h"

namespace korvel::Commons {

class BaseGameSystems {
public:
    BaseGameSystems() = delete;

    static std::shared_ptr<Levels::LevelSystem> LevelSystem;
    static std::shared_ptr<Currency::CurrencySystem> CurrencySystem;

    // Creates both from the records under 10000 and 10001; a missing id throws the
    // dictionary's error.
    static void Initialize(const SystemParameterDictionary& systemArgs,
                           std::shared_ptr<const Levels::LevelTypeRegistry> levelTypes,
                           Persistence& store);
};

}  // namespace korvel::Commons
