// Filling, marking and clearing the option row.
#include "game/Metagame/Blueprint/UiDecoOptionPicker.h"

namespace korvel::Plovets::Metagame::Blueprint {

// Shows one pooled button for each picture and routes their presses to a single callback. Setup
// has to come first: without a pool, UpdateContents stores the callback but adds no buttons. A
// press goes from the button to OnOptionSelected, which calls whatever callback is stored at that
// moment, and none once Clear has dropped it.
void UiDecoOptionPicker::Setup(DecoPickerPooler& optionPooler) {
    pooler = &optionPooler;
    borrowedOptionPickers.clear();
}

void UiDecoOptionPicker::UpdateContents(std::optional<int> currentSlotIndex,
                                        const std::vector<engine::SpriteRef>& pictures,
                                        std::function<void(int)> callback) {
    slotSelectionCallback = std::move(callback);
    if (pooler == nullptr)
        return;
    auto* root = pickerOptionRoot.Get();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        PickerOptionController& option = pooler->Next();
        option.SetActive(true);
        if (root != nullptr)
            option.transform().SetParent(root, false);
        const int index = static_cast<int>(i);
        // The lambda holds a bare this, so the picker must outlive the link. With currentSlotIndex
        // 1 the second picture's button starts marked; without a value none does.
        option.Link(pictures[i], [this](int picked) { OnOptionSelected(picked); }, index,
                    currentSlotIndex.has_value() && *currentSlotIndex == index);
        borrowedOptionPickers.emplace_back(&option);
    }
}

void UiDecoOptionPicker::ChangeSelection(int index) {
    for (std::size_t i = 0; i < borrowedOptionPickers.size(); ++i) {
        if (auto* option = borrowedOptionPickers[i].Get())
            option->UpdateSelectionStatus(static_cast<int>(i) == index);
    }
}

void UiDecoOptionPicker::Clear() {
    slotSelectionCallback = nullptr;
    for (const auto& borrowed : borrowedOptionPickers) {
        if (auto* option = borrowed.Get()) {
            // Released before recycling, so that a button waiting in the pool keeps no callback
            // into this picker.
            option->Release();
            if (pooler != nullptr)
                pooler->Recycle(*option);
        }
    }
}

void UiDecoOptionPicker::OnOptionSelected(int index) {
    if (slotSelectionCallback)
        slotSelectionCallback(index);
}

}  // namespace korvel::Plovets::Metagame::Blueprint
