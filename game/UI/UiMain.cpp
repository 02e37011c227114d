// Installation of the UI root in the game flow.
#include "game/UI/UiMain.h"

#include "engine/tween/Tweens.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Init/GameSystems.h"

namespace korvel::Plovets::UI {

void UiMain::Initialize() {
    if (auto* flux = Init::GameSystems::Flux()) {
        flux->SetView(shared_from_this(), nullptr, nullptr);
    }
    if (auto* core = Init::GameSystems::Core(); core != nullptr && core->LevelManager) {
        core->LevelManager->SetExtraTimeOfferView(this);
    }
}

void UiMain::OnLevelResulted(const CoreGameplay::LevelParameters&,
                             const CoreGameplay::LevelResultParameters&) {
    nextLevel_ = engine::Tweens::DelayedCall(ResultPause, [self = weak_from_this()] {
        if (self.lock() == nullptr)
            return;
        if (auto* flux = Init::GameSystems::Flux())
            flux->NextLevelCommand();
    });
}

void UiMain::TimeEnded() {
    if (timeController_ != nullptr)
        timeController_->RejectExtraTimeOffer();
}

}  // namespace korvel::Plovets::UI
