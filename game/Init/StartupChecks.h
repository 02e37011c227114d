// Checks of the start-up's settings that the field reader cannot make:
// values that read well but would stop the game later (a record missing from
// the table, a scene nobody registers, a wait that never ends, a negative
// amount, an empty word list). Each failure throws at load time, before any
// scene is built, naming the file and the field.
#pragma once

#include <filesystem>
#include <string>

#include "commons/Currency/CurrencySystemParameters.h"
#include "commons/Levels/LevelSystemParameters.h"
#include "commons/shopsystem/ShopSystemParameters.h"
#include "game/CoreGameplay/GameParameters.h"
#include "game/Init/SceneController.h"
#include "game/Level/PlovetsWorldParameters.h"
#include "game/UI/Theme/UiTheme.h"

namespace korvel::Plovets::Init {

class StartupChecks {
public:
    // The longest wait before the UI scene loads that still reads as a wait.
    static constexpr float MaxWaitBeforeMainSceneLoad = 60.0f;
    // The longest a level waits before it reports its end.
    static constexpr float MaxLevelSignalDelay = 60.0f;

    StartupChecks() = delete;

    // Every record the start-up reads has its row in the table file, under
    // its id and of its record type.
    static void RequireGameRecords(const CoreGameplay::GameParameters& parameters,
                                   const std::filesystem::path& tableFile);
    static void CheckSceneController(const SceneController::Settings& settings,
                                     const std::filesystem::path& file);
    static void CheckCurrency(const korvel::Commons::Currency::CurrencySystemParameters& currency,
                              const std::filesystem::path& file);
    static void CheckLevelSystem(const korvel::Commons::Levels::LevelSystemParameters& level,
                                 const std::filesystem::path& file);
    // The world's level scene is the one the game registers (or unset, for
    // that same scene).
    static void CheckLevelScene(const Level::PlovetsWorldParameters& world,
                                const std::filesystem::path& file,
                                const std::string& registeredLevelScene);
    // The shop offers the theme's offers name are in the shop, each of the kind its button
    // sells: the golden-hammer offer grants golden hammers, the no-internet blocker's
    // offer removes the ads.
    static void CheckNamedShopOffers(const UI::UiTheme& theme,
                                     const korvel::Commons::ShopSystem::ShopSystemParameters& shop,
                                     const std::filesystem::path& themeFile);
    // The word list resource exists and holds at least one word: without it
    // no word is ever accepted. Throws std::runtime_error naming the file.
    static void CheckWordList();
};

}  // namespace korvel::Plovets::Init
