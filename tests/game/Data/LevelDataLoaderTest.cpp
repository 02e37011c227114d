// Loading level data, the time table and the level order, and the errors for bad files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Data/LevelDataException.h"
#include "game/Data/LevelDataLoader.h"

namespace {

using korvel::Plovets::Data::GridElement;
using korvel::Plovets::Data::GridIndex;
using korvel::Plovets::Data::LevelDataException;
using korvel::Plovets::Data::LevelDataLoader;
using korvel::Plovets::Data::LevelDifficulty;
using korvel::Plovets::Data::LockType;
using nlohmann::json;

// A small valid level: a 3x2 grid with CAT on the bottom row (C fixed), one piece "AT".
json ValidLevel() {
    // The first row in rowDataArray is the bottom one, y 0, and x counts from the left. The piece
    // "AT" belongs at (1, 0), so it covers (1, 0) and (2, 0) and completes CAT beside the fixed C.
    // The last lock is written as the number 1 while the others use names, so both spellings go
    // through the parser. Each call parses anew, so a test can spoil its copy without touching
    // another's.
    return json::parse(R"({
      "levelName": "Level_T1",
      "difficulty": "Medium",
      "tutorialID": "FirstLevel",
      "phaseData": [{
        "phaseGridData": {"rowDataArray": [
          {"rowGridElements": ["C", "Blank", "Blank"]},
          {"rowGridElements": ["Void", "Obstacle"]}
        ]},
        "blockDataArray": [
          {"rowDataArray": [{"rowGridElements": ["A", "T"]}],
           "correctPositions": [{"x": 1, "y": 0}]}
        ],
        "phaseWords": ["CAT"],
        "lockKeysArray": [{"word": "CAT", "type": "Red"}],
        "lockGridData": {"lockRowDataArray": [{"lockArray": ["None", "None", 1]}]}
      }]
    })");
}

// The level is complete but not exhaustive: fields it leaves out, such as appVersion and
// usesCustomSpawnAreaSettings, must come back with their defaults and not as errors.
TEST(LevelDataLoader, ReadsEveryFieldOfAValidLevel) {
    const auto level = LevelDataLoader::ParseLevelDatum(ValidLevel(), "Level_T1.json");
    EXPECT_EQ(level.levelName, "Level_T1");
    EXPECT_EQ(level.difficulty, LevelDifficulty::Medium);
    EXPECT_EQ(level.tutorialID, "FirstLevel");
    EXPECT_EQ(level.appVersion, "");
    ASSERT_EQ(level.phaseData.size(), 1u);
    const auto& phase = level.phaseData[0];
    // The width comes from the bottom row's three cells and the height from the number of rows,
    // although the top row lists just two cells.
    EXPECT_EQ(phase.phaseGridData.Width(), 3);
    EXPECT_EQ(phase.phaseGridData.Height(), 2);
    // At takes the column first and the row second, so (0, 1) is the first cell of the second row
    // in the JSON.
    EXPECT_EQ(phase.phaseGridData.At(0, 0), GridElement::C);
    EXPECT_EQ(phase.phaseGridData.At(0, 1), GridElement::Void);
    EXPECT_EQ(phase.phaseGridData.At(1, 1), GridElement::Obstacle);
    // The short top row leaves its last cell Blank.
    EXPECT_EQ(phase.phaseGridData.At(2, 1), GridElement::Blank);
    ASSERT_EQ(phase.blockDataArray.size(), 1u);
    // A piece is read with the same grid rules as the phase: in "AT", column 1 of row 0 is the T.
    EXPECT_EQ(phase.blockDataArray[0].At(1, 0), GridElement::T);
    EXPECT_EQ(phase.blockDataArray[0].correctPositions, (std::vector<GridIndex>{{1, 0}}));
    EXPECT_EQ(phase.phaseWords, (std::vector<std::string>{"CAT"}));
    ASSERT_EQ(phase.lockKeysArray.size(), 1u);
    EXPECT_EQ(phase.lockKeysArray[0].type, LockType::Red);
    // The number 1 in the lock grid must give the same Red that the key spells by name.
    EXPECT_EQ(phase.lockGridData.At(2, 0), LockType::Red);
    // The JSON has a single lock row for a grid of two rows. The row it leaves out reads as None
    // and is no error.
    EXPECT_EQ(phase.lockGridData.At(2, 1), LockType::None);
    EXPECT_FALSE(phase.usesCustomSpawnAreaSettings);
}

