// Following an item on screen and reporting the panel's buttons.
#include "game/Metagame/Blueprint/ItemUiPanel.h"

#include "engine/ui/UiFactory.h"

namespace korvel::Plovets::Metagame::Blueprint {

// Stores the slot, camera and callbacks, then places the panel once through Follow. Update repeats
// that only while tracking is on; attaching again replaces everything stored.
void ItemUiPanel::AttachTo(korvel::Commons::MetaGame::Blueprint::IItemSlotController& slot,
                           engine::Camera* camera, SlotCallback onChange, SlotCallback onPaint) {
    controller = &slot;
    cam = camera;
    changeCallback = std::move(onChange);
    paintCallback = std::move(onPaint);
    attachmentTarget = slot.UiAttachmentTarget();
    Follow();
}

void ItemUiPanel::Update() {
    if (isTrackingAttachedPanelAtEveryFrame)
        Follow();
}

void ItemUiPanel::Follow() {
    auto* camera = cam.Get();
    auto* target = attachmentTarget.Get();
    // With the camera or target gone, the panel stays where it was.
    if (camera == nullptr || target == nullptr)
        return;
    engine::Vector3 screen = camera->WorldToScreenPoint(target->position());
    // The projected point's z is depth, which a flat panel doesn't use.
    screen.z = 0.0f;
    engine::UiFactory::RectOf(gameObject()).SetPosition(screen);
}

void ItemUiPanel::OnChangeButtonPressed() {
    // Before the first AttachTo, or with an empty callback, a press does nothing.
    if (changeCallback && controller != nullptr)
        changeCallback(controller->Guid());
}

void ItemUiPanel::OnPaintButtonPressed() {
    if (paintCallback && controller != nullptr)
        paintCallback(controller->Guid());
}

}  // namespace korvel::Plovets::Metagame::Blueprint
