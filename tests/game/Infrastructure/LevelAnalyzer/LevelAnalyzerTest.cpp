// The level analyser's answers: on hand-made phases for each rule, and on the shipped levels
// checked against the level data itself.
#include "game/Infrastructure/LevelAnalyzer/RuntimeLevelAnalyzer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/serialization/JsonSettingsReader.h"
#include "engine/support/EngineFixture.h"
#include "game/CoreGameplay/LevelSystems/Staging/AdaptiveWidthStagingConstructor.h"
#include "game/Level/LevelContentLoader.h"
#include "game/Level/PlovetsWorldParameters.h"

namespace korvel::Plovets::Infrastructure::LevelAnalyzer {
namespace {

using CoreGameplay::Systems::LevelManagers::LevelManagerParameters;
using Data::BlockData;
using Data::GridElement;
using Data::LevelDatum;
using Data::PhaseDatum;

// The staging and grid settings the game plays with.
LevelManagerParameters ShippedLevelManagerParameters() {
    // Returned by value, so each caller owns its settings and a change in one test cannot reach
    // another.
    return *engine::JsonSettingsReader::ReadFile<LevelManagerParameters>(
        std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" / "LevelManagerParameters.json");
}

// Each inner list is one row, so {{A, B}, {A, O}, {B, B}} is a piece 2 wide and 3 high. The
// argument is taken by value, which allows its rows to be moved out.
BlockData Block(std::vector<std::vector<GridElement>> rows) {
    BlockData block;
    for (auto& row : rows)
        block.rowDataArray.push_back({std::move(row)});
    return block;
}

// Builds a phase with a blank 5x5 grid, so hand-made phases differ only in their pieces.
PhaseDatum Phase(std::vector<BlockData> blocks) {
    PhaseDatum phase;
    for (int y = 0; y < 5; ++y)
        phase.phaseGridData.rowDataArray.push_back({std::vector<GridElement>(5, GridElement::Blank)});
    phase.blockDataArray = std::move(blocks);
    return phase;
}

// Rests on the engine fixture because the analysis works with game objects and the shipped-level
// test steps frames.
class LevelAnalyzerTest : public engine::testing::EngineFixture {
protected:
    // Drops the colours so that a whole report compares as plain text; colours are then checked
    // line by line where they matter.
    static std::vector<std::string> Texts(const std::vector<ResultLine>& lines) {
        std::vector<std::string> texts;
        for (const auto& line : lines)
            texts.push_back(line.second);
        return texts;
    }

    LevelManagerParameters parameters = ShippedLevelManagerParameters();
};

TEST_F(LevelAnalyzerTest, NamesTheLevelPhasesAndDuplicates) {
    const GridElement A = GridElement::A, B = GridElement::B, O = GridElement::Obstacle;
    LevelDatum level;
    level.levelName = "Level_X";
    // Two identical 2x3 pieces in phase 0; same-size pieces that differ in phase 1.
    level.phaseData = {Phase({Block({{A, B}, {A, O}, {B, B}}), Block({{A, B}, {A, O}, {B, B}}),
                              Block({{A}})}),
                       Phase({Block({{A, B}}), Block({{B, A}})})};
    // Level_X stands second in the order, which gives "-Index: 1-" in the header. The leading "3."
    // is the number passed to AnalyseLevel and has nothing to do with the order.
    Level::LevelOrderContainer order{{"Level_Y", "Level_X"}};
    std::vector<ResultLine> result;
    int destroyed = 0;
    // Returns the indices of the phases that need more than one page. The callback receives the
    // root object of each analysed phase and has to dispose of it, so two phases mean two calls.
    const std::vector<int> overflowing = LevelAnalyzerTools::AnalyseLevel(
        level, result, 3, order, parameters, [&](engine::GameObject& root) {
            ++destroyed;
            engine::Object::Destroy(root);
        });
    EXPECT_TRUE(overflowing.empty());
    EXPECT_EQ(destroyed, 2);
    // Phase 0 gets a single duplicate line for its matching pair. Phase 1 gets none: its pieces
    // are both 2x1, but their cells are in a different order, so equal size is not enough.
    EXPECT_EQ(Texts(result), (std::vector<std::string>{
                                 "3. Level: Level_X -Index: 1-",
                                 "\tPhase 0 Page Count:1",
                                 "\tPhase 0 duplicate blocks detected. (BlockSize:2x3)",
                                 "\tPhase 1 Page Count:1",
                                 "-------",
                             }));
    EXPECT_EQ(result[0].first, engine::Color::white());
    // Page counts that fit are cyan, while duplicates are red.
    EXPECT_EQ(result[1].first, LevelAnalyzerTools::Cyan);
    EXPECT_EQ(result[2].first, engine::Color::red());

    // A level missing from the order is still analysed, under a yellow header.
    std::vector<ResultLine> missing;
    (void)LevelAnalyzerTools::AnalyseLevel(level, missing, 0, Level::LevelOrderContainer{},
                                           parameters, {});
    EXPECT_EQ(missing[0].second, "0. Level: Level_X -Not present on the level order.-");
    EXPECT_EQ(missing[0].first, engine::Color::yellow());
}

TEST_F(LevelAnalyzerTest, ManyPiecesOverflowOnePage) {
    const GridElement A = GridElement::A;
    std::vector<BlockData> blocks;
    // Fourteen pieces, each 3 wide and 2 high, are more than one page holds with the shipped
    // settings.
    for (int i = 0; i < 14; ++i)
        blocks.push_back(Block({{A, A, A}, {A, A, A}}));
    std::vector<ResultLine> result;
    LevelDatum level;
    level.levelName = "Crowded";
    level.phaseData = {Phase(blocks)};
    const auto overflowing =
        LevelAnalyzerTools::AnalyseLevel(level, result, 0, {}, parameters, {});
    // The list holds phase indices, not page counts: the only phase, number 0, overflows.
    EXPECT_EQ(overflowing, std::vector<int>{0});
    EXPECT_EQ(result[1].first, engine::Color::red());
    // Asks for the count directly, so the list above and the page count have to agree.
    EXPECT_GT(LevelAnalyzerTools::GetPhasePageCount(level.phaseData[0], parameters, {}), 1);
}

// The shipped levels: the overflow summary names exactly the phases whose piece sizes pack into
// more than one page, the duplicate lines the phases whose pieces repeat, and the headers the
// levels the order leaves out.
TEST_F(LevelAnalyzerTest, AnswersOnTheShippedLevels) {
    auto world = std::make_shared<Level::PlovetsWorldParameters>();
    Level::LevelContentLoader::Load(std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Levels",
                                    *world);
    // A copy of the loaded levels, which both the analyser and the expectations below read.
    auto data = std::make_shared<Data::LevelData>(world->standardLevelData);
    const auto& names = world->standardLevelOrderContainer.levelNamesInOrder;
    ASSERT_FALSE(data->levelDataArray.empty());

    auto& holder = engine::GameObject::Create("Analyzer");
    auto& analyzer = holder.AddComponent<RuntimeLevelAnalyzer>();
    RuntimeLevelAnalyzer::Game game;
    // A log shared by the hooks, so that their order can be compared at the end.
    std::vector<std::string> calls;
    game.setUiEnabled = [&](bool on) { calls.push_back(on ? "ui on" : "ui off"); };
    game.setDeveloperMenuVisible = [&](bool on) { calls.push_back(on ? "menu on" : "menu off"); };
    // This and the other hooks taking a callback call it at once, so opening and closing finish
    // within a single call and need no frames.
    game.stashLoadedState = [&](std::function<void()> done) {
        calls.push_back("stash");
        done();
    };
    game.setWillAutoCreateTheNextLevel = [&](bool on) {
        calls.push_back(on ? "auto on" : "auto off");
    };
    game.levelProcessBegin = [&](std::function<void()> done) {
        calls.push_back("load level scene");
        done();
    };
    game.forceLevelProcessEnd = [&](std::function<void()> done) {
        calls.push_back("end level");
        done();
    };
    game.restoreStashedState = [&](std::function<void()> done) {
        calls.push_back("restore");
        done();
    };
    game.stagingOffsets = [] { return Data::AreaOffsetHolder{5, 5, 66, 4}; };
    // Fixed borders make the printed figures predictable: from -4 to 4 is the inner width of 8
    // expected below.
    game.areaBorders = [](const Data::AreaOffsetHolder&) {
        return CoreGameplay::AreaBorders{-4.0f, 4.0f, -1.0f, -6.0f};
    };
    analyzer.Setup(game, data, world->standardLevelOrderContainer,
                   std::make_shared<LevelManagerParameters>(ShippedLevelManagerParameters()));

    analyzer.DisplayLevelAnalyzer();
    // Fatal, because the output and the analysis below depend on the panel being open.
    ASSERT_TRUE(analyzer.IsPanelShown());
    EXPECT_NE(analyzer.OutputText().find("InnerArea Width:8"), std::string::npos);
    EXPECT_NE(analyzer.OutputText().find("InnerArea Width Post Clamp:6.65"), std::string::npos);
    EXPECT_NE(analyzer.OutputText().find("Resulting DownscaleRatio:1"), std::string::npos);

    analyzer.StartAnalyzing();
    const int total = static_cast<int>(data->levelDataArray.size());
    // One level is analysed per frame. The limit leaves two spare frames, so an analysis that
    // never ends fails the check after the loop instead of hanging the test.
    for (int frame = 0; frame < total + 2 && analyzer.IsAnalyzing(); ++frame) {
        Step();
        if (frame == 0) {
            // A single step must have finished exactly one level; doing all of them at once would
            // show the full count here.
            EXPECT_EQ(analyzer.ProgressText(), "1/" + std::to_string(total));
        }
    }
    EXPECT_FALSE(analyzer.IsAnalyzing());
    EXPECT_EQ(analyzer.ProgressText(), std::to_string(total) + "/" + std::to_string(total));
    const std::string& output = analyzer.OutputText();

    // What the data itself says: the packing plan of each phase's piece sizes in the fixed
    // staging area, without building a single piece.
    const LevelManagerParameters defaults = ShippedLevelManagerParameters();
    const auto& staging = defaults.stageControllerSettings.plovetControllerSettings;
    const auto& grid = defaults.stageControllerSettings.gridControllerLevelSettings;
    // Rebuilt in the analyser's own wording. If phases 0 and 2 of the level at index 5 overflow,
    // this gets "LO Index:5 Phase 0 Phase 2"; levels without overflow add nothing.
    std::string expectedSummary;
    for (std::size_t i = 0; i < data->levelDataArray.size(); ++i) {
        std::string phases;
        const auto& level = data->levelDataArray[i];
        for (std::size_t p = 0; p < level.phaseData.size(); ++p) {
            const PhaseDatum& phase = level.phaseData[p];
            // The plan depends on piece sizes alone, so width and height are enough and the cells
            // can be ignored.
            std::vector<CoreGameplay::LevelSystems::Staging::PieceSize> sizes;
            for (const BlockData& block : phase.blockDataArray)
                sizes.push_back({block.Width(), block.Height()});
            // The shared spawn area applies unless the phase brings its own. A custom area with an
            // empty row size override still takes that one field from the shared settings, so
            // replacing the whole struct without the inner check would give a different plan.
            Data::PlovetSpawnAreaSettings chosen = staging.pvSpawnAreaSettings;
            if (phase.usesCustomSpawnAreaSettings) {
                chosen = phase.spawnAreaSettings;
                if (chosen.rowSizeOverride.empty())
                    chosen.rowSizeOverride = staging.pvSpawnAreaSettings.rowSizeOverride;
            }
            // Uses the analyser's fixed area constants and the grid's cell length limits, so the
            // result does not depend on the borders supplied by the hook above.
            const auto plan = CoreGameplay::LevelSystems::Staging::AdaptiveWidthStagingConstructor::Plan(
                sizes, chosen,
                {LevelAnalyzerTools::AreaLeft, LevelAnalyzerTools::AreaRight,
                 LevelAnalyzerTools::AreaTop, LevelAnalyzerTools::AreaBottom},
                {grid.minCellLength, grid.maxCellLength});
            // One entry per page, so more than one means that the phase overflows.
            if (plan.pagePositions.size() > 1)
                phases += " Phase " + std::to_string(p);
        }
        if (!phases.empty())
            expectedSummary += "LO Index:" + std::to_string(i) + phases;
    }
    // The expectation was computed with the planner for this tile type. If the shipped settings
    // switched to another type the comparison would mean nothing, so the test stops here.
    ASSERT_EQ(staging.pvSpawnAreaSettings.stagingTileType, Data::StagingTileType::ElasticWidth);
    // Which branch runs depends on the shipped levels, so both forms of the opening text are
    // covered.
    if (expectedSummary.empty()) {
        // Calling rfind with position 0 can only match at the very start, which makes this a
        // starts-with check.
        EXPECT_EQ(output.rfind("<color=green>No Staging Area Overflow Detected.</color>\n\n", 0),
                  0u);
    } else {
        // "Memory Info:" has to follow the summary directly, which proves that no further level
        // was listed after the expected ones.
        EXPECT_EQ(output.rfind("<color=red>Level Staging Area Overflow Detected:</color>\n" +
                                   expectedSummary + "Memory Info:",
                               0),
                  0u)
            << "expected " << expectedSummary << "\n" << output.substr(0, 400);
    }

    // Keyed by level name and phase, so a phase counts once however many pairs repeat. Three
    // identical pieces form three pairs but leave a single entry, just as the analyser writes a
    // single line.
    std::set<std::string> expectedDuplicates;
    int missingFromOrder = 0;
    for (std::size_t i = 0; i < data->levelDataArray.size(); ++i) {
        const LevelDatum& level = data->levelDataArray[i];
        // Counts levels whose name is absent from the order; each of them should get the header
        // that says so.
        if (std::find(names.begin(), names.end(), level.levelName) == names.end())
            ++missingFromOrder;
        for (std::size_t p = 0; p < level.phaseData.size(); ++p) {
            const auto& blocks = level.phaseData[p].blockDataArray;
            for (std::size_t a = 0; a < blocks.size(); ++a) {
                // Starting at a + 1 compares each pair once and never a piece with itself.
                for (std::size_t b = a + 1; b < blocks.size(); ++b) {
                    // Compares the cells and not just the dimensions, the same rule the hand-made
                    // phases check above.
                    if (blocks[a].rowDataArray == blocks[b].rowDataArray) {
                        expectedDuplicates.insert(level.levelName + " phase " + std::to_string(p));
                    }
                }
            }
        }
    }
    int duplicateLines = 0;
    int notInOrder = 0;
    std::size_t at = 0;
    // Counts occurrences in the output. Moving on by one after each hit is what ends the loop,
    // since find would otherwise return the same position again.
    while ((at = output.find("duplicate blocks detected", at)) != std::string::npos) {
        ++duplicateLines;
        ++at;
    }
    // The second count has to start again from the beginning of the text.
    at = 0;
    while ((at = output.find("Not present on the level order.", at)) != std::string::npos) {
        ++notInOrder;
        ++at;
    }
    EXPECT_EQ(duplicateLines, static_cast<int>(expectedDuplicates.size()));
    EXPECT_EQ(notInOrder, missingFromOrder);

    analyzer.CloseLevelAnalyzer();
    EXPECT_FALSE(analyzer.IsPanelShown());
    // The sequence is the contract with the game. On opening, the state is stashed and automatic
    // level creation switched off before the empty level scene loads, and the UI returns only
    // after that. On closing, the analyser's level ends before the stashed one is restored, and
    // automatic creation comes back last.
    EXPECT_EQ(calls, (std::vector<std::string>{"ui off", "menu off", "stash", "auto off",
                                               "load level scene", "ui on", "end level",
                                               "restore", "menu on", "auto on"}));
}

TEST(RuntimeLevelAnalyzerColourTest, WritesOpaqueHex) {
    // The alpha of 0.2 is ignored and written as FF, so text stays fully opaque. The other
    // channels map 1.0 to FF and 0.0 to 00, in the order red, green, blue, alpha.
    EXPECT_EQ(RuntimeLevelAnalyzer::GetColorHexString({1.0f, 0.0f, 0.0f, 0.2f}), "FF0000FF");
    EXPECT_EQ(RuntimeLevelAnalyzer::GetColorHexString(LevelAnalyzerTools::Cyan), "00FFFFFF");
}

}  // namespace
}  // namespace korvel::Plovets::Infrastructure::LevelAnalyzer
