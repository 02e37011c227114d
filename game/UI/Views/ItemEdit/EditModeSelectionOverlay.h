// The strip shown while the edit mode waits for the player to tap a placed item; its close
// button ends the edit mode.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "commons/sorbel/Elements/UiPanel.h"

namespace korvel::Plovets::UI::Views::ItemEdit {

class EditModeSelectionOverlayProperties final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }
    std::function<void()> OnCloseCommand;
};

class EditModeSelectionOverlay final
    : public korvel::Commons::Sorbel::UiPanel<EditModeSelectionOverlayProperties> {
public:
    void CloseCommand() {
        if (property && property->OnCloseCommand)
            property->OnCloseCommand();
    }
};

}  // namespace korvel::Plovets::UI::Views::ItemEdit
