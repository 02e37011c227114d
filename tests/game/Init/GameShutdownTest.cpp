// A whole game shut down frees what it built. The systems that point back at one another (the
// analytics tracker and the recorder it reads, the level manager and the game flow that
// provides its level index, the UI root and the game flow that tells it of levels) hold the
// way back weakly, so no cycle of strong holds keeps the feature graph alive after the run.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "game/CoreGameplay/CoreFeature.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "tests/game/support/GameRun.h"

namespace korvel::Plovets::Init {
namespace {

TEST(GameShutdownTest, AGameShutDownFreesItsFeatureGraph) {
    game_test::GameRun game;
    game.Launch();
    ASSERT_TRUE(game.RunUntil([] {
        auto* manager = game_test::RunningLevelManager();
        return manager != nullptr &&
               manager->State() == CoreGameplay::Systems::LevelManagers::LevelState::Started &&
               game_test::LaunchScreenClosed();
    }));
    auto& flux = *GameSystems::Flux();
    auto& infra = *GameSystems::Infra();
    auto& core = *GameSystems::Core();
    auto& moneta = *GameSystems::Moneta();
    auto* ui = engine::Object::FindObjectOfType<UI::PlovetsUiInitializer>(true);
    ASSERT_NE(ui, nullptr);
    const std::pair<const char*, std::weak_ptr<const void>> held[] = {
        {"game flow", flux.weak_from_this()},
        {"effect bus", flux.Fx()},
        {"tutorial engine", flux.Ftue()},
        {"analytics tracker", infra.PlovetsAnalytics},
        {"gameplay recorder", infra.GameplayRecorder},
        {"analytics providers", infra.AnalyticsSystem},
        {"level manager", core.LevelManager},
        {"lives", core.PlayerLivesSystem},
        {"wallet", moneta.MultipleCurrencySystem},
        {"UI root", ui->GetUiMain()},
    };
    game.Quit();
    for (const auto& [name, weak] : held) {
        EXPECT_TRUE(weak.expired()) << "the " << name << " outlived the game";
    }
}

}  // namespace
}  // namespace korvel::Plovets::Init
