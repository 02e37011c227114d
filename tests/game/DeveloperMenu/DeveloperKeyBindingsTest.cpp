// The window's developer keys reach the level index of a started game: the level number key
// moves the lives' first costly level; the booster keys are gone.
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

namespace korvel::Plovets::Init::testing {
namespace {

using DeveloperMenu::DeveloperKeyBindings;

class DeveloperKeysTest : public StartupFixture {
protected:
    void Start() {
        setup_ = LoadSetup();
        GameScenes::Register(setup_);
        engine_->LoadFirstScene(GameScenes::BootScene);
        Step(60);
    }
    GameScenes::Setup setup_;
};

TEST_F(DeveloperKeysTest, TheLevelKeyMakesAFailureCostALifeAndTheBoosterKeysAreGone) {
    using CoreGameplay::Systems::LevelManagers::LevelState;
    Start();
    auto& lives = *GameSystems::Core()->PlayerLivesSystem;
    auto& manager = *GameSystems::Core()->LevelManager;
    const int full = lives.MaxLives();
    const auto failAndComeBack = [&] {
        ASSERT_EQ(manager.State(), LevelState::Started);
        std::vector<bool> results;
        auto heard = CoreGameplay::GameplayEvents::OnLevelResulted.SubscribeScoped(
            [&](const CoreGameplay::LevelParameters&,
                const CoreGameplay::LevelResultParameters& result) {
                results.push_back(result.success);
            });
        // Given up on the clock, then played again as the failure screen's restart does.
        manager.GetStageController().OnPlayerRejectTimeOffer();
        EXPECT_EQ(results, std::vector<bool>{false}) << "the level itself fails";
        EXPECT_EQ(manager.State(), LevelState::Failed);
        GameSystems::Flux()->RestartLevel();
        for (int frame = 0; frame < 300 && manager.State() != LevelState::Started; ++frame) {
            Step(1);
        }
        EXPECT_EQ(manager.State(), LevelState::Started) << "the failed level comes back";
    };
    failAndComeBack();
    EXPECT_EQ(lives.CurrentLives(), full) << "level number 1 costs no life";
    DeveloperKeyBindings::Handle('n');
    failAndComeBack();
    EXPECT_EQ(lives.CurrentLives(), full - 1);
    EXPECT_GT(lives.TimerRemainingSeconds(), 0.0f);

    // The booster keys are gone: the level's booster bar sells them.
    std::vector<int> bought;
    auto heard = CoreGameplay::GameplayEvents::OnBoosterPurchased.SubscribeScoped(
        [&](const CoreGameplay::Systems::Boosters::BoosterData& booster) {
            bought.push_back(static_cast<int>(booster.type));
        });
    auto& wallet = *GameSystems::Moneta()->MultipleCurrencySystem;
    wallet.AddCurrency("coin", 500, true);
    const int coins = wallet.GetCurrencyBalance("coin");
    for (char key : {'1', '2', '3', '4'}) {
        DeveloperKeyBindings::Handle(key);
    }
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(wallet.GetCurrencyBalance("coin"), coins);
}

}  // namespace
}  // namespace korvel::Plovets::Init::testing
