// What the level screen shows from one level to the next in the running game, with the shipped
// settings and levels won by real drags: the praise of a level's last word never pops up in the
// next level, every reward lands on its own counter of the top bar, and the reward flights still
// out when a new level starts are put away with their panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/LevelHud/WordConstructedFeedbackUI.h"
#include "game/UI/Elements/TopIndicators/TopIndicatorsPanel.h"
#include "game/UI/Feedback/PoolableUIDisplayPanel.h"
#include "game/UI/Feedback/PoolableUISpawnerSettings.h"
#include "game/UI/Screens/LevelScreen.h"
#include "game/UI/UIElementNames.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/LevelFlow.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Plovets::UI::Elements::WordConstructedFeedbackUI;
using korvel::Plovets::UI::Elements::TopIndicators::TopIndicatorsPanel;
using korvel::Plovets::UI::Screens::LevelScreen;
namespace Names = korvel::Plovets::UI::UIElementNames;
using game_test::Shown;

// A level whose last word is praised as the level is won (its praise still under way when the
// level screen gives way to the success screen).
constexpr int kLevelEndingInPraise = 2;

class LevelFeedbackGameTest : public ::testing::Test, protected game_test::GameRun {
protected:
    LevelFeedbackGameTest() {
        EnableTutorials();
        OpenTheBookstoreAsShipped();
    }
    void LaunchLevel(int levelIndex) {
        Launch(levelIndex);
        ASSERT_TRUE(RunUntil([] { return game_test::LaunchScreenClosed(); }));
        ASSERT_TRUE(RunUntil([] { return game_test::LevelStarted() && Screen() != nullptr; }));
        game_test::PassTheBoosterIntroduction(*this, 60);
    }
    static LevelScreen* Screen() { return game_test::ShownView<LevelScreen>(); }
    static WordConstructedFeedbackUI& Praise() {
        return *engine::Object::FindObjectOfType<LevelScreen>(true)
                    ->wordConstructedFeedbackUI.Get();
    }
    static float BubbleScale() { return Praise().feedbackRoot.Get()->transform().localScale().x; }
    static TopIndicatorsPanel* TopBar() {
        return engine::Object::FindObjectOfType<TopIndicatorsPanel>(true);
    }
};

TEST_F(LevelFeedbackGameTest, TheLastWordsPraiseOfAWonLevelDoesNotShowInTheNext) {
    LaunchLevel(kLevelEndingInPraise);
    std::string stateAtTheEnd;
    {
        game_test::LevelHand hand(*engine, platform);
        ASSERT_EQ(hand.PlayToResult([this](auto done) { return RunUntil(done); }),
                  std::optional<bool>(true));
    }
    ASSERT_TRUE(RunUntil([] { return Screen() == nullptr; }, 600));
    stateAtTheEnd = Praise().newWordFeedbackAnimator.Get()->currentState();
    ASSERT_EQ(stateAtTheEnd, "Praise")
        << "the fixture: the last word's praise is under way as the level ends";

    ASSERT_TRUE(game_test::PlayTheNextLevel(*this));
    ASSERT_TRUE(RunUntil([] { return game_test::LevelStarted() && Screen() != nullptr; }));
    for (int frame = 0; frame < 90; ++frame) {
        ASSERT_EQ(BubbleScale(), 0.0f) << "frame " << frame;
        ASSERT_EQ(Praise().newWordFeedbackAnimator.Get()->currentState(),
                  WordConstructedFeedbackUI::HiddenState)
            << "frame " << frame;
        engine->Step();
    }
}

TEST_F(LevelFeedbackGameTest, EachRewardLandsOnItsOwnCounterAndTheNextLevelPutsTheFlightsAway) {
    using korvel::Plovets::UI::Feedback::PoolableUIDisplayPanel;
    using korvel::Plovets::UI::Feedback::PoolableUIType;
    LaunchLevel(kLevelEndingInPraise);
    ASSERT_TRUE(game_test::WinTheLevel(*this));
    // The success screen flies the level's rewards to the open bar.
    ASSERT_TRUE(RunUntil(
        [] {
            return game_test::Open(Names::TopIndicatorsPanel) &&
                   game_test::Open(Names::PoolableUIDisplayPanel);
        },
        900));
    Frames(10);
    auto* flights = engine::Object::FindObjectOfType<PoolableUIDisplayPanel>(true);
    ASSERT_NE(flights, nullptr);
    auto& bar = *TopBar();
    const struct {
        PoolableUIType type;
        const engine::Transform* counter;
    } rewards[] = {
        {PoolableUIType::Coin, bar.topCoinIndicator->currencyIcon.Get()},
        {PoolableUIType::Hammer, bar.hammerIndicator->currencyIcon.Get()},
        {PoolableUIType::GoldenHammer, bar.hammerIndicator->currencyIcon.Get()},
        {PoolableUIType::RVSkip, bar.rvIndicator->currencyIcon.Get()},
        {PoolableUIType::Heart, bar.lifeIndicatorUI->hearts.front().Get()},
        {PoolableUIType::InfiniteLife, bar.lifeIndicatorUI->hearts.front().Get()},
    };
    for (const auto& reward : rewards) {
        SCOPED_TRACE(static_cast<int>(reward.type));
        ASSERT_NE(reward.counter, nullptr);
        const engine::Transform* landing = nullptr;
        for (const auto& settings : flights->spawnerSettings) {
            if (settings && settings->type == reward.type && !settings->pathContainers.empty())
                landing = settings->pathContainers.back().path.back().Get();
        }
        ASSERT_NE(landing, nullptr);
        // The icon's middle: its rect is anchored by its left edge.
        const auto icon =
            engine::UiFactory::RectOf(reward.counter->gameObject()).GetWorldCorners();
        const engine::Vector3 middle = (icon[0] + icon[2]) * 0.5f;
        const engine::Vector3 miss = landing->position() - middle;
        EXPECT_LT(std::hypot(miss.x, miss.y), 4.0f)
            << "lands " << miss.x << ", " << miss.y << " off its counter's icon";
    }

    // Whatever still flies is put away, with its panel, when the next level starts.
    ASSERT_TRUE(game_test::PlayTheNextLevel(*this));
    ASSERT_TRUE(RunUntil([] { return game_test::LevelStarted(); }));
    Frames(2);
    EXPECT_FALSE(game_test::Open(Names::PoolableUIDisplayPanel));
}

}  // namespace
