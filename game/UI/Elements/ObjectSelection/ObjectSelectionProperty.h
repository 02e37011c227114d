// The object selection panel's view model, filled by the meta view for each
// opening: the options in display order, the commands of its buttons and
// tiles, the edit mode's current option and the end of an unlock purchase.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "commons/metagame/blueprint/UnlockData.h"
#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"
#include "game/UI/Elements/ObjectSelection/ObjectSelectionMode.h"
#include "game/UI/Elements/ObjectSelection/ObjectSelectionOption.h"

namespace korvel::Plovets::UI::Elements::ObjectSelection {

class ObjectSelectionProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    using UnlockData = korvel::Commons::MetaGame::Blueprint::UnlockData;

    // The bookstore stays in view around the panel.
    bool UsesOverlay() const override { return false; }

    std::vector<ObjectSelectionOption> customizationOptions;
    // (option index, whether the change plays its effect)
    std::function<void(int, bool)> OnCustomizationOptionChanged;
    std::function<void()> OnPlaceObjectCommand;
    std::function<void()> OnEditObjectCommand;
    std::function<void(const UnlockData&)> OnPurchaseCommand;
    std::function<bool()> CheckSkipItOwnership;
    std::function<void()> OnClose;
    // The haptic and sound of a tile press.
    std::function<void()> ButtonFeedback;
    // Edit mode: the name of the option the item wears.
    std::string defaultSelection;
    bool WillDisplayExit = false;
    ObjectSelectionMode Mode = ObjectSelectionMode::Create;

    engine::Event<bool> OnPurchaseCompleted;
    void TriggerPurchaseCompleted(bool success) {
        if (OnPurchaseCompleted.ListenerCount() > 0)
            OnPurchaseCompleted.Raise(success);
    }
};

}  // namespace korvel::Plovets::UI::Elements::ObjectSelection
