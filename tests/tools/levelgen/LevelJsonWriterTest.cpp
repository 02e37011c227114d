// The level writer and the level reader agree: a level using every cell, lock and difficulty
// name, written and read back, is the same level.
#include <gtest/gtest.h>

#include "engine/serialization/Fields.h"
#include "game/Data/LevelDataLoader.h"
#include "tools/levelgen/LevelJsonWriter.h"

namespace {

using namespace korvel::Plovets::Data;

TEST(LevelJsonWriter, WhatItWritesTheLoaderReadsBackUnchanged) {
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
        blanks.rowGridElements.assign(all.rowGridElements.size(), GridElement::Blank);
        phase.phaseGridData.rowDataArray = {blanks, all};
        BlockData piece;
        piece.rowDataArray = {RowData{{GridElement::A, GridElement::Obstacle}}};
        piece.correctPositions = {{0, 0}, {2, 0}};
        phase.blockDataArray = {piece};
        phase.phaseWords = {"CAT"};
        LockRowData lockRow;
        for (const auto& [type, name] : locks) {
            lockRow.lockArray.push_back(type);
            phase.lockKeysArray.push_back({"CAT", type});
        }
        phase.lockGridData.lockRowDataArray = {lockRow};
        level.phaseData = {phase};

        const auto text =
            plovets::tools::LevelJsonWriter::Format(plovets::tools::LevelJsonWriter::ToJson(level));
        const auto back = LevelDataLoader::ParseLevelDatum(nlohmann::json::parse(text), "rt.json");
        EXPECT_EQ(back.difficulty, level.difficulty);
        ASSERT_EQ(back.phaseData.size(), 1u);
        EXPECT_EQ(back.phaseData[0].phaseGridData, phase.phaseGridData);
        EXPECT_EQ(back.phaseData[0].blockDataArray[0].rowDataArray, piece.rowDataArray);
        EXPECT_EQ(back.phaseData[0].blockDataArray[0].correctPositions, piece.correctPositions);
        EXPECT_EQ(back.phaseData[0].lockKeysArray, phase.lockKeysArray);
        EXPECT_EQ(back.phaseData[0].lockGridData.lockRowDataArray[0].lockArray, lockRow.lockArray);
        // Names, not numbers, in the file.
        EXPECT_NE(text.find("\"Obstacle\""), std::string::npos);
        EXPECT_NE(text.find("\"" + std::string(difficultyName) + "\""), std::string::npos);
    }
}

}  // namespace
