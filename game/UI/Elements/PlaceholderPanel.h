// The element of a screen whose view is not built yet: a themed surface
// with the screen's title (a full screen, a band or a popup card, as its
// template says). It keeps any panel property, so a popup of an
// overlay-using property raises its layer's overlay; a press on the overlay
// (for the topmost popup) or on its close button closes it.
#pragma once

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::UI::Elements {

class PlaceholderPanel final
    : public korvel::Commons::Sorbel::UiPanel<korvel::Commons::Sorbel::IPanelProperty> {
public:
    // Closes this instance through the framework.
    void OnCloseCommand();
    void OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type, int priority) override;
    // Raised once per close command that reached the framework.
    engine::Event<> closeRequested;
};

}  // namespace korvel::Plovets::UI::Elements
