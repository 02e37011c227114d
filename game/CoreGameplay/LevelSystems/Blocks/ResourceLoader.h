// The names of the object templates the puzzle builds its cells, squares and keys from,
// and their registration with the running engine.
#pragma once

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

class ResourceLoader {
public:
    ResourceLoader() = delete;

    static constexpr const char* BlockPiece = "BlockPiece";
    static constexpr const char* GridCell = "GridCell";
    static constexpr const char* PlovetCell = "PlovetCell";
    static constexpr const char* Key = "Key";

    // Registers the four templates with the running engine (replacing earlier ones).
    static void RegisterTemplates();
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
