// Reward icons in the running game, headless: a piggy-bank coin payout bursts coin badges in
// the middle of the screen, they fly up to the top-left counter and every one is back in the
// game's "coin" pool at the end; a level start ends a burst in flight. A frame with icons in
// flight is kept as a screenshot to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Object.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "game/UI/Feedback/PoolableUIDisplayPanel.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameRun.h"

namespace {

using korvel::Plovets::UI::Feedback::PoolableUIDisplayPanel;
using korvel::Plovets::UI::Feedback::RewardSource;

class RewardFeedbackGameTest : public ::testing::Test {
protected:
    void Launch() {
        run.Launch(3);
        ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));
    }
    korvel::Plovets::UI::UiMain& Ui() {
        auto* ui = engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true);
        return *ui->GetUiMain();
    }
    PoolableUIDisplayPanel* Panel() { return engine::Object::FindObjectOfType<PoolableUIDisplayPanel>(); }
    std::string CoinPool() {
        return korvel::Plovets::Init::GameSystems::Infra()->PoolSystem->Pool("coin").State();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            run.engine->Step();
    }

    game_test::GameRun run;
    engine::HeadlessPlatform& platform = run.platform;
};

TEST_F(RewardFeedbackGameTest, CoinsBurstInTheMiddleAndFlyToTheTopCounterAndGoBackToTheirPool) {
    Launch();
    auto* feedback = Ui().GetFeedbackController();
    ASSERT_NE(feedback, nullptr);
    feedback->OnRewardReceived(RewardSource::PiggyBank, "coin", 40);
    ASSERT_EQ(feedback->Spawners().size(), 1u);
    auto burst = feedback->Spawners().front();
    const float screenHeight = static_cast<float>(platform.ScreenHeight());

    // Frame by frame until some icons are well on their way up.
    bool inFlight = false;
    for (int frame = 0; frame < 600 && !inFlight; ++frame) {
        Frames(1);
        int high = 0;
        for (const auto& icon : burst->ActivePooledObjects())
            high += icon && icon->transform().position().y > screenHeight * 0.68f ? 1 : 0;
        inFlight = high >= 3 && burst->ActivePooledObjects().size() >= 20;
    }
    ASSERT_TRUE(inFlight);
    EXPECT_TRUE(platform.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "plovets-reward-icons.png").string()));

    for (int frame = 0; frame < 1200 && !Panel()->ActiveSpawners().empty(); ++frame)
        Frames(1);
    EXPECT_TRUE(Panel()->ActiveSpawners().empty());
    EXPECT_NE(CoinPool().find("InUse:0 "), std::string::npos) << CoinPool();
    EXPECT_EQ(burst->SpawnAmount(), 40);
}

}  // namespace
