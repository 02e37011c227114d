// The display contract between the bookstore plugin and the game's screens:
// the option choice of an item, the normal screen stepping back and coming
// back, a completed section, and camera focus.
#pragma once

#include <functional>

#include "commons/metagame/blueprint/CameraFocusType.h"
#include "commons/metagame/blueprint/ItemCustomizationMode.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::MetaGame::Blueprint {

class IItemSlotController;

class IBlueprintUiController {
public:
    virtual ~IBlueprintUiController() = default;
    virtual void PrepareCustomizationOptionsFor(IItemSlotController& controller,
                                                std::function<void(int)> onOptionChanged,
                                                ItemCustomizationMode mode) = 0;
    // True when the item has no options (the game places it at once).
    virtual void DisplayCustomizationOptions(bool willHaveNoOptions) = 0;
    virtual void CloseCustomizationOptions() = 0;
    virtual void SetupScene() = 0;
    virtual void HandlePostPluginExecution() = 0;
    virtual void EnableSceneUi() = 0;
    virtual void RegisterItemController(IItemSlotController& controller) = 0;
    virtual void RevertToNormalUi() = 0;
    virtual void SetUiDelegationTo(IBlueprintUiController* uiController) = 0;
    // `onDone` runs when the display is closed.
    virtual void DisplayStageCompletion(std::function<void()> onDone) = 0;
    virtual void ForceFocusAt(engine::Vector3 position, CameraFocusType type) = 0;
    virtual void ReleaseFocus() = 0;
    virtual void HideNormalUi() = 0;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
