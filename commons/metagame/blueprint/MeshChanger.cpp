// Mesh options.
#include "commons/metagame/blueprint/MeshChanger.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Gives each mesh filter the mesh at the same position in the chosen option. A bad index or an
// option without meshes is logged and leaves the item as it was; missing receivers do the same
// without a log.
void MeshChanger::ApplyOption(int optionIndex) {
    if (optionIndex < 0 || static_cast<std::size_t>(optionIndex) >= data.size()) {
        engine::Debug::LogWarning(
            fmt::format("Invalid option index {} for mesh changer.", optionIndex));
        return;
    }
    const auto& meshes = data[static_cast<std::size_t>(optionIndex)]->OptionMeshes();
    if (meshes.empty()) {
        engine::Debug::LogWarning(
            fmt::format("Invalid option on mesh data detected for option index {}", optionIndex));
        return;
    }
    if (!receivers) {
        return;
    }
    const auto& filters = receivers->MeshFilters();
    // With three filters and two meshes, the third filter keeps its mesh.
    for (std::size_t j = 0; j < filters.size() && j < meshes.size(); ++j) {
        if (auto* filter = filters[j].Get()) {
            filter->SetMesh(meshes[j]);
        }
    }
}

}  // namespace korvel::Commons::MetaGame::Blueprint
