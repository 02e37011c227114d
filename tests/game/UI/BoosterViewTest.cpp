// The booster bar's opening countdown: the bar is filled for a level 0.3 s after its start, a
// second start within that time replaces the first (the first countdown no longer counts),
// and a level that ends before then never fills or opens it.
#include "game/UI/Views/BoosterView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commons/sorbel/Core/Sorbel.h"
#include "tests/game/support/ManualTimers.h"

namespace korvel::Plovets::UI::Views {
namespace {

using game_test::ManualTimers;

CoreGameplay::LevelParameters Level(int index) {
    CoreGameplay::LevelParameters level;
    level.levelIndex = index;
    return level;
}

class BoosterViewTest : public ::testing::Test {
protected:
    BoosterViewTest() : view(root, nullptr, Services()) {}
    BoosterView::Services Services() {
        BoosterView::Services services;
        services.timers = timers;
        return services;
    }
    int FilledFor() const { return view.Property()->LevelParameters.levelIndex; }

    korvel::Commons::Sorbel::Sorbel root;
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    BoosterView view;
};

TEST_F(BoosterViewTest, TheBarIsFilledForTheLevelAFixedDelayAfterItsStart) {
    view.LevelStarted(Level(3));
    ASSERT_EQ(timers->pending.size(), 1u);
    EXPECT_FLOAT_EQ(timers->durations.at("t1"), BoosterView::OpeningDelaySeconds);
    EXPECT_FLOAT_EQ(BoosterView::OpeningDelaySeconds, 0.3f);
    view.LevelStarted(Level(7));
    EXPECT_EQ(FilledFor(), 3) << "only the first start of the run fills the bar at once";
    EXPECT_EQ(timers->pending.count("t1"), 0u) << "the first countdown was dropped";
    timers->End("t2");
    EXPECT_EQ(FilledFor(), 7);
}

TEST_F(BoosterViewTest, ALevelEndingBeforeTheDelayNeverFillsTheBar) {
    view.LevelStarted(Level(3));
    timers->End("t1");
    view.LevelStarted(Level(9));
    view.LevelEnded();
    EXPECT_TRUE(timers->pending.empty()) << "the pending opening is cancelled";
    EXPECT_EQ(FilledFor(), 3);
}

}  // namespace
}  // namespace korvel::Plovets::UI::Views
