// The bookstore's home tab in the running game, headless, from the first scene and with real
// pointer events: leaving a level through the level screen's home button lands on the home
// screen with the next level's number, and its play button starts that level again; a game that
// starts in the bookstore on a hard level shows the ribbon; placing an item plays the
// build-progress animation, which a second placing restarts and closing the screen hides.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Object.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Screens/LevelScreen.h"
#include "game/UI/Screens/HomeScreen.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/UiClick.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Plovets::UI::Screens::HomeScreen;
namespace Names = korvel::Plovets::UI::UIElementNames;
using game_test::InTheBookstore;
using game_test::LevelStarted;
using game_test::Open;
using game_test::Part;
using game_test::RunningUiMain;
using game_test::Shown;
using game_test::TextOf;

// Level_080 (index 82) is hard.
constexpr int kHardLevel = 82;

class HomeScreenTest : public ::testing::Test {
protected:
    static HomeScreen& Home() { return *engine::Object::FindObjectOfType<HomeScreen>(); }
    void Click(engine::GameObject& part) { run.Click(part); }
    void Frames(int count) { run.Frames(count); }
    void Screenshot(const std::string& name) { EXPECT_TRUE(run.Screenshot(name)); }

    game_test::GameRun run;
};

TEST_F(HomeScreenTest, GoingHomeFromALevelShowsTheNextLevelAndPlayStartsIt) {
    run.Launch(3);
    ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));
    ASSERT_TRUE(run.RunUntil([] { return LevelStarted(); }));
    Frames(5);
    EXPECT_FALSE(Open(Names::HomeScreen)) << "no home screen over a level";

    Click(Part<korvel::Plovets::UI::Screens::LevelScreen>("ReturnHomeButton"));
    ASSERT_TRUE(run.RunUntil([] { return InTheBookstore(); }, 600));
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::HomeScreen); }, 60));
    Frames(30);
    EXPECT_EQ(TextOf(Home().levelText), "Level 4");
    EXPECT_FALSE(Shown(Home().difficultyRibbonImage.Get() != nullptr
                           ? &Home().difficultyRibbonImage.Get()->gameObject()
                           : nullptr))
        << "an easy level has no ribbon";

    Click(Part<HomeScreen>("PlayButton"));
    ASSERT_TRUE(run.RunUntil([] { return LevelStarted(); }, 600));
    Frames(5);
    EXPECT_EQ(game_test::RunningLevelManager()->Parameters().levelIndex, 3);
    EXPECT_FALSE(Open(Names::HomeScreen)) << "closed when the level starts";
    EXPECT_TRUE(Open(Names::LevelScreen));
}

TEST_F(HomeScreenTest, StartingInTheBookstoreOnAHardLevelShowsItsRibbonAndPlaysTheBuildProgress) {
    ASSERT_TRUE(run.LaunchInTheBookstore(
        kHardLevel, [] { return InTheBookstore() && Open(Names::HomeScreen); }));
    Frames(30);
    HomeScreen& home = Home();
    EXPECT_EQ(TextOf(home.levelText), "Level 83");
    EXPECT_EQ(TextOf(home.difficultyText), "HARD");
    ASSERT_NE(home.difficultyRibbonImage.Get(), nullptr);
    EXPECT_TRUE(Shown(&home.difficultyRibbonImage.Get()->gameObject()));
    EXPECT_EQ(home.difficultyRibbonImage.Get()->color(), home.hardLevelColor);
    Screenshot("home-screen");

    // Opening the tab again refills nothing.
    auto& view = *RunningUiMain().GetHomeView();
    view.Property()->StandardLevelNumber = 99;
    view.OpenPanel();
    EXPECT_EQ(view.Property()->StandardLevelNumber, 99);

    // An item placed: the animation shows, runs and hides after its delay.
    view.ObjectSelectionPanelClosed(true);
    EXPECT_TRUE(Shown(home.buildAnimationRoot.Get()));
    ASSERT_TRUE(run.RunUntil([&home] { return !home.BuildAnimationTimer().empty(); }, 120));
    const std::string firstTimer = home.BuildAnimationTimer();
    // Placed again before the hide: the earlier timer no longer hides the new animation.
    view.ObjectSelectionPanelClosed(true);
    EXPECT_TRUE(home.BuildAnimationTimer().empty()) << "the pending hide is cancelled";
    EXPECT_EQ(home.buildProgressAnimationRect.Get()->anchoredPosition(),
              home.BuildAnimationInitialPos());
    Frames(static_cast<int>(home.delayToHideAnimation * 60.0f) + 5);
    EXPECT_TRUE(Shown(home.buildAnimationRoot.Get())) << "still the second animation";
    ASSERT_TRUE(run.RunUntil([&home] { return !Shown(home.buildAnimationRoot.Get()); }, 240));

    // Closing while it shows hides it and drops its timer.
    view.ObjectSelectionPanelClosed(true);
    ASSERT_TRUE(run.RunUntil([&home] { return !home.BuildAnimationTimer().empty(); }, 120));
    view.ClosePanel();
    EXPECT_FALSE(Shown(home.buildAnimationRoot.Get()));
    EXPECT_TRUE(home.BuildAnimationTimer().empty());

    // A coming-soon section shows no progress.
    view.Property()->TaskProgress = 0.7f;
    view.NewSectionUnlocked("");
    EXPECT_EQ(view.Property()->TaskProgress, 0.0f);
}

}  // namespace
