// The level visuals' settings: bands of level numbers with their theme and background, the
// cell and square colours of each theme, and the holder and booster-bar colours of each
// difficulty.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPieceThemeSettings.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridCell.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelVisuals/LevelTheme.h"
#include "game/Data/LevelDifficulty.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelVisuals {

// A band of level numbers (from 1, both ends inclusive).
struct LevelVisuals {
    // Refers to the ThemeVisuals entry with the same theme, which is where the colours come from.
    LevelTheme theme = LevelTheme::Light;
    // Drawn as flat colour behind the board.
    engine::Color background = engine::Color::white();
    // With both defaults a band covers level 1 alone. A minimum above the maximum matches no
    // level.
    int minimumLevel = 1;
    int maximumLevel = 1;

    template <class V>
    void Fields(V& v) {
        // The visitor gets a name and a changeable reference for each member. A member added to
        // the struct stays unknown to visitors until it is listed here too.
        v("theme", theme);
        v("background", background);
        v("minimumLevel", minimumLevel);
        v("maximumLevel", maximumLevel);
    }
};

// The colours of one look of a square, as written in the settings.
struct BlockLookColours {
    // A look left out of the settings has white blocks and screws with black letters.
    engine::Color blockColor = engine::Color::white();
    engine::Color screwColor = engine::Color::white();
    engine::Color letterColor = engine::Color::black();

    template <class V>
    void Fields(V& v) {
        v("blockColor", blockColor);
        v("screwColor", screwColor);
        v("letterColor", letterColor);
    }
    // Overwrites only the three colours and leaves the rest of the look as the caller prepared it,
    // which is what lets ToSettings keep the other values.
    void ApplyTo(LevelSystems::Blocks::BlockColorSettings& look) const {
        look.blockColor = blockColor;
        look.screwColor = screwColor;
        look.letterColor = letterColor;
    }
};

// A theme's square looks; the feedback timings stay the game's own.
struct BlockPieceThemeColours {
    // The four names match the members of BlockPieceThemeSettings, and ToSettings copies them one
    // to one.
    BlockLookColours defaultBlockSettings;
    BlockLookColours correctBlockSetting;
    BlockLookColours realButNotCorrectBlockSetting;
    BlockLookColours inCorrectCorrectBlockSetting;

    template <class V>
    void Fields(V& v) {
        v("defaultBlockSettings", defaultBlockSettings);
        v("correctBlockSetting", correctBlockSetting);
        v("realButNotCorrectBlockSetting", realButNotCorrectBlockSetting);
        v("inCorrectCorrectBlockSetting", inCorrectCorrectBlockSetting);
    }
    [[nodiscard]] LevelSystems::Blocks::BlockPieceThemeSettings ToSettings() const {
        // Starts from the game's default settings, so whatever the colours below do not cover
        // keeps its default.
        LevelSystems::Blocks::BlockPieceThemeSettings settings;
        // The colours are applied even when the settings left them out, so an unset look becomes
        // white with black letters and does not fall back to the game's colours.
        defaultBlockSettings.ApplyTo(settings.defaultBlockSettings);
        correctBlockSetting.ApplyTo(settings.correctBlockSetting);
        realButNotCorrectBlockSetting.ApplyTo(settings.realButNotCorrectBlockSetting);
        inCorrectCorrectBlockSetting.ApplyTo(settings.inCorrectCorrectBlockSetting);
        return settings;
    }
};

// A grid cell's colours under a theme.
struct CellColours {
    // An unset colour is white, so a theme that gives only some of the four shows white for the
    // others.
    engine::Color defaultColor = engine::Color::white();
    engine::Color highlightedColor = engine::Color::white();
    engine::Color defaultOutlineColor = engine::Color::white();
    engine::Color highlightedOutlineColor = engine::Color::white();

    template <class V>
    void Fields(V& v) {
        v("defaultColor", defaultColor);
        v("highlightedColor", highlightedColor);
        v("defaultOutlineColor", defaultOutlineColor);
        v("highlightedOutlineColor", highlightedOutlineColor);
    }
    [[nodiscard]] LevelSystems::Grid::GridCell::Settings ToSettings() const {
        // Filled by position, so the order must match the members of GridCell::Settings. All four
        // are colours, and a swapped pair would still compile.
        return {defaultColor, highlightedColor, defaultOutlineColor, highlightedOutlineColor};
    }
};

// The entry for one theme, shared by all bands that name it. LevelVisualProvider rejects a second
// entry for the same theme.
struct ThemeVisuals {
    // An entry that leaves its theme out counts as Light and so clashes with a real Light entry.
    LevelTheme theme = LevelTheme::Light;
    CellColours cellSettings;
    BlockPieceThemeColours blockPieceSettings;

    template <class V>
    void Fields(V& v) {
        v("theme", theme);
        v("cellSettings", cellSettings);
        v("blockPieceSettings", blockPieceSettings);
    }
};

// The entry for one difficulty, found through the current level's difficulty and independent of
// its band.
struct DifficultyVisualParams {
    // An entry without a difficulty is filed under None and so serves levels of difficulty None.
    Data::LevelDifficulty difficulty = Data::LevelDifficulty::None;
    engine::Color pvHolderAreaColor = engine::Color::white();
    engine::Color boosterHalfCircleColor = engine::Color::white();

    // Returns a reference into this record, valid only as long as the record itself.
    const engine::Color& PvHolderAreaColor() const { return pvHolderAreaColor; }
    const engine::Color& BoosterHalfCircleColor() const { return boosterHalfCircleColor; }

    template <class V>
    void Fields(V& v) {
        v("difficulty", difficulty);
        v("pvHolderAreaColor", pvHolderAreaColor);
        v("boosterHalfCircleColor", boosterHalfCircleColor);
    }
};

// The root of the visual settings. LevelVisualProvider keeps pointers to the theme and difficulty
// entries, so those lists must not grow or shrink once a provider has been built on them.
struct GameVisualParameters {
    // Searched in order.
    std::vector<LevelVisuals> levelVisuals;
    // Order has no effect here or in difficultyVisuals, since both are looked up by key; a key may
    // appear once.
    std::vector<ThemeVisuals> themeVisuals;
    std::vector<DifficultyVisualParams> difficultyVisuals;

    template <class V>
    void Fields(V& v) {
        v("levelVisuals", levelVisuals);
        v("themeVisuals", themeVisuals);
        v("difficultyVisuals", difficultyVisuals);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelVisuals
