// The level writer and the level reader agree: a level using every cell, lock and difficulty
// name, written and read back, is the same level, and every shipped file read and written
// again is the same file, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/serialization/Fields.h"
#include "game/Data/LevelDataLoader.h"
#include "game/Level/LevelContentLoader.h"
#include "tools/levelgen/LevelJsonWriter.h"

namespace {

using namespace korvel::Plovets::Data;

TEST(LevelJsonWriter, WhatItWritesTheLoaderReadsBackUnchanged) {
    // The values come from the serializer's own name tables, so a name added to one of them is
    // covered here without a change to the test.
    const auto& elements = engine::EnumNames<GridElement>::values;
    const auto& locks = engine::EnumNames<LockType>::values;
    const auto& difficulties = engine::EnumNames<LevelDifficulty>::values;
    for (const auto& [difficulty, difficultyName] : difficulties) {
        SCOPED_TRACE(std::string(difficultyName));
        LevelDatum level;
        level.levelName = "Level_RoundTrip";
        level.difficulty = difficulty;
        PhaseDatum phase;
        // One row holding every element, and a fixed letter row the piece sits on.
        RowData all;
        for (const auto& [element, name] : elements) {
            all.rowGridElements.push_back(element);
        }
        RowData blanks;
        // As wide as the row of elements, so both rows of the grid have the same length.
        blanks.rowGridElements.assign(all.rowGridElements.size(), GridElement::Blank);
        phase.phaseGridData.rowDataArray = {blanks, all};
        BlockData piece;
        piece.rowDataArray = {RowData{{GridElement::A, GridElement::Obstacle}}};
        // The piece is two cells wide, so its second position reaches column 3 and the grid needs
        // at least four columns; the loader refuses a piece that leaves the grid.
        piece.correctPositions = {{0, 0}, {2, 0}};
        phase.blockDataArray = {piece};
        phase.phaseWords = {"CAT"};
        LockRowData lockRow;
        for (const auto& [type, name] : locks) {
            lockRow.lockArray.push_back(type);
            // One key for each lock type, all with the same word. That is enough for a round trip,
            // which asks only that the loader accepts the level and not that it can be played.
            phase.lockKeysArray.push_back({"CAT", type});
        }
        phase.lockGridData.lockRowDataArray = {lockRow};
        level.phaseData = {phase};

        // Goes through the formatted text and not just the JSON object, so the formatting is part
        // of what is tested.
        const auto text =
            plovets::tools::LevelJsonWriter::Format(plovets::tools::LevelJsonWriter::ToJson(level));
        const auto back = LevelDataLoader::ParseLevelDatum(nlohmann::json::parse(text), "rt.json");
        EXPECT_EQ(back.difficulty, level.difficulty);
        // Stops the test here if the count is wrong, since the lines below index the first phase.
        ASSERT_EQ(back.phaseData.size(), 1u);
        EXPECT_EQ(back.phaseData[0].phaseGridData, phase.phaseGridData);
        EXPECT_EQ(back.phaseData[0].blockDataArray[0].rowDataArray, piece.rowDataArray);
        EXPECT_EQ(back.phaseData[0].blockDataArray[0].correctPositions, piece.correctPositions);
        EXPECT_EQ(back.phaseData[0].lockKeysArray, phase.lockKeysArray);
        EXPECT_EQ(back.phaseData[0].lockGridData.lockRowDataArray[0].lockArray, lockRow.lockArray);
        // Names, not numbers, in the file.
        EXPECT_NE(text.find("\"Obstacle\""), std::string::npos);
        // With the quotes included, only a whole JSON string matches and not a part of a longer
        // name.
        EXPECT_NE(text.find("\"" + std::string(difficultyName) + "\""), std::string::npos);
    }
}

// A phase with its own staging layout and grid offsets keeps them through the writer; a
// phase without them writes neither.
TEST(LevelJsonWriter, KeepsAPhasesOwnStagingAndOffsetsAndLeavesOutDefaultOnes) {
    LevelDatum level;
    level.levelName = "Level_Custom";
    PhaseDatum phase;
    phase.phaseGridData.rowDataArray = {RowData{{GridElement::Blank, GridElement::Blank}}};
    BlockData piece;
    piece.rowDataArray = {RowData{{GridElement::A}}};
    piece.correctPositions = {{1, 0}};
    phase.blockDataArray = {piece};
    level.phaseData = {phase};
    // Neither flag is set yet, so neither block may show up in the text.
    const auto plain =
        plovets::tools::LevelJsonWriter::Format(plovets::tools::LevelJsonWriter::ToJson(level));
    EXPECT_EQ(plain.find("spawnAreaSettings"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("customGridAreaOffsets"), std::string::npos) << plain;

    // A reference into the level, because level.phaseData holds a copy and a change to the local
    // phase would no longer reach what is written.
    auto& custom = level.phaseData[0];
    custom.usesCustomSpawnAreaSettings = true;
    custom.spawnAreaSettings.rowCount = 1;  // no more rows than the phase has pieces
    custom.spawnAreaSettings.columnCount = 3;
    custom.spawnAreaSettings.sortType = SortType::RowsDescending;
    // This offset and the sizes and offset below are exact in binary, so they come back from the
    // text without rounding and can be compared for equality.
    custom.spawnAreaSettings.areaOffsets.bottomOffset = 12.5f;
    custom.spawnAreaSettings.rowSizeOverride = {RowSizeOverride{0.5f, 0.75f, 0.25f}};
    custom.usesCustomGridAreaOffsets = true;
    custom.customGridAreaOffsets.leftOffset = -8.0f;
    const auto text =
        plovets::tools::LevelJsonWriter::Format(plovets::tools::LevelJsonWriter::ToJson(level));
    const auto back = LevelDataLoader::ParseLevelDatum(nlohmann::json::parse(text), "custom.json");
    // Compares the whole level, so a field that the writer leaves out must come back from the
    // loader with the value it had.
    EXPECT_EQ(back, level) << text;
}

// Binary mode keeps line endings as they are on disk, which a comparison by byte needs. A file
// that can't be opened gives an empty string, which then differs from the text the writer makes.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LevelJsonWriter, RewritesEveryShippedLevelFileByteForByte) {
    using plovets::tools::LevelJsonWriter;
    const auto levels = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Levels";
    int files = 0;
    // The directory is walked in no fixed order, which does not matter because each file is
    // compared with itself alone.
    for (const auto& entry : std::filesystem::directory_iterator(levels / "Standard")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const auto level = LevelDataLoader::LoadLevelDatum(entry.path());
        // Key order, spacing and the end of the file all count, so a level edited by hand has to
        // keep the writer's layout. A field that the loader or the writer drops shows up here too.
        EXPECT_EQ(LevelJsonWriter::Format(LevelJsonWriter::ToJson(level)), Contents(entry.path()))
            << entry.path();
        ++files;
    }
    // Without this an empty folder would pass, as the loop would compare nothing.
    EXPECT_GT(files, 0);
    // The three files beside the Standard folder each have their own loader function, and ToJson
    // takes each of the loaded types, so they are compared one at a time outside the loop.
    const auto times = levels / "TimeLimitedLevelsData.json";
    EXPECT_EQ(LevelJsonWriter::Format(
                  LevelJsonWriter::ToJson(LevelDataLoader::LoadTimeLimitedLevelsData(times))),
              Contents(times));
    const auto order = levels / "LevelOrderContainer.json";
    EXPECT_EQ(
        LevelJsonWriter::Format(LevelJsonWriter::ToJson(LevelDataLoader::LoadLevelOrder(order))),
        Contents(order));
    const auto world = levels / "PlovetsWorldParameters.json";
    EXPECT_EQ(LevelJsonWriter::Format(LevelJsonWriter::ToJson(
                  korvel::Plovets::Level::LevelContentLoader::LoadWorldParametersFile(world))),
              Contents(world));
}

}  // namespace