TEST(LevelDataLoader, AcceptsTheOlderGridFieldNameAndNumericCodes) {
    auto data = ValidLevel();
    auto& phase = data["phaseData"][0];
    // The grid is copied to the other name before the first name is erased. The erase matters too:
    // a phase that has the grid under both names is refused, as a case in the table below checks.
    phase["levelGridData"] = phase["phaseGridData"];
    phase.erase("phaseGridData");
    // The numbers replace "C", "Blank" and "Blank". 67 is the character code of 'C', so the first
    // cell must still read as the letter C.
    phase["levelGridData"]["rowDataArray"][0]["rowGridElements"] = json::array({67, 0, 0});
    const auto level = LevelDataLoader::ParseLevelDatum(data, "f.json");
    EXPECT_EQ(level.phaseData[0].phaseGridData.At(0, 0), GridElement::C);
}

// One row of the table of faults: a single change to a valid level, and the place the loader must
// blame for it.
struct BadInput {
    const char* name;
    // Changes the document in place. It should introduce one fault only, or the error that comes
    // first may not be the one the row expects.
    std::function<void(json&)> spoil;
    // Counts phases from 1. 0 stands for a fault in the level itself, outside its phases.
    int phaseNumber;
    // The full path inside the phase, or inside the level when phaseNumber is 0. It is compared
    // for equality, so the indices in brackets, which count from 0, must match too.
    std::string field;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of BadInput. A failing case is then shown by its name and not as raw bytes.
void PrintTo(const BadInput& input, std::ostream* out) {
    *out << input.name;
}

// Adds no state. It only ties the test body below to the table that supplies its parameters.
class LevelDataLoaderBadInput : public testing::TestWithParam<BadInput> {};

// Runs once for each row of the table: build a valid level, spoil it, parse it, then compare the
// parts of the exception with the row.
TEST_P(LevelDataLoaderBadInput, NamesFileLevelPhaseAndField) {
    auto data = ValidLevel();
    GetParam().spoil(data);
    try {
        LevelDataLoader::ParseLevelDatum(data, "Levels/Level_T1.json");
        // Reached only if the parse accepts the spoiled level. Without it such a row would pass
        // silently, because the checks all sit in the catch block.
        FAIL() << "no error for " << GetParam().name;
    } catch (const LevelDataException& error) {
        EXPECT_EQ(error.File(), "Levels/Level_T1.json");
        // No row touches levelName, so the loader can name the level whichever field is at fault.
        EXPECT_EQ(error.Level(), "Level_T1");
        EXPECT_EQ(error.PhaseNumber(), GetParam().phaseNumber);
        EXPECT_EQ(error.Field(), GetParam().field);
        // The parts alone are not enough. The message text must also carry the file and the field,
        // so that a single logged line tells where to look.
        const std::string text = error.what();
        EXPECT_NE(text.find("[LevelData] Levels/Level_T1.json"), std::string::npos) << text;
        EXPECT_NE(text.find(GetParam().field), std::string::npos) << text;
    }
}

// Returns a reference into the document, so a change through it lands in the caller's JSON. Block
// builds on it and reaches the phase's only piece.
json& Phase(json& data) {
    return data["phaseData"][0];
}
json& Block(json& data) {
    return Phase(data)["blockDataArray"][0];
}

// Each row holds a name, the change, the phase number and the field path. Since ValidLevel has one
// phase, the number is 1 for a fault inside it and 0 for a fault above it.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelDataLoaderBadInput,
    testing::Values(
        BadInput{"no phases", [](json& d) { d["phaseData"] = json::array(); }, 0, "phaseData"},
        BadInput{"bad difficulty", [](json& d) { d["difficulty"] = "Brutal"; }, 0, "difficulty"},
        BadInput{"unknown level field", [](json& d) { d["phaseDatas"] = 1; }, 0, "phaseDatas"},
        BadInput{"grid missing", [](json& d) { Phase(d).erase("phaseGridData"); }, 1,
                 "phaseGridData"},
        BadInput{"grid without rows",
                 [](json& d) { Phase(d)["phaseGridData"]["rowDataArray"] = json::array(); }, 1,
                 "phaseGridData.rowDataArray"},
        BadInput{"row longer than the bottom row",
                 [](json& d) {
                     // Four cells stand above a bottom row of three. A shorter row is filled up
                     // with Blank, but a longer one is an error, because the bottom row sets the
                     // width.
                     Phase(d)["phaseGridData"]["rowDataArray"][1]["rowGridElements"] =
                         json::array({"A", "B", "C", "D"});
                 },
                 1, "phaseGridData.rowDataArray[1].rowGridElements"},
        BadInput{
            "unknown grid element",
            [](json& d) { Phase(d)["phaseGridData"]["rowDataArray"][0]["rowGridElements"][1] = 3; },
            1, "phaseGridData.rowDataArray[0].rowGridElements[1]"},
        BadInput{"lower-case letter element",
                 [](json& d) {
                     // Letters are matched by case: "T" is an element of the valid piece, while
                     // "t" is refused.
                     Phase(d)["phaseGridData"]["rowDataArray"][0]["rowGridElements"][2] = "t";
                 },
                 1, "phaseGridData.rowDataArray[0].rowGridElements[2]"},
        BadInput{"piece without correct position",
                 [](json& d) { Block(d)["correctPositions"] = json::array(); }, 1,
                 "blockDataArray[0].correctPositions"},
        BadInput{"position without y", [](json& d) { Block(d)["correctPositions"][0].erase("y"); },
                 1, "blockDataArray[0].correctPositions[0].y"},
        BadInput{"piece of blanks only",
                 [](json& d) {
                     // The number 0 and the name "Void" are both valid cells, so no single cell is
                     // at fault. The path therefore names the whole rowDataArray: a piece needs at
                     // least one filled square.
                     Block(d)["rowDataArray"][0]["rowGridElements"] = json::array({0, "Void"});
                 },
                 1, "blockDataArray[0].rowDataArray"},
        BadInput{"lower-case phase word", [](json& d) { Phase(d)["phaseWords"][0] = "cat"; }, 1,
                 "phaseWords[0]"},
        BadInput{"key without colour", [](json& d) { Phase(d)["lockKeysArray"][0].erase("type"); },
                 1, "lockKeysArray[0].type"},
        BadInput{"lock row wider than the grid",
                 [](json& d) {
                     // The grid is three cells wide and this row has four. The values are all 0,
                     // so it is the length of the row that has to be refused.
                     Phase(d)["lockGridData"]["lockRowDataArray"][0]["lockArray"] =
                         json::array({0, 0, 0, 0});
                 },
                 1, "lockGridData.lockRowDataArray[0].lockArray"},
        BadInput{"lock on a void cell",
                 [](json& d) {
                     // The valid level has just one lock row. Indexing a non-const json array one
                     // past its end appends an element, so this creates row 1, whose first lock
                     // falls on (0, 1), the Void cell.
                     Phase(d)["lockGridData"]["lockRowDataArray"][1]["lockArray"] =
                         json::array({"Blue"});
                 },
                 1, "lockGridData.lockRowDataArray[1].lockArray[0]"},
        BadInput{"flag that is not a bool",
                 [](json& d) { Phase(d)["usesCustomGridAreaOffsets"] = "yes"; }, 1,
                 "usesCustomGridAreaOffsets"},
        BadInput{"no pieces", [](json& d) { Phase(d)["blockDataArray"] = json::array(); }, 1,
                 "blockDataArray"},
        BadInput{"correct position past the right edge",
                 [](json& d) { Block(d)["correctPositions"][0]["x"] = 2; }, 1,
                 "blockDataArray[0].correctPositions[0]"},
        BadInput{"correct position below the grid",
                 [](json& d) { Block(d)["correctPositions"][0]["y"] = -1; }, 1,
                 "blockDataArray[0].correctPositions[0]"},
        BadInput{"later correct position outside the grid",
                 [](json& d) {
                     // The first position stays valid and the second starts at y 2, while a grid
                     // of height 2 has rows 0 and 1. The index 1 in the expected path shows that
                     // positions after the first are checked as well.
                     Block(d)["correctPositions"].push_back(json{{"x", 1}, {"y", 2}});
                 },
                 1, "blockDataArray[0].correctPositions[1]"},
        BadInput{"huge unsigned position that would wrap to -1",
                 [](json& d) { Block(d)["correctPositions"][0]["x"] = 18446744073709551615ull; }, 1,
                 "blockDataArray[0].correctPositions[0].x"},
        BadInput{"position whose squares overflow past the int range",
                 [](json& d) { Block(d)["correctPositions"][0]["x"] = 2147483647; }, 1,
                 "blockDataArray[0].correctPositions[0]"},
        BadInput{"staging without rows",
                 [](json& d) {
                     // The flag is on, so the settings are in use and a row count of 0 leaves no
                     // staging area. Switching the flag on with no settings at all is reported
                     // under the same field.
                     Phase(d)["usesCustomSpawnAreaSettings"] = true;
                     Phase(d)["spawnAreaSettings"] = json{{"rowCount", 0}, {"columnCount", 4}};
                 },
                 1, "spawnAreaSettings.rowCount"},
        BadInput{"staging with more rows than anything could fill",
                 [](json& d) {
                     // 2147483647 is the largest 32-bit int, and four columns of that many rows
                     // would not fit an int, so the count needs an upper bound as well as a lower
                     // one.
                     Phase(d)["usesCustomSpawnAreaSettings"] = true;
                     Phase(d)["spawnAreaSettings"] =
                         json{{"rowCount", 2147483647}, {"columnCount", 4}};
                 },
                 1, "spawnAreaSettings.rowCount"},
        BadInput{"staging with negative rows",
                 [](json& d) {
                     // The custom flag stays off here. A negative count is refused even when the
                     // settings would not be used.
                     Phase(d)["spawnAreaSettings"] = json{{"rowCount", -2}};
                 },
                 1, "spawnAreaSettings.rowCount"},
        BadInput{"huge grid offset",
                 [](json& d) {
                     // 1e30 still fits a float, so this row needs a limit on the size of an offset
                     // and not just a check that the conversion works.
                     Phase(d)["usesCustomGridAreaOffsets"] = true;
                     Phase(d)["customGridAreaOffsets"] = json{{"leftOffset", 1e30}};
                 },
                 1, "customGridAreaOffsets.leftOffset"},
        BadInput{"grid offset too large for a float",
                 [](json& d) {
                     // The largest float is about 3.4e38, so 1e300 cannot be converted at all. The
                     // flag is not set, which shows that offsets are checked whether or not they
                     // are in use.
                     Phase(d)["customGridAreaOffsets"] = json{{"topOffset", 1e300}};
                 },
                 1, "customGridAreaOffsets.topOffset"},
        BadInput{"custom staging that gives no settings",
                 [](json& d) { Phase(d)["usesCustomSpawnAreaSettings"] = true; }, 1,
                 "spawnAreaSettings.rowCount"},
        BadInput{"grid under both its names",
                 [](json& d) { Phase(d)["levelGridData"] = Phase(d)["phaseGridData"]; }, 1,
                 "levelGridData"},
        BadInput{"huge staging offset",
                 [](json& d) {
                     // The row count of 2 is acceptable, so the check gets as far as the nested
                     // offset. The limit holds for negative offsets too, and the path runs through
                     // areaOffsets.
                     Phase(d)["spawnAreaSettings"] =
                         json{{"rowCount", 2}, {"areaOffsets", {{"bottomOffset", -5000}}}};
                 },
                 1, "spawnAreaSettings.areaOffsets.bottomOffset"}),
    [](const testing::TestParamInfo<BadInput>& param) {
        // Test names may hold only letters, digits and underscores, so "position without y"
        // becomes "position_without_y". Two rows whose names differ only in punctuation would end
        // up the same, and GoogleTest refuses repeated names.
        std::string name = param.param.name;
        for (auto& c : name) {
            // isalnum is undefined for negative values other than EOF, and a plain char can be
            // negative, hence the cast.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

TEST(LevelDataLoader, NamesTheRightPhaseOfALaterPhase) {
    auto data = ValidLevel();
    // The second phase starts as a copy of the valid first one, so only the change on the next
    // line can cause the error.
    data["phaseData"].push_back(data["phaseData"][0]);
    data["phaseData"][1]["blockDataArray"][0]["correctPositions"] = json::array();
    try {
        LevelDataLoader::ParseLevelDatum(data, "f.json");
        FAIL();
    } catch (const LevelDataException& error) {
        // The faulty phase has index 1 in the array but is reported as 2, because phase numbers
        // count from 1.
        EXPECT_EQ(error.PhaseNumber(), 2);
    }
}

// A file that cannot be opened and a file that is not valid JSON must both arrive as
// LevelDataException, so a caller needs to catch just one type.
TEST(LevelDataLoader, ReportsUnreadableAndMalformedFiles) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "plovets_loader_files";
    // Files left by an earlier run are cleared first, so missing.json is sure to be absent.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    EXPECT_THROW(LevelDataLoader::LoadLevelDatum(folder / "missing.json"), LevelDataException);
    // The text stops where a value should follow, so it is not valid JSON. The unnamed stream
    // closes at the end of the statement, which puts the text on disk before the load.
    std::ofstream(folder / "broken.json") << "{\"levelName\": ";
    try {
        LevelDataLoader::LoadLevelDatum(folder / "broken.json");
        FAIL();
    } catch (const LevelDataException& error) {
        EXPECT_NE(std::string(error.what()).find("broken.json"), std::string::npos);
    }
}

TEST(LevelDataLoader, LoadsAFolderInNameOrderAndRejectsRepeatedNames) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "plovets_loader_folder";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto second = ValidLevel();
    second["levelName"] = "Level_T2";
    // b.json is written before a.json, yet Level_T1 from a.json must come first. The order
    // therefore cannot be that in which the files were made.
    std::ofstream(folder / "b.json") << second.dump();
    std::ofstream(folder / "a.json") << ValidLevel().dump();
    // This text is not JSON, so reading it would fail the load. Only files with the json extension
    // may be taken.
    std::ofstream(folder / "notes.txt") << "ignored";
    const auto data = LevelDataLoader::LoadLevelData(folder);
    ASSERT_EQ(data.levelDataArray.size(), 2u);
    EXPECT_EQ(data.levelDataArray[0].levelName, "Level_T1");
    EXPECT_EQ(data.levelDataArray[1].levelName, "Level_T2");

    // This repeats Level_T1, which a.json already holds. c.json comes later in name order, so it
    // is the file the error has to blame.
    std::ofstream(folder / "c.json") << ValidLevel().dump();
    try {
        LevelDataLoader::LoadLevelData(folder);
        FAIL();
    } catch (const LevelDataException& error) {
        EXPECT_EQ(error.Field(), "levelName");
        EXPECT_NE(error.File().find("c.json"), std::string::npos);
    }
}

TEST(LevelDataLoader, ReadsTheTimeTableAndRejectsBadEntries) {
    const auto table = LevelDataLoader::ParseTimeLimitedLevelsData(
        json::parse(R"({"levelTimeData": {"LevelTimeDataArray": [
            {"levelName": "L1", "timeLimit": 90, "firstThreshold": 50, "secondThreshold": 25}
        ]}})"),
        "Time.json");
    ASSERT_EQ(table.levelTimeData.LevelTimeDataArray.size(), 1u);
    EXPECT_EQ(table.levelTimeData.LevelTimeDataArray[0].timeLimit, 90);

    // Holds only the array of entries as text; the loop wraps it in the two outer objects. Several
    // rows pin rules between values: a firstThreshold of 140 is refused, and a secondThreshold of
    // 40 above a firstThreshold of 20 is blamed on the second.
    const struct {
        const char* entries;
        std::string field;
        // Left empty where the wording of the message is not checked. The default lets a row give
        // only its entries and field.
        std::string problem = {};
    } cases[] = {
        {R"([{"levelName": "L1", "timeLimit": 60}, {"levelName": "L1"}])",
         "levelTimeData.LevelTimeDataArray[1].levelName"},
        {R"([{"levelName": "L1"}])", "levelTimeData.LevelTimeDataArray[0].timeLimit",
         "is missing"},
        {R"([{"levelName": "L1", "timeLimit": 0}])",
         "levelTimeData.LevelTimeDataArray[0].timeLimit"},
        {R"([{"levelName": "L1", "timeLimit": -30}])",
         "levelTimeData.LevelTimeDataArray[0].timeLimit"},
        {R"([{"levelName": "L1", "timeLimit": 60.5}])",
         "levelTimeData.LevelTimeDataArray[0].timeLimit"},
        {R"([{"levelName": "L1", "timeLimit": 60, "firstThreshold": 140}])",
         "levelTimeData.LevelTimeDataArray[0].firstThreshold"},
        {R"([{"levelName": "L1", "timeLimit": 60, "firstThreshold": 20, "secondThreshold": 40}])",
         "levelTimeData.LevelTimeDataArray[0].secondThreshold"},
    };
    // In the first row the repeated L1 also lacks a timeLimit, yet levelName is expected: the
    // repeated name is reported before the missing limit.
    for (const auto& c : cases) {
        json data;
        data["levelTimeData"]["LevelTimeDataArray"] = json::parse(c.entries);
        try {
            LevelDataLoader::ParseTimeLimitedLevelsData(data, "Time.json");
            // Unlike FAIL, this records the failure without leaving the test, so the remaining
            // rows still run.
            ADD_FAILURE() << "no error for " << c.entries;
        } catch (const LevelDataException& error) {
            EXPECT_EQ(error.Field(), c.field) << c.entries;
            // Every faulty entry here is called L1, so the error can name the level even when the
            // name itself is the repeated one.
            EXPECT_EQ(error.Level(), "L1");
            if (!c.problem.empty()) {
                EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos)
                    << error.what();
            }
        }
    }
}

TEST(LevelDataLoader, ReadsTheLevelOrder) {
    const auto order = LevelDataLoader::ParseLevelOrder(
        json::parse(R"({"levelNamesInOrder": ["A", "B"]})"), "Order.json");
    EXPECT_EQ(order.LevelNamesInOrder(), (std::vector<std::string>{"A", "B"}));
    try {
        // A number among the names is refused and not turned into text. The path points at its
        // index, 1, and not at the whole list.
        LevelDataLoader::ParseLevelOrder(json::parse(R"({"levelNamesInOrder": ["A", 3]})"),
                                         "Order.json");
        FAIL();
    } catch (const LevelDataException& error) {
        EXPECT_EQ(error.Field(), "levelNamesInOrder[1]");
    }
}

}  // namespace
