// The window's developer keys reach the lives and the boosters of a started game.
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

TEST_F(DeveloperKeysTest, KeysFailTheLevelLoseALifeFromLevelTwoAndBuyBoostersWithCoins) {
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
        DeveloperKeyBindings::Handle('l');
        EXPECT_EQ(results, std::vector<bool>{false}) << "the level itself fails";
        EXPECT_EQ(manager.State(), LevelState::Failed);
        for (int frame = 0; frame < 300 && manager.State() != LevelState::Started; ++frame) {
            Step(1);
        }
        EXPECT_EQ(manager.State(), LevelState::Started) << "the failed level comes back";
    };
    failAndComeBack();
    EXPECT_EQ(lives.CurrentLives(), full) << "level number 1 costs no life";
    GameSystems::Flux()->RequestStandardLevelIndexIncrease();
    failAndComeBack();
    EXPECT_EQ(lives.CurrentLives(), full - 1);
    EXPECT_GT(lives.TimerRemainingSeconds(), 0.0f);

    std::vector<int> bought;
    auto heard = CoreGameplay::GameplayEvents::OnBoosterPurchased.SubscribeScoped(
        [&](const CoreGameplay::Systems::Boosters::BoosterData& booster) {
            bought.push_back(static_cast<int>(booster.type));
        });
    auto& wallet = *GameSystems::Moneta()->MultipleCurrencySystem;
    DeveloperKeyBindings::Handle('2');
    EXPECT_TRUE(bought.empty()) << "no tokens and no coins";
    DeveloperKeyBindings::Handle('c');
    auto& grid = GameSystems::Core()->LevelManager->GetStageController().Grid();
    ASSERT_NE(grid.State(), nullptr) << "the first level is being played";
    const auto staged = grid.RemainingPlovetsOnBlockArea().size();
    ASSERT_GT(staged, 0u);
    const int coins = wallet.GetCurrencyBalance("coin");
    for (char key : {'1', '2', '3', '4'}) {
        DeveloperKeyBindings::Handle(key);
    }
    EXPECT_EQ(bought, (std::vector<int>{1, 2, 3, 4}));
    // The block placer put one staged piece onto the grid.
    EXPECT_EQ(grid.RemainingPlovetsOnBlockArea().size(), staged - 1);
    int spent = 0;
    for (const auto& booster : GameSystems::Core()->BoosterSystem->Boosters()) {
        spent += booster->Cost();
    }
    // A level the block placer finishes pays its coins on top.
    int paid = 0;
    for (const auto& line : GameSystems::Moneta()->CurrencyTrackerSystem->CollectedCurrencies()) {
        paid += line.currencyId == "coin" ? line.amount : 0;
    }
    EXPECT_EQ(wallet.GetCurrencyBalance("coin"), std::max(0, coins - spent) + paid);
}

}  // namespace
}  // namespace korvel::Plovets::Init::testing
