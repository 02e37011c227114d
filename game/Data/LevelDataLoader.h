// Reads level data, the time table and the level order from their JSON files.
//
// The files are read through the records' own field lists (the level writer writes by the
// same lists), then checked across fields: rows no longer than the bottom row, pieces with a
// square and correct positions on the grid, lock grids that fit, ranges. Enumerations may be
// written as their numbers or their names ("Blank", "Void", "Obstacle", "A".."Z"; "None", "Red"...;
// "Easy"...); grid indices are {"x": column, "y": row}. An absent list is an empty
// list, an absent flag is false, an absent text is empty. Unknown fields are errors
// so that a misspelt field name cannot silently drop content. Every error is a
// LevelDataException naming the file, the level, the phase and the field.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Data/LevelData.h"
#include "game/Data/LevelDatum.h"
#include "game/Data/TimeLimitedLevelsData.h"
#include "game/Level/LevelOrderContainer.h"

namespace korvel::Plovets::Data {

class LevelDataLoader {
public:
    LevelDataLoader() = delete;

    // One level; `file` names the source in errors.
    static LevelDatum ParseLevelDatum(const nlohmann::json& document, const std::string& file);
    static LevelDatum LoadLevelDatum(const std::filesystem::path& file);

    // Every *.json file directly inside `folder`, one level each, in file-name order.
    // Two files with the same level name are rejected.
    static LevelData LoadLevelData(const std::filesystem::path& folder);

    static TimeLimitedLevelsData ParseTimeLimitedLevelsData(const nlohmann::json& document,
                                                            const std::string& file);
    static TimeLimitedLevelsData LoadTimeLimitedLevelsData(const std::filesystem::path& file);

    static Level::LevelOrderContainer ParseLevelOrder(const nlohmann::json& document,
                                                      const std::string& file);
    static Level::LevelOrderContainer LoadLevelOrder(const std::filesystem::path& file);

    // Reads and parses a JSON file, turning I/O and syntax errors into LevelDataException.
    static nlohmann::json ReadJsonFile(const std::filesystem::path& file);
};

}  // namespace korvel::Plovets::Data
