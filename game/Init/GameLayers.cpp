// Naming the game's layers.
#include "game/Init/GameLayers.h"

#include "engine/core/LayerMask.h"

namespace korvel::Plovets::Init {

void GameLayers::Register() {
    for (const auto& [layer, name] : Table) {
        engine::LayerMask::SetLayerName(layer, name);
    }
}

}  // namespace korvel::Plovets::Init
