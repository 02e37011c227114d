// The developer keys' actions.
#include "game/DeveloperMenu/DeveloperKeyBindings.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UiMain.h"

namespace korvel::Plovets::DeveloperMenu {

using CoreGameplay::Systems::Boosters::BoosterType;
using Init::GameSystems;

void DeveloperKeyBindings::Update() {
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) {
        return;
    }
    for (char key : engine->frameInput().keys) {
        Handle(key);
    }
}

void DeveloperKeyBindings::Handle(char key) {
    auto* core = GameSystems::Core();
    auto* flow = GameSystems::Flux();
    auto* moneta = GameSystems::Moneta();
    if (core == nullptr || flow == nullptr || moneta == nullptr || !core->PlayerLivesSystem ||
        !core->PlayerLivesSystem->IsInitialized()) {
        return;
    }
    auto& lives = *core->PlayerLivesSystem;
    auto livesText = [&lives] {
        return std::to_string(lives.CurrentLives()) + "/" + std::to_string(lives.MaxLives()) +
               ", next life in " + std::to_string(static_cast<int>(lives.TimerRemainingSeconds())) +
               " s";
    };
    switch (key) {
        case 'l': {
            // Failed as a run-out clock fails it: the level ends, costs its life and comes back.
            auto* manager = core->LevelManager.get();
            if (manager == nullptr ||
                manager->State() != CoreGameplay::Systems::LevelManagers::LevelState::Started) {
                engine::Debug::Log("[Developer] no level is being played");
                return;
            }
            manager->GetStageController().EndLevel(false, 0.0f);
            engine::Debug::Log("[Developer] level failed: lives " + livesText());
            return;
        }
        case 'c':
            // Through the developer system, which refuses grants in a release build.
            if (auto* infra = GameSystems::Infra(); moneta->MultipleCurrencySystem && infra &&
                                                    infra->DeveloperSystem &&
                                                    infra->DeveloperSystem->GrantCurrency(
                                                        *moneta->MultipleCurrencySystem, "coin",
                                                        CoinGrant)) {
                engine::Debug::Log(
                    "[Developer] coins " +
                    std::to_string(moneta->MultipleCurrencySystem->GetCurrencyBalance("coin")));
            }
            return;
        case '1':
        case '2':
        case '3':
        case '4': {
            const auto type = static_cast<BoosterType>(key - '0');
            const auto* booster = core->BoosterSystem ? core->BoosterSystem->Find(type) : nullptr;
            if (booster == nullptr) {
                engine::Debug::Log("[Developer] booster " + std::string(1, key) +
                                   " is not on sale");
                return;
            }
            const bool sold = core->BoosterSystem->TryToPurchaseBooster(*booster, false);
            engine::Debug::Log("[Developer] " + booster->boosterName +
                               (sold ? " bought" : " refused: too few tokens and coins"));
            return;
        }
        case 's':
            // Until the navigation bar exists, the settings tab opens from here.
            if (auto* ui = engine::Object::FindObjectOfType<UI::PlovetsUiInitializer>(true);
                ui != nullptr && ui->GetUiMain() != nullptr && ui->GetUiMain()->GetSettingsView()) {
                ui->GetUiMain()->GetSettingsView()->OpenPanel();
            }
            return;
        default:
            return;
    }
}

}  // namespace korvel::Plovets::DeveloperMenu
