// The window's old developer keys are gone: the level screens and the developer menu hold
// their actions. A raised level index still moves the lives' first costly level.
#include "game/DeveloperMenu/DeveloperKeyBindings.h"

#include <gtest/gtest.h>

#include "game/CoreGameplay/CoreFeature.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Grid/CurrentGridState.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Init/StartupRecording.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::Init::testing {
namespace {

using DeveloperMenu::DeveloperKeyBindings;

// Brings the real start-up as far as a running level. The setup is a member, so it lasts as long
// as the fixture and not just for the call to Start.
class DeveloperKeysTest : public StartupFixture {
protected:
    // The scenes are registered before the boot scene is loaded by name. The 60 steps then carry
    // the game into its first level, which the test expects to find started.
    void Start() {
        setup_ = LoadSetup();
        GameScenes::Register(setup_);
        engine_->LoadFirstScene(GameScenes::BootScene);
        Step(60);
    }
    GameScenes::Setup setup_;
};

TEST_F(DeveloperKeysTest, ARaisedLevelMakesAFailureCostALifeAndTheOldKeysAreGone) {
    using CoreGameplay::Systems::LevelManagers::LevelState;
    Start();
    auto& lives = *GameSystems::Core()->PlayerLivesSystem;
    auto& manager = *GameSystems::Core()->LevelManager;
    const int full = lives.MaxLives();
    // Begins and ends with a started level, so it can be run twice in a row. An ASSERT inside it
    // leaves only the lambda, not the test.
    const auto failAndComeBack = [&] {
        ASSERT_EQ(manager.State(), LevelState::Started);
        std::vector<bool> results;
        // The handler writes to a local vector by reference. The scoped subscription ends with the
        // lambda, so no later result can reach a vector that is gone.
        auto heard = CoreGameplay::GameplayEvents::OnLevelResulted.SubscribeScoped(
            [&](const CoreGameplay::LevelParameters&,
                const CoreGameplay::LevelResultParameters& result) {
                results.push_back(result.success);
            });
        // Given up on the clock, then played again as the failure screen's restart does.
        manager.GetStageController().OnPlayerRejectTimeOffer();
        // Exactly one result is expected, and it must be a failure; a second event for the same
        // level would break the comparison.
        EXPECT_EQ(results, std::vector<bool>{false}) << "the level itself fails";
        EXPECT_EQ(manager.State(), LevelState::Failed);
        GameSystems::Flux()->RestartLevel();
        // The restart takes an unknown number of frames. The loop stops at the first frame with a
        // started level and gives up after 300, so a level that never returns fails the check
        // below and does not hang.
        for (int frame = 0; frame < 300 && manager.State() != LevelState::Started; ++frame) {
            Step(1);
        }
        EXPECT_EQ(manager.State(), LevelState::Started) << "the failed level comes back";
    };
    failAndComeBack();
    EXPECT_EQ(lives.CurrentLives(), full) << "level number 1 costs no life";
    // The first failure was on level number 1 and cost nothing. After this raise the same steps
    // must cost exactly one life, and the refill timer must be running.
    GameSystems::Flux()->RequestStandardLevelIndexIncrease();
    failAndComeBack();
    EXPECT_EQ(lives.CurrentLives(), full - 1);
    EXPECT_GT(lives.TimerRemainingSeconds(), 0.0f);

    // The booster, coin, failure, level and settings keys are gone.
    std::vector<int> bought;
    auto heard = CoreGameplay::GameplayEvents::OnBoosterPurchased.SubscribeScoped(
        [&](const CoreGameplay::Systems::Boosters::BoosterData& booster) {
            bought.push_back(static_cast<int>(booster.type));
        });
    auto& wallet = *GameSystems::Moneta()->MultipleCurrencySystem;
    // The coins are added before the balance is noted, so the comparison after the keys covers
    // only what the keys do.
    wallet.AddCurrency("coin", 500, true);
    const int coins = wallet.GetCurrencyBalance("coin");
    const int levelNumber = GameSystems::Flux()->StandardLevelNumber();
    // Each key goes straight to the handler, without the window. The checks that follow look for
    // any trace of the old actions: a purchase, a changed balance, another level or state, an open
    // settings panel.
    for (char key : {'1', '2', '3', '4', 'c', 'l', 'n', 's'}) {
        DeveloperKeyBindings::Handle(key);
    }
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(wallet.GetCurrencyBalance("coin"), coins);
    EXPECT_EQ(manager.State(), LevelState::Started);
    EXPECT_EQ(GameSystems::Flux()->StandardLevelNumber(), levelNumber);
    auto* ui = engine::Object::FindObjectOfType<UI::PlovetsUiInitializer>(true);
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->Sorbel()->IsActive(UI::UIElementNames::SettingsPanel));
}

}  // namespace
}  // namespace korvel::Plovets::Init::testing
