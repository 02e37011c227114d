// The bookstore plugin's own panel over an item: a change and a paint button
// that follow the item's attachment point on screen. The game's screens do
// not create it; the plugin's UI layer keeps a list of them.
#pragma once

#include <functional>
#include <string>

#include "commons/metagame/blueprint/IItemSlotController.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace korvel::Plovets::Metagame::Blueprint {

class ItemUiPanel final : public engine::Component {
public:
    using SlotCallback = std::function<void(const std::string& slotGuid)>;

    // Authored.
    engine::Handle<engine::GameObject> changeButton;
    engine::Handle<engine::GameObject> paintButton;
    bool isTrackingAttachedPanelAtEveryFrame = false;

    // Places the panel at the slot's attachment point as the camera sees it.
    void AttachTo(korvel::Commons::MetaGame::Blueprint::IItemSlotController& slot,
                  engine::Camera* camera, SlotCallback changeCallback, SlotCallback paintCallback);
    void Update() override;
    void OnChangeButtonPressed();
    void OnPaintButtonPressed();
    void SetVisibility(bool visible) { gameObject().SetActive(visible); }
    void SetParent(engine::Transform& root) { transform().SetParent(&root, false); }
    void OnItemStatusChanged() {}

private:
    void Follow();

    // The slot is a scene object whose scene outlives the panel's use of it.
    korvel::Commons::MetaGame::Blueprint::IItemSlotController* controller = nullptr;
    engine::Handle<engine::Transform> attachmentTarget;
    engine::Handle<engine::Camera> cam;
    SlotCallback changeCallback;
    SlotCallback paintCallback;
};

}  // namespace korvel::Plovets::Metagame::Blueprint
