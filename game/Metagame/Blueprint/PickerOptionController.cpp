// An option button's link and press.
#include "game/Metagame/Blueprint/PickerOptionController.h"

namespace korvel::Plovets::Metagame::Blueprint {

// Fills one option button and passes its press on. Link stores the callback and index that
// OnPressed later uses, so a press before Link or after Release does nothing.
void PickerOptionController::Link(engine::SpriteRef sprite, std::function<void(int)> optionSelected,
                                  int index, bool isSelected) {
    // A pooled button may still show the mark of its last use.
    UpdateSelectionStatus(false);
    selectionCallback = std::move(optionSelected);
    slotIndex = index;
    if (auto* image = mainImage.Get())
        image->SetSprite(std::move(sprite));
    if (isSelected)
        UpdateSelectionStatus(true);
}

void PickerOptionController::OnPressed() {
    if (selectionCallback)
        selectionCallback(slotIndex);
}

void PickerOptionController::UpdateSelectionStatus(bool isSelected) {
    if (auto* indicator = selectionIndicator.Get())
        indicator->SetActive(isSelected);
}

}  // namespace korvel::Plovets::Metagame::Blueprint
