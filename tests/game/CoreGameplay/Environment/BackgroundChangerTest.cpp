// The level's start colours the backdrop by its band and the holder area by its difficulty and
// shows the staging area; its result hides it; a difficulty without colours leaves the holder.
#include "game/CoreGameplay/Environment/BackgroundChanger.h"

#include <gtest/gtest.h>

#include "engine/support/EngineFixture.h"
#include "game/CoreGameplay/GameplayEvents.h"

namespace korvel::Plovets::CoreGameplay::Environment {
namespace {

using namespace Systems::LevelManagers;
using namespace Systems::LevelManagers::LevelVisuals;

// Keeps the player at index 0 and ignores requests to move on, so the colour band cannot change
// during the test.
class FixedIndex final : public ILevelIndexProvider {
public:
    int LevelIndex() const override { return 0; }
    void RequestStandardLevelIndexIncrease() override {}
};

// Supplies the level datum from a public member. The test changes the difficulty there between two
// starts, without building another level.
class FixedLevel final : public ILevelManager {
public:
    const Data::LevelDatum* CurrentLevelDatum() const override { return &datum; }
    const Data::LevelTimeDatum* CurrentLevelTimeDatum() const override { return nullptr; }
    std::optional<std::string> TryGetTutorialID() const override { return std::nullopt; }
    void EndLevel(bool, float) override {}
    Data::LevelDatum datum;
};

class BackgroundChangerTest : public engine::testing::EngineFixture {};

TEST_F(BackgroundChangerTest, ColoursAtTheStartAndHidesTheStagingAtTheResult) {
    auto settings = std::make_shared<GameVisualParameters>();
    // The one band runs from 1 to 10, and index 0 has to fall inside it for the backdrop to turn
    // blue.
    settings->levelVisuals = {{LevelTheme::Light, engine::Color::blue(), 1, 10}};
    // Just Hard has colours. The first of them, red, is the one the holder takes.
    settings->difficultyVisuals = {
        {Data::LevelDifficulty::Hard, engine::Color::red(), engine::Color::green()}};
    FixedIndex index;
    FixedLevel level;
    LevelVisualProvider provider(settings, index, level);
    provider.UpdateLevelVisualIndex();

    auto& backdrop = engine::GameObject::Create("Backdrop").AddComponent<engine::SpriteRenderer>();
    auto& holder = engine::GameObject::Create("Holder").AddComponent<engine::SpriteRenderer>();
    engine::GameObject& staging = engine::GameObject::Create("Staging");
    // Hidden beforehand, so finding it active later proves that the level start showed it.
    staging.SetActive(false);
    engine::GameObject::Create("Changer").AddComponent<BackgroundChanger>().Setup(
        &provider, backdrop, staging, holder);
    // Lets the changer start before any event is raised.
    Step();

    level.datum.difficulty = Data::LevelDifficulty::Hard;
    GameplayEvents::TriggerLevelStarted({});
    EXPECT_EQ(backdrop.color(), engine::Color::blue());
    EXPECT_EQ(holder.color(), engine::Color::red());
    EXPECT_TRUE(staging.activeSelf());
    GameplayEvents::TriggerLevelResulted({}, {true, 0.0f});
    EXPECT_FALSE(staging.activeSelf());

    level.datum.difficulty = Data::LevelDifficulty::Easy;
    // Gray is neither of the configured colours. If the holder kept its red from the first start,
    // an unwanted repaint could go unnoticed.
    holder.SetColor(engine::Color::gray());
    GameplayEvents::TriggerLevelStarted({});
    EXPECT_EQ(holder.color(), engine::Color::gray()) << "no colours for this difficulty";
    EXPECT_TRUE(staging.activeSelf());
}

}  // namespace
}  // namespace korvel::Plovets::CoreGameplay::Environment
