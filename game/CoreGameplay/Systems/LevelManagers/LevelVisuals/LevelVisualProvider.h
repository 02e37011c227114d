// Answers how the current level looks: its band of level numbers chooses the background and
// the theme (cell and square colours), its difficulty the holder-area and booster-bar colours.
// The level manager refreshes the band when a level scene has loaded.
#pragma once

#include <map>
#include <memory>

#include "game/CoreGameplay/LevelSystems/Grid/GridVisuals.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelManager.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelVisuals/LevelVisualRecords.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelVisuals {

class LevelVisualProvider {
public:
    // Throws std::invalid_argument for a theme or difficulty listed twice.
    LevelVisualProvider(std::shared_ptr<const GameVisualParameters> parameters,
                        const ILevelIndexProvider& levelIndexProvider,
                        const ILevelManager& levelManager);

    // The first band holding the current level number becomes current; with none, the last
    // choice stays.
    void UpdateLevelVisualIndex();
    void LevelCreated() { UpdateLevelVisualIndex(); }

    // The current band's background; none without bands.
    [[nodiscard]] const engine::Color* GetCurrentLevelBGSprite() const;
    [[nodiscard]] const ThemeVisuals* GetThemeVisuals() const;
    // By the current level's difficulty; none without a level or an entry.
    [[nodiscard]] const DifficultyVisualParams* GetDifficultyVisuals() const;
    // The current theme's looks for the grid and the pieces; the game's defaults without one.
    [[nodiscard]] LevelSystems::Grid::GridVisuals GridVisuals() const;
    [[nodiscard]] int LevelVisualIndex() const { return levelVisualIndex_; }

private:
    [[nodiscard]] const LevelVisuals* CurrentBand() const;

    std::shared_ptr<const GameVisualParameters> parameters_;
    const ILevelIndexProvider& levelIndexProvider_;
    const ILevelManager& levelManager_;
    std::map<Data::LevelDifficulty, const DifficultyVisualParams*> difficultyVisualParamsMap_;
    std::map<LevelTheme, const ThemeVisuals*> themeVisualParametersMap_;
    int levelVisualIndex_ = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelVisuals
