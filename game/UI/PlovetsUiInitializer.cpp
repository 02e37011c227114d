// UI start-up steps and the root's tick.
#include "game/UI/PlovetsUiInitializer.h"

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Plovets::UI {

void PlovetsUiInitializer::Initialize() {
    sorbel_ = std::make_shared<korvel::Commons::Sorbel::Sorbel>();
    uiMain_ = std::make_shared<UiMain>();
}

void PlovetsUiInitializer::SetMenuSceneReady() {
    if (!uiMain_) {
        Initialize();
    }
    if (theme) {
        theme->ApplyFonts();
    }
    if (uiSettings) {
        // The views report their own failed opens; this says why they fail.
        auto built = sorbel_->Initialize(*uiSettings);
        if (!built.IsSuccess()) {
            korvel::Commons::Utility::Debug::DebugWrapper::LogError("[PlovetsUiInitializer] " +
                                                                    built.error().message());
        }
    }
    uiMain_->SetLocalization(localization);
    uiMain_->Initialize(*sorbel_);
}

void PlovetsUiInitializer::Update() {
    if (uiMain_) {
        uiMain_->Update();
    }
}

}  // namespace korvel::Plovets::UI
