// Reward icons in the running game, headless: a piggy-bank coin payout bursts coin badges in
// the middle of the screen, they fly up to the top-left counter and every one is back in the
// game's "coin" pool at the end; a level start ends a burst in flight; the bursts' timings
// and the paper behind the screens come from the theme file. A frame with icons in flight is
// kept as a screenshot to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "game/UI/Feedback/PoolableUIDisplayPanel.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/SettingsPatch.h"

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

TEST_F(RewardFeedbackGameTest, TheBurstTimingsAndThePaperAreTheThemes) {
    game_test::PatchSettings(run.settings.Path() / "UiTheme.json", [](nlohmann::json& theme) {
        theme["Palette"]["Paper"] = "#102030FF";
        theme["RewardBursts"] = {{"InitialDelayForSpawn", 0.5},
                                 {"MinDelayBeforeMovement", 0.125},
                                 {"MaxDelayBeforeMovement", 0.75},
                                 {"IconsToMove", 7},
                                 {"MinMoveDuration", 1.25},
                                 {"MaxMoveDuration", 1.5},
                                 {"MinDelayForNextMovement", 0.25},
                                 {"MaxDelayForNextMovement", 0.375},
                                 {"BundleDelayBetweenRewardAnimations", 2.5}};
    });
    run.Launch(3);
    // The main scene's camera clears to the paper until a level brings its own background.
    ASSERT_TRUE(run.RunUntil([] { return engine::Camera::main() != nullptr; }, 60));
    EXPECT_EQ(engine::Camera::main()->backgroundColor(),
              engine::Color(0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1.0f));
    ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));
    auto* feedback = Ui().GetFeedbackController();
    ASSERT_NE(feedback, nullptr);
    feedback->OnRewardReceived(RewardSource::PiggyBank, "coin", 8);
    Frames(2);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->bundleDelayBetweenRewardAnimations, 2.5f);
    ASSERT_FALSE(Panel()->spawnerSettings.empty());
    for (const auto& kind : Panel()->spawnerSettings) {
        EXPECT_EQ(kind->InitialDelayForSpawn(), 0.5f) << kind->PoolableId();
        EXPECT_EQ(kind->MinDelayBeforeMovement(), 0.125f);
        EXPECT_EQ(kind->MaxDelayBeforeMovement(), 0.75f);
        EXPECT_EQ(kind->CoinAmountToMove(), 7);
        EXPECT_EQ(kind->MinMoveDuration(), 1.25f);
        EXPECT_EQ(kind->MaxMoveDuration(), 1.5f);
        EXPECT_EQ(kind->MinDelayForNextCurrencyMovement(), 0.25f);
        EXPECT_EQ(kind->MaxDelayForNextCurrencyMovement(), 0.375f);
    }
}

}  // namespace
