// The board judge's scan after a drop: a full 10x10 phase with 12 placed pieces, judged
// through the real validator against the shipped word list.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Blocks/ResourceLoader.h"
#include "game/CoreGameplay/LevelSystems/Grid/LevelGrid.h"
#include "game/CoreGameplay/LevelSystems/Validation/Validator.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordLookup.h"
#include "game/CoreGameplay/Systems/GameplayAreaSystem.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelDataPersistenceController.h"

namespace {

using namespace korvel::Plovets;
using CoreGameplay::LevelSystems::Blocks::Plovet;

// Copies the whole file into one string through its stream buffer. A file that cannot be opened
// raises no error here: the result is just an empty string.
std::string ReadWords() {
    std::ifstream stream(std::string(PLOVETS_DEFAULT_ASSETS_DIR) + "/Words.txt");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Keeps the level record in memory only. Saving does nothing, so placing pieces causes no disk
// writes, and a reset puts back a default record.
class NoSave final : public CoreGameplay::Systems::LevelManagers::ILevelDataPersistenceController {
public:
    void SerializePersistence() override {}
    void ResetLevelPersistence() override { record = {}; }
    CoreGameplay::Systems::LevelManagers::LevelDataPersistence& LevelPersistence() override {
        return record;
    }
    CoreGameplay::Systems::LevelManagers::LevelDataPersistence record;
};

// Turns one line of text into grid elements: '#' is an obstacle, '.' a blank, and any other
// character is cast straight to the enum, so 'C' becomes the element with value 67. This relies on
// the enum numbering its letters by character code.
Data::RowData Row(const std::string& text) {
    Data::RowData row;
    for (char c : text) {
        row.rowGridElements.push_back(c == '#'   ? Data::GridElement::Obstacle
                                      : c == '.' ? Data::GridElement::Blank
                                                 : static_cast<Data::GridElement>(c));
    }
    return row;
}

// Every row and column holds closed runs; the twelve pieces are the words cut out below.
Data::PhaseDatum FullPhase() {
    const std::vector<std::string> board = {"CAT#DOG#EA", "ARE#ONE#AT", "TEN#GET#SO", "##########",
                                            "SEAT#BOAT#", "EARN#ONCE#", "ATOM#ANTS#", "TENT#TEAS#",
                                            "##########", "WORDSPLACE"};
    struct Cut {
        int x;
        int row;  // from the top
        int length;
    };
    // Four cuts of three letters and eight of four take 44 cells out of the board. Words left
    // uncut, such as TEN, GET and WORDSPLACE, stay in the grid as fixed letters.
    const Cut cuts[] = {{0, 0, 3}, {4, 0, 3}, {0, 1, 3}, {4, 1, 3}, {0, 4, 4}, {5, 4, 4},
                        {0, 5, 4}, {5, 5, 4}, {0, 6, 4}, {5, 6, 4}, {0, 7, 4}, {5, 7, 4}};
    std::vector<std::string> grid = board;
    Data::PhaseDatum phase;
    for (const auto& cut : cuts) {
        // Letters are read from the untouched board while the blanks go into grid. For {5, 4, 4},
        // row 4 is "SEAT#BOAT#": the piece gets BOAT, and those four cells of the grid row turn
        // into dots.
        const std::string letters = board[static_cast<std::size_t>(cut.row)].substr(
            static_cast<std::size_t>(cut.x), static_cast<std::size_t>(cut.length));
        grid[static_cast<std::size_t>(cut.row)].replace(static_cast<std::size_t>(cut.x),
                                                        letters.size(), letters.size(), '.');
        Data::BlockData piece;
        piece.rowDataArray = {Row(letters)};
        // Cuts count rows from the top but grid positions count from the bottom, so row 4 becomes
        // y = 9 - 4 = 5 and the top row y = 9.
        piece.correctPositions = {{cut.x, 9 - cut.row}};
        phase.blockDataArray.push_back(piece);
    }
    // The rows are added in reverse so that index 0 is the bottom row, WORDSPLACE, in line with
    // the flipped y of the pieces.
    for (auto it = grid.rbegin(); it != grid.rend(); ++it) {
        phase.phaseGridData.rowDataArray.push_back(Row(*it));
    }
    return phase;
}

void BM_ValidatorScanAfterDrop10x10With12Pieces(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    // The piece templates and the word list are set up through static calls, ahead of the grid and
    // the pieces that are built below.
    CoreGameplay::LevelSystems::Blocks::ResourceLoader::RegisterTemplates();
    CoreGameplay::LevelSystems::Validation::WordLookup::InitializeRuntime(ReadWords());
    CoreGameplay::Systems::GameplayAreaSystem area;
    area.Initialize({-6.0f, 6.0f, 10.0f, -10.0f});
    // Declared before the grid, as is the area, because the grid is given both; locals are
    // destroyed in reverse order, so they outlive it.
    NoSave persistence;
    CoreGameplay::LevelSystems::Grid::LevelGrid grid;
    grid.Initialize(
        {}, {}, [] {}, persistence, area);
    grid.LevelCreated();

    const auto phase = FullPhase();
    auto& root = engine::GameObject::Create("Phase");
    grid.PrepareForPhase(phase, root);
    auto pieces = std::make_shared<std::vector<engine::Handle<Plovet>>>();
    for (const auto& data : phase.blockDataArray) {
        auto& plovet =
            engine::GameObject::Create("Plovet", &root.transform()).AddComponent<Plovet>();
        plovet.Initialize({}, data, nullptr);
        pieces->emplace_back(&plovet);
    }
    // The vector is shared with the grid from the next line on. This copy of the handles keeps its
    // order and length whatever happens to the shared one, so index i still matches
    // blockDataArray[i] in the loop below.
    const auto all = *pieces;
    grid.RegisterPlovets(pieces);
    grid.CheckPersistentGrid();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Each piece has exactly one correct position, set in FullPhase, so front() is valid and
        // puts the piece back over the cells it was cut from.
        const auto at = phase.blockDataArray[i].correctPositions.front();
        grid.PlacePlovetOnGrid(*all[i], at.x, at.y, false, true);
    }
    auto& validator = *grid.GetValidator();
    for (auto _ : state) {
        // No piece moves between iterations, so each scan judges the same full board.
        validator.CheckGridCondition(false);
    }
    // The count comes from the latest scan and shows that the run judged a board with words on it.
    state.counters["found"] = validator.LastFoundWordsCount();
    grid.CleanUp();
}
BENCHMARK(BM_ValidatorScanAfterDrop10x10With12Pieces)->Unit(benchmark::kMicrosecond);

}  // namespace
