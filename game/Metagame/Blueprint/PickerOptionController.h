// One option button of the plugin's own option picker: its picture, a
// selection mark and the index it reports when pressed.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace korvel::Plovets::Metagame::Blueprint {

class PickerOptionController final : public engine::Component {
public:
    // Authored.
    engine::Handle<engine::Image> mainImage;
    engine::Handle<engine::GameObject> disabledRoot;
    engine::Handle<engine::GameObject> selectionIndicator;
    engine::Handle<engine::Button> mainButton;

    void Link(engine::SpriteRef sprite, std::function<void(int)> optionSelected, int index,
              bool isSelected);
    // The button's press.
    void OnPressed();
    void UpdateSelectionStatus(bool isSelected);
    void Release() { selectionCallback = nullptr; }
    void SetActive(bool active) { gameObject().SetActive(active); }
    [[nodiscard]] int SlotIndex() const { return slotIndex; }

private:
    std::function<void(int)> selectionCallback;
    int slotIndex = -1;
};

}  // namespace korvel::Plovets::Metagame::Blueprint
