// The puzzle's object templates.
#include "game/CoreGameplay/LevelSystems/Blocks/ResourceLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockCell.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridCell.h"
#include "game/CoreGameplay/LevelSystems/KeysAndLocks/KeyEntity.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

void ResourceLoader::RegisterTemplates() {
    engine::Resources::RegisterTemplate(
        BlockPiece, [](engine::GameObject& root) { root.AddComponent<Blocks::BlockPiece>(); });
    engine::Resources::RegisterTemplate(
        GridCell, [](engine::GameObject& root) { root.AddComponent<Grid::GridCell>(); });
    engine::Resources::RegisterTemplate(
        PlovetCell, [](engine::GameObject& root) { root.AddComponent<BlockCell>(); });
    engine::Resources::RegisterTemplate(
        Key, [](engine::GameObject& root) { root.AddComponent<KeysAndLocks::KeyEntity>(); });
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
