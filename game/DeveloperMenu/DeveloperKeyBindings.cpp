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
    switch (key) {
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
