// The full-screen panel that takes every press while a purchase or a hand-over is in progress:
// dimmed or clear, with or without the spinning loading indicator. It takes its look when it
// opens; flags changed while it is open show at the next open.
#pragma once

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/GameObject.h"

namespace korvel::Plovets::UI::Views::Blockers {

class InputBlockerPanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }
    bool ShowLoadingIndicator = false;
    bool IsTransparent = true;
};

class InputBlockerPanel final : public korvel::Commons::Sorbel::UiPanel<InputBlockerPanelProperty> {
public:
    void OnOpened() override {
        const bool indicator = property && property->ShowLoadingIndicator;
        const bool background = property && !property->IsTransparent;
        if (loadingIndicator != nullptr)
            loadingIndicator->SetActive(indicator);
        if (backgroundImage != nullptr)
            backgroundImage->SetActive(background);
        UiPanel::OnOpened();
    }

    engine::GameObject* loadingIndicator = nullptr;
    engine::GameObject* backgroundImage = nullptr;
};

}  // namespace korvel::Plovets::UI::Views::Blockers
