// Creating the foundation's own systems.
#include "commons/SystemParameters/BaseGameSystems.h"

#include "commons/SystemParameters/CommonSystemArgs.h"

namespace korvel::Commons {

// Two static slots, empty until Initialize fills them from the dictionary, own the level and
// currency systems.
std::shared_ptr<Levels::LevelSystem> BaseGameSystems::LevelSystem;
std::shared_ptr<Currency::CurrencySystem> BaseGameSystems::CurrencySystem;

void BaseGameSystems::Initialize(const SystemParameterDictionary& systemArgs,
                                 std::shared_ptr<const Levels::LevelTypeRegistry> levelTypes,
                                 Persistence& store) {
    // The level system is stored before the currency id is looked up, so a missing 10001 throws
    // with LevelSystem already set. A second call replaces both.
    LevelSystem = Levels::LevelSystem::Create(systemArgs.At(CommonSystemArgs::LevelSystemParameters),
                                              std::move(levelTypes), store);
    CurrencySystem = Currency::CurrencySystem::Create(
        systemArgs.At(CommonSystemArgs::CurrencySystemParameters), store);
}

}  // namespace korvel::Commons
