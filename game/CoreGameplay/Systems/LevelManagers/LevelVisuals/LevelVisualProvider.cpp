// Level bands, themes and difficulty colours.
#include "game/CoreGameplay/Systems/LevelManagers/LevelVisuals/LevelVisualProvider.h"

#include <stdexcept>
#include <string>

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelVisuals {

// Null parameters are replaced by an empty set, so parameters_ can be read without a check. Both
// maps point into its vectors, and the shared ownership keeps those entries alive as long as the
// provider.
LevelVisualProvider::LevelVisualProvider(std::shared_ptr<const GameVisualParameters> parameters,
                                         const ILevelIndexProvider& levelIndexProvider,
                                         const ILevelManager& levelManager)
    : parameters_(parameters ? std::move(parameters)
                             : std::make_shared<const GameVisualParameters>()),
      levelIndexProvider_(levelIndexProvider),
      levelManager_(levelManager) {
    for (const DifficultyVisualParams& entry : parameters_->difficultyVisuals) {
        // emplace keeps the first entry and reports false for a repeat, which would otherwise be
        // dropped silently.
        if (!difficultyVisualParamsMap_.emplace(entry.difficulty, &entry).second) {
            throw std::invalid_argument(
                "[LevelVisualProvider] difficulty " +
                std::to_string(static_cast<int>(entry.difficulty)) +
                " is listed twice in difficultyVisuals");
        }
    }
    for (const ThemeVisuals& entry : parameters_->themeVisuals) {
        if (!themeVisualParametersMap_.emplace(entry.theme, &entry).second) {
            throw std::invalid_argument("[LevelVisualProvider] theme " +
                                        std::to_string(static_cast<int>(entry.theme)) +
                                        " is listed twice in themeVisuals");
        }
    }
}

void LevelVisualProvider::UpdateLevelVisualIndex() {
    // The index counts from 0 and the bands from 1: index 9 is level 10 and falls in a band from 1
    // to 10.
    const int number = levelIndexProvider_.LevelIndex() + 1;
    const auto& bands = parameters_->levelVisuals;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Where bands overlap, the earlier one in the list wins.
        if (bands[i].minimumLevel <= number && number <= bands[i].maximumLevel) {
            levelVisualIndex_ = static_cast<int>(i);
            return;
        }
    }
}

const LevelVisuals* LevelVisualProvider::CurrentBand() const {
    const auto& bands = parameters_->levelVisuals;
    const auto index = static_cast<std::size_t>(levelVisualIndex_);
    // Without bands the index stays 0, and 0 < 0 fails, so the result is null. The getters below
    // pass that null on.
    return index < bands.size() ? &bands[index] : nullptr;
}

const engine::Color* LevelVisualProvider::GetCurrentLevelBGSprite() const {
    const LevelVisuals* band = CurrentBand();
    // Points into the shared settings, so the caller must not keep it beyond their life.
    return band != nullptr ? &band->background : nullptr;
}

const ThemeVisuals* LevelVisualProvider::GetThemeVisuals() const {
    const LevelVisuals* band = CurrentBand();
    if (band == nullptr) {
        return nullptr;
    }
    const auto found = themeVisualParametersMap_.find(band->theme);
    // A band may name a theme that has no entry; GridVisuals then keeps its defaults.
    return found != themeVisualParametersMap_.end() ? found->second : nullptr;
}

const DifficultyVisualParams* LevelVisualProvider::GetDifficultyVisuals() const {
    // Asked afresh on each call, so unlike the theme this does not depend on an earlier
    // UpdateLevelVisualIndex.
    const Data::LevelDatum* level = levelManager_.CurrentLevelDatum();
    if (level == nullptr) {
        return nullptr;
    }
    const auto found = difficultyVisualParamsMap_.find(level->difficulty);
    return found != difficultyVisualParamsMap_.end() ? found->second : nullptr;
}

LevelSystems::Grid::GridVisuals LevelVisualProvider::GridVisuals() const {
    LevelSystems::Grid::GridVisuals visuals;
    if (const ThemeVisuals* theme = GetThemeVisuals()) {
        // Both looks are converted into new objects, so the result stays valid without this
        // provider. Each call makes its own block theme.
        visuals.cellSettings = theme->cellSettings.ToSettings();
        visuals.blockTheme = std::make_shared<const LevelSystems::Blocks::BlockPieceThemeSettings>(
            theme->blockPieceSettings.ToSettings());
    }
    return visuals;
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelVisuals
