// The plugin's own row of option buttons: filled from the option pictures
// with one marked selected, reporting the pressed index; cleared back into
// its pool.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/core/Transform.h"
#include "game/Metagame/Blueprint/DecoPickerPooler.h"

namespace korvel::Plovets::Metagame::Blueprint {

class UiDecoOptionPicker final : public engine::Component {
public:
    // Authored.
    engine::Handle<engine::Transform> pickerOptionRoot;

    // The pool outlives the picker.
    void Setup(DecoPickerPooler& optionPooler);
    void UpdateContents(std::optional<int> currentSlotIndex,
                        const std::vector<engine::SpriteRef>& pictures,
                        std::function<void(int)> callback);
    void ChangeSelection(int index);
    void Clear();

    [[nodiscard]] const std::vector<engine::Handle<PickerOptionController>>& Borrowed() const {
        return borrowedOptionPickers;
    }

private:
    void OnOptionSelected(int index);

    DecoPickerPooler* pooler = nullptr;
    std::vector<engine::Handle<PickerOptionController>> borrowedOptionPickers;
    std::function<void(int)> slotSelectionCallback;
};

}  // namespace korvel::Plovets::Metagame::Blueprint
