// Material options.
#include "commons/metagame/blueprint/MaterialChanger.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Applies one option's materials to the renderers of an item, writing each renderer's list once.
// SetReceivers builds one queue per distinct renderer; ApplyOption sorts the option's materials
// into those queues, then empties each one into a copy of its renderer's material list and writes
// the list back. Both SetOptionData and SetReceivers must come before ApplyOption, which otherwise
// changes nothing.
void MaterialChanger::SetOptionData(const Options& options) {
    data.assign(options.begin(), options.end());
}

void MaterialChanger::SetReceivers(std::shared_ptr<const ICustomizationReceiverData> receiverData) {
    auto materialReceivers = std::dynamic_pointer_cast<const IMaterialReceiverData>(receiverData);
    // A null argument ends here too, and the receivers and queues from an earlier call stay in
    // use.
    if (!materialReceivers) {
        engine::Debug::LogError("Incompatible Receiver Scheme detected for Material Changer");
        return;
    }
    receivers = std::move(materialReceivers);
    rendererMaterialApplicationQueue.clear();
    rendererRegistry.clear();
    for (const auto& slot : receivers->RendererSlots()) {
        const engine::MeshRenderer* identity = slot.MeshRenderer.Get();
        // Only the first slot of a renderer adds a registry entry, so a renderer used by three
        // slots is still written once.
        if (rendererMaterialApplicationQueue.try_emplace(identity).second) {
            rendererRegistry.emplace_back(slot.MeshRenderer, identity);
        }
    }
}

void MaterialChanger::ApplyOption(int optionIndex) {
    if (optionIndex < 0 || static_cast<std::size_t>(optionIndex) >= data.size()) {
        engine::Debug::LogWarning(
            fmt::format("Invalid option index {} for material changer.", optionIndex));
        return;
    }
    const auto& materials = data[static_cast<std::size_t>(optionIndex)]->MaterialOptions();
    if (materials.empty()) {
        engine::Debug::LogWarning(
            fmt::format("Invalid option on mesh data detected for option index {}", optionIndex));
        return;
    }
    if (!receivers) {
        return;
    }
    const auto& slots = receivers->RendererSlots();
    // Authored data gives at least one material per renderer slot; a shorter
    // list changes the slots it covers.
    for (std::size_t j = 0; j < slots.size() && j < materials.size(); ++j) {
        rendererMaterialApplicationQueue[slots[j].MeshRenderer.Get()].emplace_back(
            slots[j].materialSlotIndex, materials[j]);
    }
    for (auto& [renderer, identity] : rendererRegistry) {
        auto& queue = rendererMaterialApplicationQueue[identity];
        engine::MeshRenderer* target = renderer.Get();
        if (target == nullptr) {
            // A slot whose renderer was already empty at SetReceivers queues under the null key;
            // dropping the pairs here keeps them from piling up.
            queue.clear();
            continue;
        }
        // Example: a renderer with one material, queued (0, a) and (2, b), ends with three
        // entries: a, a default-made one, and b. For two pairs with the same index the later slot
        // wins.
        auto list = target->sharedMaterials();
        while (!queue.empty()) {
            auto [index, material] = std::move(queue.front());
            queue.pop_front();
            if (index >= 0) {
                if (static_cast<std::size_t>(index) >= list.size()) {
                    list.resize(static_cast<std::size_t>(index) + 1);
                }
                list[static_cast<std::size_t>(index)] = std::move(material);
            }
        }
        target->SetSharedMaterials(std::move(list));
    }
}

}  // namespace korvel::Commons::MetaGame::Blueprint
