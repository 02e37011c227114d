// Installation of the UI root in the game flow.
#include "game/UI/UiMain.h"

#include "game/Gameflow/GameflowFeature.h"
#include "game/Init/GameSystems.h"

namespace korvel::Plovets::UI {

void UiMain::Initialize() {
    if (auto* flux = Init::GameSystems::Flux()) {
        flux->SetView(shared_from_this(), nullptr, nullptr);
    }
}

}  // namespace korvel::Plovets::UI
