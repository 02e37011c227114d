// The dimmed layer behind a medium-rectangle ad between stages; a click on it closes the ad.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "commons/sorbel/Elements/UiPanel.h"

namespace korvel::Plovets::UI::Views::Backdrops {

class MrecBackgroundPanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return true; }
    std::function<void()> OnClosed;
};

class MrecBackgroundPanel final
    : public korvel::Commons::Sorbel::UiPanel<MrecBackgroundPanelProperty> {
public:
    void OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type, int) override {
        if (type == korvel::Commons::Sorbel::InteractionType::Click && property && property->OnClosed)
            property->OnClosed();
    }
};

}  // namespace korvel::Plovets::UI::Views::Backdrops
