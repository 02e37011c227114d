// The edit-mode controller of the bookstore's slots: a collider that takes
// the tap, and a highlight object shown while the item can be picked.
#pragma once

#include "commons/metagame/blueprint/ItemSlotEditModeControllerBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Collider.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Turns the tap collider and the highlight on and off and passes clicks on. The base class calls
// the four switches in pairs, collider then highlight when edit mode starts and the reverse when
// it ends; a click runs the callback given to Setup. Either handle may be empty, in which case its
// part is skipped.
class ObjectActivatorEditModeController final : public ItemSlotEditModeControllerBase,
                                                public engine::IPointerClickHandler {
public:
    engine::Handle<engine::Collider> touchCollider;
    engine::Handle<engine::GameObject> objectToActivate;

    void StopPickMeAnimation() override {
        if (auto* highlight = objectToActivate.Get()) {
            highlight->SetActive(false);
        }
    }
    void ActivateEditCollider() override {
        if (auto* collider = touchCollider.Get()) {
            collider->SetEnabled(true);
        }
    }
    void StartPickMeAnimation() override {
        if (auto* highlight = objectToActivate.Get()) {
            highlight->SetActive(true);
        }
    }
    void DeactivateEditCollider() override {
        if (auto* collider = touchCollider.Get()) {
            collider->SetEnabled(false);
        }
    }
    void OnPointerClick(engine::PointerEventData&) override {
        // The callback is empty until Setup has run, and calling an empty std::function would
        // throw.
        if (onItemSelected) {
            onItemSelected();
        }
    }
};

}  // namespace korvel::Commons::MetaGame::Blueprint
