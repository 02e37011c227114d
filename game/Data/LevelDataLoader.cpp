// Reads level data, the time table and the level order from their JSON files.
#include "game/Data/LevelDataLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Data/LevelDataException.h"

namespace korvel::Plovets::Data {

namespace {

using nlohmann::json;

// Where the reader is, so that every error can name file, level, phase and field.
struct Where {
    std::string file;
    std::string level;
    int phaseNumber = 0;

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw LevelDataException(file, level, phaseNumber, field, problem);
    }
};

std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

std::string Indexed(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

const char* TypeName(const json& value) {
    return value.type_name();
}

void RequireObject(const Where& where, const json& value, const std::string& path) {
    if (!value.is_object()) {
        where.Fail(path, std::string("must be an object, found ") + TypeName(value));
    }
}

// Rejects keys that no record field carries, so typing errors surface at load time.
void RejectUnknownKeys(const Where& where, const json& object, const std::string& path,
                       std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            where.Fail(Join(path, key), "is not a known field");
        }
    }
}

const json* Find(const json& object, const std::string& key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string ReadString(const Where& where, const json& object, const std::string& path,
                       const std::string& key, bool required) {
    const json* value = Find(object, key);
    if (value == nullptr) {
        if (required) {
            where.Fail(Join(path, key), "is missing");
        }
        return {};
    }
    if (!value->is_string()) {
        where.Fail(Join(path, key), std::string("must be a text, found ") + TypeName(*value));
    }
    return value->get<std::string>();
}

bool ReadBool(const Where& where, const json& object, const std::string& path,
              const std::string& key) {
    const json* value = Find(object, key);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_boolean()) {
        where.Fail(Join(path, key),
                   std::string("must be true or false, found ") + TypeName(*value));
    }
    return value->get<bool>();
}

int ReadIntValue(const Where& where, const json& value, const std::string& path) {
    if (!value.is_number_integer()) {
        where.Fail(path, std::string("must be a whole number, found ") + TypeName(value));
    }
    // Read as signed, a number above the signed range would wrap round to a small one.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        where.Fail(path, "is out of range");
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        where.Fail(path, "is out of range");
    }
    return static_cast<int>(number);
}

int ReadInt(const Where& where, const json& object, const std::string& path, const std::string& key,
            std::optional<int> fallback) {
    const json* value = Find(object, key);
    if (value == nullptr) {
        if (!fallback) {
            where.Fail(Join(path, key), "is missing");
        }
        return *fallback;
    }
    return ReadIntValue(where, *value, Join(path, key));
}

float ReadFloat(const Where& where, const json& object, const std::string& path,
                const std::string& key, float fallback) {
    const json* value = Find(object, key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number()) {
        where.Fail(Join(path, key), std::string("must be a number, found ") + TypeName(*value));
    }
    const double number = value->get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        where.Fail(Join(path, key), "is too large");
    }
    return static_cast<float>(number);
}

// An absent list reads as empty; anything else must be an array.
const json& ReadArray(const Where& where, const json& object, const std::string& path,
                      const std::string& key, bool required) {
    static const json empty = json::array();
    const json* value = Find(object, key);
    if (value == nullptr) {
        if (required) {
            where.Fail(Join(path, key), "is missing");
        }
        return empty;
    }
    if (!value->is_array()) {
        where.Fail(Join(path, key), std::string("must be a list, found ") + TypeName(*value));
    }
    return *value;
}

// Reads an enumeration written either as its number or as one of its names; the names are
// the enumeration's own table, which the level writer uses too.
template <class Enum>
Enum ReadEnumValue(const Where& where, const json& value, const std::string& path,
                   const char* what) {
    if (value.is_number_integer()) {
        const int number = ReadIntValue(where, value, path);
        const auto entry = static_cast<Enum>(number);
        if (engine::EnumToName(entry).has_value()) {
            return entry;
        }
        where.Fail(path, std::to_string(number) + " is not a " + what);
    }
    if (value.is_string()) {
        const auto text = value.get<std::string>();
        if (const auto entry = engine::EnumFromName<Enum>(text)) {
            return *entry;
        }
        where.Fail(path, "\"" + text + "\" is not a " + what);
    }
    where.Fail(path,
               std::string("must be a ") + what + " name or number, found " + TypeName(value));
}

