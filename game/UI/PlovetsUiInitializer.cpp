// UI start-up steps and the root's tick.
#include "game/UI/PlovetsUiInitializer.h"

#include "engine/core/Time.h"

namespace korvel::Plovets::UI {

void PlovetsUiInitializer::SetMenuSceneReady() {
    if (!uiMain_) {
        uiMain_ = std::make_shared<UiMain>();
    }
    uiMain_->Initialize();
    ready_ = true;
}

void PlovetsUiInitializer::Update() {
    if (ready_) {
        uiMain_->Tick(engine::Time::deltaTime());
    }
}

}  // namespace korvel::Plovets::UI
