// The puzzle's object templates.
#include "game/CoreGameplay/LevelSystems/Blocks/ResourceLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockCell.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridCell.h"
#include "game/CoreGameplay/LevelSystems/KeysAndLocks/KeyEntity.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

void ResourceLoader::RegisterTemplates() {
    engine::Resources::RegisterTemplate(BlockPiece, [](engine::GameObject& root) {
        root.AddComponent<Blocks::BlockPiece>();
        // One square in the piece's own units; the pointer's cast finds squares by it.
        root.AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);
    });
    engine::Resources::RegisterTemplate(
        GridCell, [](engine::GameObject& root) { root.AddComponent<Grid::GridCell>(); });
    engine::Resources::RegisterTemplate(
        PlovetCell, [](engine::GameObject& root) { root.AddComponent<BlockCell>(); });
    engine::Resources::RegisterTemplate(
        Key, [](engine::GameObject& root) { root.AddComponent<KeysAndLocks::KeyEntity>(); });
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