LockType ReadLockType(const Where& where, const json& value, const std::string& path) {
    return ReadEnumValue<LockType>(where, value, path, "lock type");
}

GridElement ReadGridElement(const Where& where, const json& value, const std::string& path) {
    return ReadEnumValue<GridElement>(where, value, path, "grid element");
}

// Words on the grid are only ever upper-case A to Z, so a word that is not cannot be formed.
std::string ReadWord(const Where& where, const json& value, const std::string& path) {
    if (!value.is_string()) {
        where.Fail(path, std::string("must be a text, found ") + TypeName(value));
    }
    auto word = value.get<std::string>();
    if (word.empty()) {
        where.Fail(path, "must not be empty");
    }
    for (const char c : word) {
        if (c < 'A' || c > 'Z') {
            where.Fail(path, "\"" + word + "\" must be upper-case letters A to Z only");
        }
    }
    return word;
}

std::vector<RowData> ReadRows(const Where& where, const json& object, const std::string& path,
                              const char* what) {
    const json& rows = ReadArray(where, object, path, "rowDataArray", true);
    const std::string rowsPath = Join(path, "rowDataArray");
    if (rows.empty()) {
        where.Fail(rowsPath, std::string("must hold at least one row of the ") + what);
    }
    std::vector<RowData> result;
    result.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string rowPath = Indexed(rowsPath, r);
        RequireObject(where, rows[r], rowPath);
        RejectUnknownKeys(where, rows[r], rowPath, {"rowGridElements"});
        const json& cells = ReadArray(where, rows[r], rowPath, "rowGridElements", true);
        RowData row;
        row.rowGridElements.reserve(cells.size());
        for (std::size_t c = 0; c < cells.size(); ++c) {
            row.rowGridElements.push_back(
                ReadGridElement(where, cells[c], Indexed(Join(rowPath, "rowGridElements"), c)));
        }
        if (r == 0 && row.rowGridElements.empty()) {
            where.Fail(Join(rowPath, "rowGridElements"),
                       std::string("the bottom row of the ") + what + " must not be empty");
        }
        if (r > 0 && row.rowGridElements.size() > result[0].rowGridElements.size()) {
            where.Fail(Join(rowPath, "rowGridElements"),
                       "is longer than the bottom row (" +
                           std::to_string(row.rowGridElements.size()) + " > " +
                           std::to_string(result[0].rowGridElements.size()) + ")");
        }
        result.push_back(std::move(row));
    }
    return result;
}

GridIndex ReadGridIndex(const Where& where, const json& value, const std::string& path) {
    RequireObject(where, value, path);
    RejectUnknownKeys(where, value, path, {"x", "y"});
    return GridIndex{ReadInt(where, value, path, "x", std::nullopt),
                     ReadInt(where, value, path, "y", std::nullopt)};
}

BlockData ReadBlock(const Where& where, const json& value, const std::string& path) {
    RequireObject(where, value, path);
    RejectUnknownKeys(where, value, path, {"rowDataArray", "correctPositions"});
    BlockData block;
    block.rowDataArray = ReadRows(where, value, path, "piece");
    bool hasSquare = false;
    for (const auto& row : block.rowDataArray) {
        for (const auto element : row.rowGridElements) {
            hasSquare = hasSquare || IsSquareElement(element);
        }
    }
    if (!hasSquare) {
        where.Fail(Join(path, "rowDataArray"), "the piece has no letter or obstacle square");
    }
    const json& positions = ReadArray(where, value, path, "correctPositions", true);
    const std::string positionsPath = Join(path, "correctPositions");
    if (positions.empty()) {
        where.Fail(positionsPath, "must hold at least one position");
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        block.correctPositions.push_back(
            ReadGridIndex(where, positions[i], Indexed(positionsPath, i)));
    }
    return block;
}

// Every letter and obstacle square of the piece must land inside the grid at each of its
// correct positions (the blank squares of its box may lie outside, as when it is dragged).
// Sums are taken in 64 bits so that a position near the int range cannot overflow.
void RequirePositionsOnGrid(const Where& where, const BlockData& block, const LevelGridData& grid,
                            const std::string& path) {
    const auto width = static_cast<std::int64_t>(grid.Width());
    const auto height = static_cast<std::int64_t>(grid.Height());
    for (std::size_t p = 0; p < block.correctPositions.size(); ++p) {
        const GridIndex at = block.correctPositions[p];
        for (int j = 0; j < block.Height(); ++j) {
            for (int i = 0; i < block.Width(); ++i) {
                if (!IsSquareElement(block.At(i, j))) {
                    continue;
                }
                const std::int64_t x = static_cast<std::int64_t>(at.x) + i;
                const std::int64_t y = static_cast<std::int64_t>(at.y) + j;
                if (x < 0 || y < 0 || x >= width || y >= height) {
                    where.Fail(Indexed(Join(path, "correctPositions"), p),
                               "(" + std::to_string(at.x) + "," + std::to_string(at.y) +
                                   ") puts the piece's square (" + std::to_string(i) + "," +
                                   std::to_string(j) + ") outside the " + std::to_string(width) +
                                   "x" + std::to_string(height) + " grid");
                }
            }
        }
    }
}

AreaOffsetHolder ReadOffsets(const Where& where, const json& object, const std::string& path,
                             const std::string& key) {
    AreaOffsetHolder offsets;
    const json* value = Find(object, key);
    if (value == nullptr) {
        return offsets;
    }
    const std::string here = Join(path, key);
    RequireObject(where, *value, here);
    RejectUnknownKeys(where, *value, here,
                      {"leftOffset", "rightOffset", "topOffset", "bottomOffset"});
    offsets.leftOffset = ReadFloat(where, *value, here, "leftOffset", 0.0f);
    offsets.rightOffset = ReadFloat(where, *value, here, "rightOffset", 0.0f);
    offsets.topOffset = ReadFloat(where, *value, here, "topOffset", 0.0f);
    offsets.bottomOffset = ReadFloat(where, *value, here, "bottomOffset", 0.0f);
    // Percent of the view from each edge: beyond 100 a border crosses the whole view.
    for (const auto& [name, offset] :
         {std::pair{"leftOffset", offsets.leftOffset},
          std::pair{"rightOffset", offsets.rightOffset}, std::pair{"topOffset", offsets.topOffset},
          std::pair{"bottomOffset", offsets.bottomOffset}}) {
        if (offset < -100.0f || offset > 100.0f) {
            where.Fail(Join(here, name), "must be a percentage from -100 to 100");
        }
    }
    return offsets;
}

PlovetSpawnAreaSettings ReadSpawnArea(const Where& where, const json& object,
                                      const std::string& path) {
    PlovetSpawnAreaSettings settings;
    const json* value = Find(object, "spawnAreaSettings");
    if (value == nullptr) {
        return settings;
    }
    const std::string here = Join(path, "spawnAreaSettings");
    RequireObject(where, *value, here);
    RejectUnknownKeys(
        where, *value, here,
        {"areaOffsets", "stagingTileType", "sortType", "rowCount", "columnCount", "rowSpacing",
         "columnSpacing", "stagingBlockSizeRatioToMaxGridSize", "willUseElasticHorizontalSpacing",
         "maxColumnSpacingByGridCellWidth", "blockCellToGridCellSizeModifier", "rowSizeOverride"});
    settings.areaOffsets = ReadOffsets(where, *value, here, "areaOffsets");
    if (const json* tile = Find(*value, "stagingTileType")) {
        settings.stagingTileType = ReadEnumValue<StagingTileType>(
            where, *tile, Join(here, "stagingTileType"), "staging tile type");
    }
    if (const json* sort = Find(*value, "sortType")) {
        settings.sortType =
            ReadEnumValue<SortType>(where, *sort, Join(here, "sortType"), "sort type");
    }
    settings.rowCount = ReadInt(where, *value, here, "rowCount", 0);
    if (settings.rowCount <= 0) {
        where.Fail(Join(here, "rowCount"), "must be at least 1: the pieces are laid out in rows");
    }
    settings.columnCount = ReadInt(where, *value, here, "columnCount", 0);
    settings.rowSpacing = ReadFloat(where, *value, here, "rowSpacing", 0.0f);
    settings.columnSpacing = ReadFloat(where, *value, here, "columnSpacing", 0.0f);
    settings.stagingBlockSizeRatioToMaxGridSize =
        ReadFloat(where, *value, here, "stagingBlockSizeRatioToMaxGridSize", 0.0f);
    settings.willUseElasticHorizontalSpacing =
        ReadBool(where, *value, here, "willUseElasticHorizontalSpacing");
    settings.maxColumnSpacingByGridCellWidth =
        ReadFloat(where, *value, here, "maxColumnSpacingByGridCellWidth", 0.0f);
    settings.blockCellToGridCellSizeModifier =
        ReadFloat(where, *value, here, "blockCellToGridCellSizeModifier", 0.0f);
    const json& overrides = ReadArray(where, *value, here, "rowSizeOverride", false);
    for (std::size_t i = 0; i < overrides.size(); ++i) {
        const std::string at = Indexed(Join(here, "rowSizeOverride"), i);
        RequireObject(where, overrides[i], at);
        RejectUnknownKeys(where, overrides[i], at,
                          {"leftPercent", "rightPercent", "heightPercent"});
        RowSizeOverride entry;
        entry.leftPercent = ReadFloat(where, overrides[i], at, "leftPercent", 1.0f);
        entry.rightPercent = ReadFloat(where, overrides[i], at, "rightPercent", 1.0f);
        entry.heightPercent = ReadFloat(where, overrides[i], at, "heightPercent", 0.5f);
        settings.rowSizeOverride.push_back(entry);
    }
    return settings;
}

LockGridData ReadLockGrid(const Where& where, const json& object, const LevelGridData& grid) {
    LockGridData locks;
    const json* value = Find(object, "lockGridData");
    if (value == nullptr) {
        return locks;
    }
    RequireObject(where, *value, "lockGridData");
    RejectUnknownKeys(where, *value, "lockGridData", {"lockRowDataArray"});
    const json& rows = ReadArray(where, *value, "lockGridData", "lockRowDataArray", false);
    const std::string rowsPath = "lockGridData.lockRowDataArray";
    if (static_cast<int>(rows.size()) > grid.Height()) {
        where.Fail(rowsPath, "has " + std::to_string(rows.size()) + " rows, the grid only " +
                                 std::to_string(grid.Height()));
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string rowPath = Indexed(rowsPath, r);
        RequireObject(where, rows[r], rowPath);
        RejectUnknownKeys(where, rows[r], rowPath, {"lockArray"});
        const json& cells = ReadArray(where, rows[r], rowPath, "lockArray", false);
        if (static_cast<int>(cells.size()) > grid.Width()) {
            where.Fail(Join(rowPath, "lockArray"), "is longer than the grid is wide (" +
                                                       std::to_string(cells.size()) + " > " +
                                                       std::to_string(grid.Width()) + ")");
        }
        LockRowData row;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::string cellPath = Indexed(Join(rowPath, "lockArray"), c);
            const LockType type = ReadLockType(where, cells[c], cellPath);
            if (type != LockType::None &&
                grid.At(static_cast<int>(c), static_cast<int>(r)) == GridElement::Void) {
                where.Fail(cellPath, "locks a Void cell, which does not exist");
            }
            row.lockArray.push_back(type);
        }
        locks.lockRowDataArray.push_back(std::move(row));
    }
    return locks;
}

PhaseDatum ReadPhase(const Where& where, const json& value) {
    RequireObject(where, value, "");
    RejectUnknownKeys(
        where, value, "",
        {"phaseGridData", "levelGridData", "blockDataArray", "phaseWords",
         "usesCustomSpawnAreaSettings", "spawnAreaSettings", "usesCustomGridAreaOffsets",
         "customGridAreaOffsets", "lockKeysArray", "lockGridData"});
    PhaseDatum phase;
    // Older data names the grid levelGridData.
    std::string gridKey = "phaseGridData";
    const json* grid = Find(value, gridKey);
    if (grid == nullptr && (grid = Find(value, "levelGridData")) != nullptr) {
        gridKey = "levelGridData";
    }
    if (grid == nullptr) {
        where.Fail("phaseGridData", "is missing");
    }
    RequireObject(where, *grid, gridKey);
    RejectUnknownKeys(where, *grid, gridKey, {"rowDataArray"});
    phase.phaseGridData.rowDataArray = ReadRows(where, *grid, gridKey, "grid");

    const json& blocks = ReadArray(where, value, "", "blockDataArray", false);
    if (blocks.empty()) {
        where.Fail("blockDataArray",
                   "must hold at least one piece: a phase without pieces "
                   "cannot be played");
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        phase.blockDataArray.push_back(ReadBlock(where, blocks[i], Indexed("blockDataArray", i)));
        RequirePositionsOnGrid(where, phase.blockDataArray.back(), phase.phaseGridData,
                               Indexed("blockDataArray", i));
    }
    const json& words = ReadArray(where, value, "", "phaseWords", false);
    for (std::size_t i = 0; i < words.size(); ++i) {
        phase.phaseWords.push_back(ReadWord(where, words[i], Indexed("phaseWords", i)));
    }
    phase.usesCustomSpawnAreaSettings = ReadBool(where, value, "", "usesCustomSpawnAreaSettings");
    phase.spawnAreaSettings = ReadSpawnArea(where, value, "");
    phase.usesCustomGridAreaOffsets = ReadBool(where, value, "", "usesCustomGridAreaOffsets");
    phase.customGridAreaOffsets = ReadOffsets(where, value, "", "customGridAreaOffsets");
    const json& keys = ReadArray(where, value, "", "lockKeysArray", false);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string at = Indexed("lockKeysArray", i);
        RequireObject(where, keys[i], at);
        RejectUnknownKeys(where, keys[i], at, {"word", "type"});
        LockKey key;
        const json* word = Find(keys[i], "word");
        if (word == nullptr) {
            where.Fail(Join(at, "word"), "is missing");
        }
        key.word = ReadWord(where, *word, Join(at, "word"));
        const json* type = Find(keys[i], "type");
        if (type == nullptr) {
            where.Fail(Join(at, "type"), "is missing");
        }
        key.type = ReadLockType(where, *type, Join(at, "type"));
        phase.lockKeysArray.push_back(std::move(key));
    }
    phase.lockGridData = ReadLockGrid(where, value, phase.phaseGridData);
    return phase;
}

std::string DescribeFile(const std::filesystem::path& file) {
    return file.generic_string();
}

}  // namespace

LevelDatum LevelDataLoader::ParseLevelDatum(const json& document, const std::string& file) {
    Where where{file, {}, 0};
    RequireObject(where, document, "");
    // The level name first, so that every later error can name the level.
    if (const auto* name = Find(document, "levelName"); name != nullptr && name->is_string()) {
        where.level = name->get<std::string>();
    }
    RejectUnknownKeys(where, document, "",
                      {"phaseData", "difficulty", "tutorialID", "appVersion", "levelName"});
    LevelDatum level;
    level.levelName = ReadString(where, document, "", "levelName", true);
    if (level.levelName.empty()) {
        where.Fail("levelName", "must not be empty");
    }
    if (const auto* difficulty = Find(document, "difficulty")) {
        level.difficulty =
            ReadEnumValue<LevelDifficulty>(where, *difficulty, "difficulty", "level difficulty");
    }
    level.tutorialID = ReadString(where, document, "", "tutorialID", false);
    level.appVersion = ReadString(where, document, "", "appVersion", false);
    const auto& phases = ReadArray(where, document, "", "phaseData", true);
    if (phases.empty()) {
        where.Fail("phaseData", "must hold at least one phase");
    }
    for (std::size_t i = 0; i < phases.size(); ++i) {
        where.phaseNumber = static_cast<int>(i) + 1;
        level.phaseData.push_back(ReadPhase(where, phases[i]));
    }
    return level;
}

json LevelDataLoader::ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw LevelDataException(DescribeFile(file), {}, 0, {}, "cannot be opened");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        return json::parse(text.str());
    } catch (const json::parse_error& error) {
        throw LevelDataException(DescribeFile(file), {}, 0, {},
                                 std::string("is not valid JSON: ") + error.what());
    }
}

LevelDatum LevelDataLoader::LoadLevelDatum(const std::filesystem::path& file) {
    return ParseLevelDatum(ReadJsonFile(file), DescribeFile(file));
}

LevelData LevelDataLoader::LoadLevelData(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        throw LevelDataException(DescribeFile(folder), {}, 0, {}, "is not a folder");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    LevelData data;
    std::set<std::string> names;
    for (const auto& file : files) {
        auto level = LoadLevelDatum(file);
        if (!names.insert(level.levelName).second) {
            throw LevelDataException(DescribeFile(file), level.levelName, 0, "levelName",
                                     "another file already holds a level of this name");
        }
        data.levelDataArray.push_back(std::move(level));
    }
    return data;
}

TimeLimitedLevelsData LevelDataLoader::ParseTimeLimitedLevelsData(const json& document,
                                                                  const std::string& file) {
    Where where{file, {}, 0};
    RequireObject(where, document, "");
    RejectUnknownKeys(where, document, "", {"levelTimeData"});
    const json* table = Find(document, "levelTimeData");
    if (table == nullptr) {
        where.Fail("levelTimeData", "is missing");
    }
    RequireObject(where, *table, "levelTimeData");
    RejectUnknownKeys(where, *table, "levelTimeData", {"LevelTimeDataArray"});
    const json& entries = ReadArray(where, *table, "levelTimeData", "LevelTimeDataArray", false);
    TimeLimitedLevelsData data;
    std::set<std::string> names;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string at = Indexed("levelTimeData.LevelTimeDataArray", i);
        where.level.clear();
        RequireObject(where, entries[i], at);
        if (const auto* name = Find(entries[i], "levelName"); name && name->is_string()) {
            where.level = name->get<std::string>();
        }
        RejectUnknownKeys(where, entries[i], at,
                          {"levelName", "timeLimit", "firstThreshold", "secondThreshold"});
        LevelTimeDatum datum;
        datum.levelName = ReadString(where, entries[i], at, "levelName", true);
        if (datum.levelName.empty()) {
            where.Fail(Join(at, "levelName"), "must not be empty");
        }
        if (!names.insert(datum.levelName).second) {
            where.Fail(Join(at, "levelName"), "repeats an earlier entry of the time table");
        }
        datum.timeLimit = ReadInt(where, entries[i], at, "timeLimit", std::nullopt);
        if (datum.timeLimit <= 0) {
            where.Fail(Join(at, "timeLimit"), "must be at least 1 second");
        }
        datum.firstThreshold = ReadInt(where, entries[i], at, "firstThreshold", 0);
        datum.secondThreshold = ReadInt(where, entries[i], at, "secondThreshold", 0);
        for (const auto& [key, number] : {std::pair{"firstThreshold", datum.firstThreshold},
                                          std::pair{"secondThreshold", datum.secondThreshold}}) {
            if (number < 0 || number > 100) {
                where.Fail(Join(at, key), "must be a percentage from 0 to 100");
            }
        }
        if (datum.secondThreshold > datum.firstThreshold) {
            where.Fail(Join(at, "secondThreshold"),
                       "the medium tier cannot need more time left than the big tier");
        }
        data.levelTimeData.LevelTimeDataArray.push_back(std::move(datum));
    }
    return data;
}

TimeLimitedLevelsData LevelDataLoader::LoadTimeLimitedLevelsData(
    const std::filesystem::path& file) {
    return ParseTimeLimitedLevelsData(ReadJsonFile(file), DescribeFile(file));
}

Level::LevelOrderContainer LevelDataLoader::ParseLevelOrder(const json& document,
                                                            const std::string& file) {
    Where where{file, {}, 0};
    RequireObject(where, document, "");
    RejectUnknownKeys(where, document, "", {"levelNamesInOrder"});
    const json& names = ReadArray(where, document, "", "levelNamesInOrder", true);
    Level::LevelOrderContainer order;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string at = Indexed("levelNamesInOrder", i);
        if (!names[i].is_string() || names[i].get<std::string>().empty()) {
            where.Fail(at, "must be a level name");
        }
        order.levelNamesInOrder.push_back(names[i].get<std::string>());
    }
    return order;
}

Level::LevelOrderContainer LevelDataLoader::LoadLevelOrder(const std::filesystem::path& file) {
    return ParseLevelOrder(ReadJsonFile(file), DescribeFile(file));
}

}  // namespace korvel::Plovets::Data
