// The base of the game's initializer: it holds the foundation's two
// settings records, checks them before anything starts, and builds the
// system-parameter dictionary that every feature reads its settings from.
// The game's initializer derives from it and adds its own records.
#pragma once

#include <memory>

#include "commons/Currency/CurrencySystemParameters.h"
#include "commons/Levels/LevelSystemParameters.h"
#include "commons/SystemParameters/SystemParameterDictionary.h"

namespace korvel::Commons {

class BaseGameInitializer {
public:
    virtual ~BaseGameInitializer() = default;
    BaseGameInitializer(const BaseGameInitializer&) = delete;
    BaseGameInitializer& operator=(const BaseGameInitializer&) = delete;

    // Throws the first problem found in the two foundation records (an
    // ArgumentException naming the field); does nothing when validation is
    // switched off.
    void CheckCommonParametersValidity() const;
    // The foundation's records under 10000 and 10001, then the game's own.
    SystemParameterDictionary SetupGameParameters();

    bool willValidate = true;
    std::shared_ptr<Levels::LevelSystemParameters> levelSystemParameters;
    std::shared_ptr<Currency::CurrencySystemParameters> currencySystemParameters;

protected:
    BaseGameInitializer() = default;
    // Adds the game's records, each under its own id (with Add, which
    // refuses an id already present).
    virtual void AddGameSpecificParameters(SystemParameterDictionary& gameSystemArgs) = 0;
};

}  // namespace korvel::Commons
