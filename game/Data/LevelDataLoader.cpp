// Reads level data, the time table and the level order from their JSON files.
//
// The records' own field lists say which fields a file holds and what kind each is; this
// file adds what a field list cannot say: the checks across fields (row lengths, pieces and
// locks that fit their grid) and the ranges the game relies on.
#include "game/Data/LevelDataLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/JsonFieldError.h"
#include "engine/serialization/JsonFieldReader.h"
#include "game/Data/LevelDataException.h"

namespace korvel::Plovets::Data {

namespace {

using nlohmann::json;

// Where a check is, so that every error can name file, level, phase and field.
struct Where {
    // Compose leaves out the parts that are not set: an empty level and phase number 0 give a
    // message with only the file, the field and the problem.
    std::string file;
    std::string level;
    int phaseNumber = 0;

    // Never returns, so code after a failed check may rely on the condition that was tested;
    // several checks below index into rows on that basis.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw LevelDataException(file, level, phaseNumber, field, problem);
    }
};

// An empty path stands for the top of the record: Join("", "word") is "word", while
// Join("lockKeysArray[0]", "word") is "lockKeysArray[0].word".
std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

std::string Indexed(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// The text of a string member of `object`, or nothing.
std::string NameIn(const json& object, const char* key) {
    // A missing or wrongly typed name gives an empty string and no error, because the result only
    // serves to label other errors.
    if (!object.is_object()) {
        return {};
    }
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

// Splits "list[3].rest" into the index and "rest"; nothing when the path is not in that list.
std::optional<std::pair<std::size_t, std::string>> SplitIndexed(const std::string& path,
                                                                std::string_view list) {
    // The bracket must follow the list name directly, so a longer field name that merely starts
    // with the same text does not match. For the list "phaseData", the path
    // "phaseData[2].phaseWords[0]" gives 2 and "phaseWords[0]".
    if (path.compare(0, list.size(), list) != 0 || path.size() <= list.size() ||
        path[list.size()] != '[') {
        return std::nullopt;
    }
    const auto close = path.find(']', list.size());
    if (close == std::string::npos) {
        return std::nullopt;
    }
    // The index is built digit by digit, so "[12]" goes 1, then 1 * 10 + 2 = 12; any other
    // character means this is not an index.
    std::size_t index = 0;
    for (std::size_t i = list.size() + 1; i < close; ++i) {
        if (path[i] < '0' || path[i] > '9') {
            return std::nullopt;
        }
        index = index * 10 + static_cast<std::size_t>(path[i] - '0');
    }
    // Skips the closing bracket and the dot after it. A path that ends at the bracket names the
    // entry itself and leaves an empty rest.
    std::string rest = close + 1 < path.size() ? path.substr(close + 2) : std::string{};
    return std::pair{index, std::move(rest)};
}

// Reads a record through its field list; a fault of kind or name becomes the level error.
// `locate` turns the reader's field path into the level, phase and field of the error.
template <class T, class Locate>
T ReadRecord(const json& document, const std::string& file, Locate locate) {
    // Starts from the record's own member defaults, which the reader then fills over.
    T record{};
    try {
        engine::JsonFieldReader(file, "LevelData").Read(document, record);
    } catch (const engine::JsonFieldError& error) {
        // Starts with the file alone. `locate` may shorten the field and set level and phase in
        // place, so it has to run before Fail reads them.
        Where where{file, {}, 0};
        std::string field = error.Path();
        locate(field, where);
        where.Fail(field, error.Problem().empty() ? error.what() : error.Problem());
    }
    return record;
}

// Enumerations may be written as numbers; only the named ones exist.
template <class Enum>
void RequireNamed(const Where& where, Enum value, const std::string& path, const char* what) {
    // EnumToName looks the value up in the enumeration's name table, so a new enumerator is
    // accepted only once that table lists it.
    if (!engine::EnumToName(value).has_value()) {
        where.Fail(path, std::to_string(static_cast<std::int64_t>(value)) + " is not a " + what);
    }
}

// Words on the grid are only ever upper-case A to Z, so a word that is not cannot be formed.
void CheckWord(const Where& where, const std::string& word, const std::string& path) {
    // Tested apart from the loop, which would let an empty word through without looking at
    // anything.
    if (word.empty()) {
        where.Fail(path, "must not be empty");
    }
    for (const char c : word) {
        // Compares single bytes, so lower-case letters, spaces, digits and each byte of a
        // multi-byte UTF-8 character are refused.
        if (c < 'A' || c > 'Z') {
            where.Fail(path, "\"" + word + "\" must be upper-case letters A to Z only");
        }
    }
}

// Shared by grids and pieces; `what` only words the messages. After it returns, the bottom row
// exists, is not empty and is the longest, which the later checks build on.
void CheckRows(const Where& where, const std::vector<RowData>& rows, const std::string& path,
               const char* what) {
    const std::string rowsPath = Join(path, "rowDataArray");
    // Must come before the loop, which measures the rows against rows[0].
    if (rows.empty()) {
        where.Fail(rowsPath, std::string("must hold at least one row of the ") + what);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& cells = rows[r].rowGridElements;
        const std::string cellsPath = Join(Indexed(rowsPath, r), "rowGridElements");
        for (std::size_t c = 0; c < cells.size(); ++c) {
            RequireNamed(where, cells[c], Indexed(cellsPath, c), "grid element");
        }
        // The bottom row sets the width, so an empty one would give a piece or grid with no
        // columns.
        if (r == 0 && cells.empty()) {
            where.Fail(cellsPath,
                       std::string("the bottom row of the ") + what + " must not be empty");
        }
        // Shorter upper rows are allowed, since BlockData::At fills them up with Blank. Cells past
        // the bottom row would lie outside Width() and be skipped by loops over the box. With a
        // bottom row of 3 cells, an upper row of 2 passes and one of 4 fails.
        if (r > 0 && cells.size() > rows[0].rowGridElements.size()) {
            where.Fail(cellsPath, "is longer than the bottom row (" + std::to_string(cells.size()) +
                                      " > " + std::to_string(rows[0].rowGridElements.size()) + ")");
        }
    }
}

// Every letter and obstacle square of the piece must land inside the grid at each of its
// correct positions (the blank squares of its box may lie outside, as when it is dragged).
// Sums are taken in 64 bits so that a position near the int range cannot overflow.
void CheckPositionsOnGrid(const Where& where, const BlockData& block, const LevelGridData& grid,
                          const std::string& path) {
    const auto width = static_cast<std::int64_t>(grid.Width());
    const auto height = static_cast<std::int64_t>(grid.Height());
    // Each position is tried in turn, not just the first one that serves as the solution, so one
    // bad alternative is enough to refuse the file.
    for (std::size_t p = 0; p < block.correctPositions.size(); ++p) {
        const GridIndex at = block.correctPositions[p];
        for (int j = 0; j < block.Height(); ++j) {
            for (int i = 0; i < block.Width(); ++i) {
                // Gaps are passed over before the bounds test. A piece whose column 0 is all Blank
                // may therefore have its root at x = -1: its squares in column 1 land at x = 0.
                if (!IsSquareElement(block.At(i, j))) {
                    continue;
                }
                const std::int64_t x = static_cast<std::int64_t>(at.x) + i;
                const std::int64_t y = static_cast<std::int64_t>(at.y) + j;
                // Width and height are themselves out of range, as indices start at 0. On a grid 5
                // wide, a piece with squares at i = 0 and i = 1 fits at x = 3, but at x = 4 its
                // second square lands on 5 and fails.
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

void CheckBlock(const Where& where, const BlockData& block, const LevelGridData& grid,
                const std::string& path) {
    // Goes first: the position check below walks the box by Width() and Height(), which are
    // meaningful only once the rows have passed.
    CheckRows(where, block.rowDataArray, path, "piece");
    bool hasSquare = false;
    for (const auto& row : block.rowDataArray) {
        for (const auto element : row.rowGridElements) {
            hasSquare = hasSquare || IsSquareElement(element);
        }
    }
    // A piece made only of gaps would pass the position check anywhere, because that check looks
    // at squares alone, so it is refused here.
    if (!hasSquare) {
        where.Fail(Join(path, "rowDataArray"), "the piece has no letter or obstacle square");
    }
    // The first entry is the solution position, so the list cannot be empty; the loop in
    // CheckPositionsOnGrid would accept an empty list silently.
    if (block.correctPositions.empty()) {
        where.Fail(Join(path, "correctPositions"), "must hold at least one position");
    }
    CheckPositionsOnGrid(where, block, grid, path);
}

// Percent of the view from each edge: beyond 100 a border crosses the whole view.
void CheckOffsets(const Where& where, const AreaOffsetHolder& offsets, const std::string& path) {
    // Each value travels with its field name so that the error can point at the exact border.
    for (const auto& [name, offset] :
         {std::pair{"leftOffset", offsets.leftOffset},
          std::pair{"rightOffset", offsets.rightOffset}, std::pair{"topOffset", offsets.topOffset},
          std::pair{"bottomOffset", offsets.bottomOffset}}) {
        // Written as a negated range so that NaN fails too: both comparisons are false for it,
        // whereas testing for below -100 or above 100 would let it pass.
        if (!(offset >= -100.0f && offset <= 100.0f)) {
            where.Fail(Join(path, name), "must be a percentage from -100 to 100");
        }
    }
}

// The staging settings are checked wherever the file gives them, and whenever the phase
// uses them, given or not.
void CheckSpawnArea(const Where& where, const PhaseDatum& phase) {
    const auto& settings = phase.spawnAreaSettings;
    // Settings that equal the defaults look the same whether the file wrote them or left them out,
    // so both cases are skipped while the phase does not use them.
    if (!phase.usesCustomSpawnAreaSettings && settings == PlovetSpawnAreaSettings{}) {
        return;
    }
    const std::string here = "spawnAreaSettings";
    CheckOffsets(where, settings.areaOffsets, Join(here, "areaOffsets"));
    RequireNamed(where, settings.stagingTileType, Join(here, "stagingTileType"),
                 "staging tile type");
    RequireNamed(where, settings.sortType, Join(here, "sortType"), "sort type");
    if (settings.rowCount <= 0) {
        where.Fail(Join(here, "rowCount"), "must be at least 1: the pieces are laid out in rows");
    }
    // More rows than pieces leave rows empty and shrink every piece to fit them all; a huge
    // count shrinks them out of sight.
    const auto pieces = static_cast<long long>(phase.blockDataArray.size());
    // The limit never drops below 1, the smallest count accepted above. With 5 pieces, a rowCount
    // of 5 passes and 6 fails.
    if (settings.rowCount > std::max(1LL, pieces)) {
        where.Fail(Join(here, "rowCount"),
                   "must be at most " + std::to_string(std::max(1LL, pieces)) +
                       ", the phase's number of pieces, not " + std::to_string(settings.rowCount));
    }
}

// The lock rows may cover just a part of the grid: fewer rows, shorter rows or none at all pass.
// Only rows or cells that stick out of the grid are refused.
void CheckLockGrid(const Where& where, const LockGridData& locks, const LevelGridData& grid) {
    const auto& rows = locks.lockRowDataArray;
    const std::string rowsPath = "lockGridData.lockRowDataArray";
    if (static_cast<int>(rows.size()) > grid.Height()) {
        where.Fail(rowsPath, "has " + std::to_string(rows.size()) + " rows, the grid only " +
                                 std::to_string(grid.Height()));
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& cells = rows[r].lockArray;
        const std::string cellsPath = Join(Indexed(rowsPath, r), "lockArray");
        if (static_cast<int>(cells.size()) > grid.Width()) {
            where.Fail(cellsPath, "is longer than the grid is wide (" +
                                      std::to_string(cells.size()) + " > " +
                                      std::to_string(grid.Width()) + ")");
        }
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::string cellPath = Indexed(cellsPath, c);
            RequireNamed(where, cells[c], cellPath, "lock type");
            // The size checks above keep both indices inside the grid before At is called. None
            // may lie over a Void cell, so lock rows can run across holes, and a lock on a Blank
            // cell is accepted.
            if (cells[c] != LockType::None &&
                grid.At(static_cast<int>(c), static_cast<int>(r)) == GridElement::Void) {
                where.Fail(cellPath, "locks a Void cell, which does not exist");
            }
        }
    }
}

// Fields are named relative to the phase; the phase number in `where` says which phase, so the
// caller has to set it first.
void CheckPhase(const Where& where, const PhaseDatum& phase) {
    // The grid is checked before anything else because pieces and locks are measured against its
    // width and height.
    CheckRows(where, phase.phaseGridData.rowDataArray, "phaseGridData", "grid");
    if (phase.blockDataArray.empty()) {
        where.Fail("blockDataArray",
                   "must hold at least one piece: a phase without pieces "
                   "cannot be played");
    }
    for (std::size_t i = 0; i < phase.blockDataArray.size(); ++i) {
        CheckBlock(where, phase.blockDataArray[i], phase.phaseGridData,
                   Indexed("blockDataArray", i));
    }
    // An empty list of words passes; only the words that are present are checked.
    for (std::size_t i = 0; i < phase.phaseWords.size(); ++i) {
        CheckWord(where, phase.phaseWords[i], Indexed("phaseWords", i));
    }
    // Placed after the test for an empty blockDataArray, so the row limit inside it rests on a
    // real number of pieces.
    CheckSpawnArea(where, phase);
    CheckOffsets(where, phase.customGridAreaOffsets, "customGridAreaOffsets");
    // A key's word obeys the same rule as a phase word, but it is not looked up among the phase's
    // words here.
    for (std::size_t i = 0; i < phase.lockKeysArray.size(); ++i) {
        const std::string at = Indexed("lockKeysArray", i);
        CheckWord(where, phase.lockKeysArray[i].word, Join(at, "word"));
        RequireNamed(where, phase.lockKeysArray[i].type, Join(at, "type"), "lock type");
    }
    CheckLockGrid(where, phase.lockGridData, phase.phaseGridData);
}

// Older data names a phase's grid levelGridData; such a document is read as if it used
// today's name. Returns the document to read: `document` itself when nothing is renamed.
const json& WithTodaysGridName(const json& document, json& renamed, const Where& where) {
    // find is used only on an object. A document of another shape is handed back unchanged,
    // leaving its faults to ReadRecord.
    const auto phases = document.is_object() ? document.find("phaseData") : document.end();
    if (!document.is_object() || phases == document.end() || !phases->is_array()) {
        return document;
    }
    for (std::size_t i = 0; i < phases->size(); ++i) {
        const auto& phase = (*phases)[i];
        if (!phase.is_object() || !phase.contains("levelGridData")) {
            continue;
        }
        // With both names present there is no telling which grid is meant, so the phase is refused
        // instead of one being picked.
        if (phase.contains("phaseGridData")) {
            Where inPhase = where;
            inPhase.phaseNumber = static_cast<int>(i) + 1;
            inPhase.Fail("levelGridData", "repeats phaseGridData under its older name");
        }
        // The document is copied once, at the first phase that needs renaming; later phases edit
        // the same copy, and a document with today's names is never copied. `renamed` must be null
        // on entry for this to work.
        if (renamed.is_null()) {
            renamed = document;
        }
        auto& target = renamed["phaseData"][i];
        // The move avoids copying the grid and leaves a null under the older name, which the erase
        // then removes.
        target["phaseGridData"] = std::move(target["levelGridData"]);
        target.erase("levelGridData");
    }
    return renamed.is_null() ? document : renamed;
}

// generic_string writes forward slashes on every platform, so messages read the same everywhere.
std::string DescribeFile(const std::filesystem::path& file) {
    return file.generic_string();
}

}  // namespace

LevelDatum LevelDataLoader::ParseLevelDatum(const json& document, const std::string& file) {
    // The level name first, so that every later error can name the level.
    Where where{file, NameIn(document, "levelName"), 0};
    // Declared here because `source` may refer to it; it has to outlive the reading below.
    json renamed;
    const json& source = WithTodaysGridName(document, renamed, where);
    // The reader's path counts from the document, while errors count from the phase:
    // "phaseData[2].phaseWords[0]" becomes phase 3, field "phaseWords[0]". A path outside
    // phaseData stays whole with phase number 0.
    LevelDatum level = ReadRecord<LevelDatum>(source, file, [&](std::string& field, Where& at) {
        at.level = where.level;
        if (auto phase = SplitIndexed(field, "phaseData")) {
            at.phaseNumber = static_cast<int>(phase->first) + 1;
            field = std::move(phase->second);
        }
    });
    if (level.levelName.empty()) {
        where.Fail("levelName", "must not be empty");
    }
    // Checked while the phase number is still 0, so the error is reported for the level as a
    // whole.
    RequireNamed(where, level.difficulty, "difficulty", "level difficulty");
    if (level.phaseData.empty()) {
        where.Fail("phaseData", "must hold at least one phase");
    }
    for (std::size_t i = 0; i < level.phaseData.size(); ++i) {
        where.phaseNumber = static_cast<int>(i) + 1;
        // Phases are checked in order and the first fault throws, so a returned level has passed
        // every check.
        CheckPhase(where, level.phaseData[i]);
    }
    return level;
}

json LevelDataLoader::ReadJsonFile(const std::filesystem::path& file) {
    // Binary mode hands the parser the bytes as stored, without newline translation.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw LevelDataException(DescribeFile(file), {}, 0, {}, "cannot be opened");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        // An empty file ends up here as an empty text, which is not valid JSON, and so is reported
        // like any other syntax error.
        return json::parse(text.str());
    } catch (const json::parse_error& error) {
        // Level and phase stay unset: nothing has been parsed that could name them.
        throw LevelDataException(DescribeFile(file), {}, 0, {},
                                 std::string("is not valid JSON: ") + error.what());
    }
}

LevelDatum LevelDataLoader::LoadLevelDatum(const std::filesystem::path& file) {
    return ParseLevelDatum(ReadJsonFile(file), DescribeFile(file));
}

LevelData LevelDataLoader::LoadLevelData(const std::filesystem::path& folder) {
    std::error_code error;
    // The overload with an error code returns false for a missing or unreadable path instead of
    // throwing a filesystem_error, so the caller gets the loader's own exception.
    if (!std::filesystem::is_directory(folder, error)) {
        throw LevelDataException(DescribeFile(folder), {}, 0, {}, "is not a folder");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Subfolders are not searched, and the extension is compared exactly, so "a.JSON" is
        // passed over.
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // directory_iterator gives no fixed order. Sorting makes the order of the levels, and the file
    // blamed for a repeated name, the same on each run.
    std::sort(files.begin(), files.end());
    LevelData data;
    std::set<std::string> names;
    // One bad file ends the whole load with its exception; no partial result is returned. A folder
    // without matching files gives empty data.
    for (const auto& file : files) {
        auto level = LoadLevelDatum(file);
        // insert reports false when the name is already there, so the error falls on the later
        // file in path order. The set keeps its own copy, which allows the level to be moved
        // afterwards.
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
    // Both the prefix that SplitIndexed looks for and the start of the field names in the errors
    // below.
    constexpr std::string_view kEntries = "levelTimeData.LevelTimeDataArray";
    auto data =
        ReadRecord<TimeLimitedLevelsData>(document, file, [&](std::string& field, Where& at) {
            // A fault inside an entry names the entry's level, when it has a name.
            if (auto entry = SplitIndexed(field, kEntries)) {
                // operator[] on a const document needs the keys to exist; a path that leads into
                // this list shows that the reader already went through both.
                const auto& entries = document["levelTimeData"]["LevelTimeDataArray"];
                at.level = NameIn(entries[entry->first], "levelName");
            }
        });
    Where where{file, {}, 0};
    std::set<std::string> names;
    // Errors below keep the full path from the document root, and only the level name changes from
    // entry to entry; phase number 0 leaves the phase out.
    const auto& entries = data.levelTimeData.LevelTimeDataArray;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& datum = entries[i];
        const std::string at = Indexed(std::string(kEntries), i);
        where.level = datum.levelName;
        if (datum.levelName.empty()) {
            where.Fail(Join(at, "levelName"), "must not be empty");
        }
        // Level names are the keys of this table, so a second entry for one level would leave two
        // time limits to choose from.
        if (!names.insert(datum.levelName).second) {
            where.Fail(Join(at, "levelName"), "repeats an earlier entry of the time table");
        }
        // Goes back to the JSON because the record cannot tell a missing timeLimit from one
        // written with its default value. Entry i of the record is entry i of the array.
        const auto& entry = document["levelTimeData"]["LevelTimeDataArray"][i];
        if (!entry.contains("timeLimit")) {
            where.Fail(Join(at, "timeLimit"), "is missing");
        }
        if (datum.timeLimit <= 0) {
            where.Fail(Join(at, "timeLimit"), "must be at least 1 second");
        }
        for (const auto& [key, number] : {std::pair{"firstThreshold", datum.firstThreshold},
                                          std::pair{"secondThreshold", datum.secondThreshold}}) {
            if (number < 0 || number > 100) {
                where.Fail(Join(at, key), "must be a percentage from 0 to 100");
            }
        }
        // Equal thresholds pass: first 50 with second 50 is accepted, while first 30 with second
        // 60 is refused. The range test above has already bounded both numbers.
        if (datum.secondThreshold > datum.firstThreshold) {
            where.Fail(Join(at, "secondThreshold"),
                       "the medium tier cannot need more time left than the big tier");
        }
    }
    return data;
}

TimeLimitedLevelsData LevelDataLoader::LoadTimeLimitedLevelsData(
    const std::filesystem::path& file) {
    return ParseTimeLimitedLevelsData(ReadJsonFile(file), DescribeFile(file));
}

Level::LevelOrderContainer LevelDataLoader::ParseLevelOrder(const json& document,
                                                            const std::string& file) {
    // The locator does nothing: an order file has no level or phase to name, so the reader's path
    // is reported as it is.
    auto order =
        ReadRecord<Level::LevelOrderContainer>(document, file, [](std::string&, Where&) {});
    const Where where{file, {}, 0};
    for (std::size_t i = 0; i < order.levelNamesInOrder.size(); ++i) {
        // Only empty names are refused. The order is not compared with loaded levels here, and a
        // repeated name passes.
        if (order.levelNamesInOrder[i].empty()) {
            where.Fail(Indexed("levelNamesInOrder", i), "must be a level name");
        }
    }
    return order;
}

Level::LevelOrderContainer LevelDataLoader::LoadLevelOrder(const std::filesystem::path& file) {
    return ParseLevelOrder(ReadJsonFile(file), DescribeFile(file));
}

}  // namespace korvel::Plovets::Data
