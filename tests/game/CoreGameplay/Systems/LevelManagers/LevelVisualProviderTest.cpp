// Level bands choose the background and theme, the level's difficulty its colours; the shipped
// settings give a running level the look of its band.
#include "game/CoreGameplay/Systems/LevelManagers/LevelVisuals/LevelVisualProvider.h"

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"
#include "tests/game/support/GameRun.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelVisuals {
namespace {

// Checks how LevelVisualProvider turns a level's index and difficulty into colours, first with two
// hand-made bands and then in a launched game with the shipped settings. Index and Manager are
// fakes whose fields the tests set directly. For the band, a test sets the index and calls
// UpdateLevelVisualIndex before reading the visuals; the difficulty colours follow the manager's
// current level without such a call. Settings that list a theme or difficulty twice are refused on
// construction.
class Index final : public ILevelIndexProvider {
public:
    int LevelIndex() const override { return index; }
    void RequestStandardLevelIndexIncrease() override { ++index; }
    int index = 0;
};

class Manager final : public ILevelManager {
public:
    // Null until a test assigns a level, as before one is loaded.
    const Data::LevelDatum* CurrentLevelDatum() const override { return datum; }
    const Data::LevelTimeDatum* CurrentLevelTimeDatum() const override { return nullptr; }
    std::optional<std::string> TryGetTutorialID() const override { return std::nullopt; }
    void EndLevel(bool, float) override {}
    const Data::LevelDatum* datum = nullptr;
};

// The bands cover levels 1 to 20 and 21 to 40, both ends included. Just the dark theme and the
// hard difficulty get an entry, so the tests can also reach a theme and a difficulty without one.
std::shared_ptr<GameVisualParameters> TwoBands() {
    auto p = std::make_shared<GameVisualParameters>();
    p->levelVisuals = {{LevelTheme::Light, engine::Color::white(), 1, 20},
                       {LevelTheme::Dark, engine::Color::black(), 21, 40}};
    ThemeVisuals dark;
    dark.theme = LevelTheme::Dark;
    dark.cellSettings.defaultColor = engine::Color::blue();
    dark.blockPieceSettings.defaultBlockSettings.blockColor = engine::Color::red();
    p->themeVisuals = {dark};
    // The first colour is read back as the holder area's, the second as the booster half circle's.
    p->difficultyVisuals = {{Data::LevelDifficulty::Hard, engine::Color::red(), engine::Color::green()}};
    return p;
}

TEST(LevelVisualProviderTest, BandsChooseBackgroundAndThemeAndKeepTheLastWhenNoneMatches) {
    Index index;
    Manager manager;
    LevelVisualProvider provider(TwoBands(), index, manager);
    // The index counts from 0 and the bands from 1: index 19 is level 20, the last of the first
    // band, and index 20 is level 21. Index 99 fits no band and keeps band 1 from the case before
    // it, so the order of the cases matters. Index 5 then shows that going back to an earlier band
    // works.
    const struct {
        int levelIndex;
        int band;
        bool themed;
    } cases[] = {{0, 0, false}, {19, 0, false}, {20, 1, true}, {99, 1, true}, {5, 0, false}};
    for (const auto& c : cases) {
        index.index = c.levelIndex;
        provider.UpdateLevelVisualIndex();
        EXPECT_EQ(provider.LevelVisualIndex(), c.band) << "index " << c.levelIndex;
        ASSERT_NE(provider.GetCurrentLevelBGSprite(), nullptr);
        EXPECT_EQ(*provider.GetCurrentLevelBGSprite(),
                  c.band == 0 ? engine::Color::white() : engine::Color::black());
        // The light band has a background but no theme entry. The theme is then null, and
        // GridVisuals falls back to the default cell and block colours, so its callers get usable
        // settings either way.
        EXPECT_EQ(provider.GetThemeVisuals() != nullptr, c.themed) << "the light theme has no entry";
        const auto visuals = provider.GridVisuals();
        EXPECT_EQ(visuals.cellSettings.defaultColor,
                  c.themed ? engine::Color::blue()
                           : LevelSystems::Grid::GridCell::Settings{}.defaultColor);
        EXPECT_EQ(visuals.blockTheme->defaultBlockSettings.blockColor,
                  c.themed ? engine::Color::red()
                           : LevelSystems::Blocks::BlockPieceThemeSettings{}.defaultBlockSettings.blockColor);
    }
}

TEST(LevelVisualProviderTest, DifficultyColoursComeFromTheCurrentLevel) {
    Index index;
    Manager manager;
    LevelVisualProvider provider(TwoBands(), index, manager);
    EXPECT_EQ(provider.GetDifficultyVisuals(), nullptr) << "no level yet";
    Data::LevelDatum level;
    // The provider sees the level through this pointer, so the changes of difficulty below take
    // effect without telling it.
    manager.datum = &level;
    level.difficulty = Data::LevelDifficulty::Easy;
    EXPECT_EQ(provider.GetDifficultyVisuals(), nullptr) << "a difficulty without an entry";
    level.difficulty = Data::LevelDifficulty::Hard;
    ASSERT_NE(provider.GetDifficultyVisuals(), nullptr);
    EXPECT_EQ(provider.GetDifficultyVisuals()->BoosterHalfCircleColor(), engine::Color::green());
    EXPECT_EQ(provider.GetDifficultyVisuals()->PvHolderAreaColor(), engine::Color::red());
}

TEST(LevelVisualProviderTest, AThemeOrDifficultyListedTwiceIsRefused) {
    Index index;
    Manager manager;
    auto themes = TwoBands();
    // Even an exact copy of an entry counts as a duplicate. Adding a vector's own first element is
    // allowed by the standard, also when the vector has to grow.
    themes->themeVisuals.push_back(themes->themeVisuals.front());
    EXPECT_THROW(LevelVisualProvider(themes, index, manager), std::invalid_argument);
    // Starts from new settings, so the difficulty is the one thing listed twice and the second
    // throw cannot come from the themes.
    auto difficulties = TwoBands();
    difficulties->difficultyVisuals.push_back(difficulties->difficultyVisuals.front());
    EXPECT_THROW(LevelVisualProvider(difficulties, index, manager), std::invalid_argument);
}

TEST(LevelVisualProviderTest, ARunningLevelTakesItsBandsLookFromTheShippedSettings) {
    const struct {
        int levelIndex;
        LevelTheme theme;
    } cases[] = {{3, LevelTheme::Light}, {45, LevelTheme::Dark}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelIndex);
        // Each case launches a game of its own, so the second does not inherit the first one's
        // band.
        game_test::GameRun run;
        run.Launch(c.levelIndex);
        // The level manager does not exist right after the launch, hence the null check. The
        // visuals are read once the level has started.
        ASSERT_TRUE(run.RunUntil([] {
            auto* manager = game_test::RunningLevelManager();
            return manager != nullptr && manager->State() == LevelState::Started;
        }));
        const LevelVisualProvider* provider = game_test::RunningLevelManager()->VisualProvider();
        ASSERT_NE(provider, nullptr);
        ASSERT_NE(provider->GetThemeVisuals(), nullptr);
        EXPECT_EQ(provider->GetThemeVisuals()->theme, c.theme);
        // The band's background has to reach the camera, not just the provider.
        EXPECT_EQ(engine::Camera::main()->backgroundColor(), *provider->GetCurrentLevelBGSprite());
        // The difficulties of both levels need an entry in the shipped settings; removing one
        // fails here.
        EXPECT_NE(provider->GetDifficultyVisuals(), nullptr);
    }
}

}  // namespace
}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelVisuals
