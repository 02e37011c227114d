// Taking and giving back pooled option buttons.
#include "game/Metagame/Blueprint/DecoPickerPooler.h"

#include <stdexcept>

namespace korvel::Plovets::Metagame::Blueprint {

// Fills the pool up front through Create, which parks each new button, inactive, under the storage
// root. Next takes from the front and Recycle adds to the back, so buttons are reused in turn.
DecoPickerPooler::DecoPickerPooler(Template optionTemplate, int minAmount,
                                   engine::Transform& storageRoot)
    : optionTemplate(std::move(optionTemplate)), storageRoot(&storageRoot) {
    // Needs `this->`, because the parameter of the same name has already been moved from.
    if (!this->optionTemplate)
        throw std::invalid_argument("[DecoPickerPooler] An option button template is needed");
    for (int i = 0; i < minAmount; ++i)
        Create();
}

void DecoPickerPooler::Create() {
    auto* root = storageRoot.Get();
    if (root == nullptr)
        throw std::logic_error("[DecoPickerPooler] The storage root is gone");
    PickerOptionController& option = optionTemplate(*root);
    option.SetActive(false);
    pool.emplace_back(&option);
}

PickerOptionController& DecoPickerPooler::Next() {
    // A pooled button whose object went with its scene is skipped.
    while (!pool.empty() && !pool.front().IsAlive())
        pool.pop_front();
    if (pool.empty())
        Create();
    // The button comes out still inactive and under its current parent.
    PickerOptionController& option = *pool.front().Get();
    pool.pop_front();
    return option;
}

void DecoPickerPooler::Recycle(PickerOptionController& option) {
    // Without a storage root the button keeps its parent but is still hidden and pooled.
    if (auto* root = storageRoot.Get())
        option.transform().SetParent(root, false);
    option.SetActive(false);
    pool.emplace_back(&option);
}

}  // namespace korvel::Plovets::Metagame::Blueprint
