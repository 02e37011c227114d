// Building a phase and resuming it: the drawn grid, the saved placements and their replay,
// and what the stage flow hears while a phase is built.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "game/CoreGameplay/LevelSystems/KeysAndLocks/GridKeyAndLockController.h"
#include "game/CoreGameplay/LevelSystems/KeysAndLocks/KeyEntity.h"
#include "game/CoreGameplay/LevelSystems/Validation/Validator.h"
#include "game/support/PuzzleFixture.h"

namespace {

using namespace plovets::testing;
using korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks::KeyEntity;

// Adds nothing to PuzzleFixture; the derived name just groups the tests. Googletest builds a new
// fixture object for each test, so a record or journal kept in a member starts afresh every time.
class LevelGridTest : public PuzzleFixture {};

TEST_F(LevelGridTest, SizesAndCentresTheGridInThePlayArea) {
    const struct {
        const char* name;
        // The borders are given as left, right, top, bottom: the first view is 10 wide and 9 high.
        korvel::Plovets::CoreGameplay::AreaBorders view;
        // Expected side of a square cell: the smaller of width / 5 and height / 3, held between
        // 0.5 and 1.2. The tiny view gives min(0.2, 0.33) = 0.2, which is raised to 0.5; the
        // in-between view gives min(0.8, 3) = 0.8, which is kept.
        float cellLength;
    } cases[] = {
        // 5 x 3 in 10 x 9: min(2, 3) = 2 is above the largest cell side.
        {"a roomy area gives the largest cell", {-5.0f, 5.0f, 4.5f, -4.5f}, 1.2f},
        {"a tiny area gives the smallest cell", {-0.5f, 0.5f, 0.5f, -0.5f}, 0.5f},
        {"in between the area decides", {-2.0f, 2.0f, 4.5f, -4.5f}, 0.8f},
    };
    // With all four offsets at zero the grid may use the whole view, so the expected side is a
    // plain division and the expected centre is the centre of the view itself.
    korvel::Plovets::CoreGameplay::LevelSystems::Grid::GridDeveloperSettings noOffsets;
    noOffsets.gridTopOffset = noOffsets.gridBottomOffset = 0.0f;
    noOffsets.gridLeftOffset = noOffsets.gridRightOffset = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        korvel::Plovets::CoreGameplay::Systems::GameplayAreaSystem area;
        area.Initialize(c.view);
        LevelGrid grid;
        // A local grid is set up for each case because the view and the offsets differ. The
        // completion callback is empty, as these cases look at size and position alone.
        grid.Initialize(
            {}, settings_, [] {}, persistence_, area, noOffsets);
        grid.LevelCreated();
        auto& root = engine::GameObject::Create("Phase");
        grid.PrepareForPhase(Phase({".....", ".....", "....."}), root);
        EXPECT_NEAR(grid.CellLength(), c.cellLength, 1e-5f);
        // The middle cell of a 5 x 3 grid sits at the area's centre.
        const auto middle = grid.GridCellAt(2, 1)->transform().position();
        // Each view is symmetric about the origin, so both expected coordinates come to 0. Indices
        // count from zero, which makes (2, 1) the middle of 5 columns and 3 rows.
        EXPECT_NEAR(middle.x, (c.view.leftPos + c.view.rightPos) / 2.0f, 1e-5f);
        EXPECT_NEAR(middle.y, (c.view.topPos + c.view.bottomPos) / 2.0f, 1e-5f);
        grid.CleanUp();
    }
}

TEST_F(LevelGridTest, SpawnsCellsAndFixedSquaresFromTheLevelData) {
    // Rows are written as they are seen, top row first, while y counts upwards: "_#A" is y = 1.
    // The underscore is a void, # an obstacle, a dot an empty cell.
    auto phase = Phase({"_#A", "..."});
    // The strings also start at the top: the G ends up on (2,1), over the fixed A, and the R on
    // (0,0). The second string has one character for three columns, which covers the short-row
    // case.
    phase.lockGridData.lockRowDataArray = LockRows({"..G", "R"});
    Build(phase);
    EXPECT_EQ(grid_.GridCellAt(0, 1), nullptr) << "a void cell has no cell";
    EXPECT_EQ(engine::GameObject::Find("Phase/Grid/GridCell (0,1)"), nullptr);
    ASSERT_NE(engine::GameObject::Find("Phase/Grid/GridCell (1,1)"), nullptr);

    const auto* obstacle = grid_.State()->BlockPieceAt(1, 1);
    ASSERT_NE(obstacle, nullptr);
    EXPECT_EQ(obstacle->Type(), korvel::Plovets::Data::BlockPieceType::Obstacle);
    const auto* letter = grid_.State()->BlockPieceAt(2, 1);
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->LetterText(), "A");
    EXPECT_TRUE(letter->ShowsImmovableVisuals());
    EXPECT_EQ(grid_.State()->BlockPieceAt(0, 0), nullptr);

    EXPECT_TRUE(CellAt(2, 1).IsLocked()) << "a fixed letter may lie on a locked cell";
    EXPECT_EQ(CellAt(2, 1).PadlockColor(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(CellAt(0, 0).IsLocked()) << "lock rows are bottom row first";
    EXPECT_FALSE(CellAt(1, 0).IsLocked()) << "a short lock row leaves the rest unlocked";
}

TEST_F(LevelGridTest, APhaseWithoutRowsIsNotBuilt) {
    // A valid phase is built first, so the error below comes from the missing rows and not from a
    // grid that was never set up.
    Build(Phase({"CAT"}));
    korvel::Plovets::Data::PhaseDatum empty;
    // A try block instead of EXPECT_THROW lets the message be checked as well. FAIL returns from
    // the test, and an exception of another type is not caught here and fails it too.
    try {
        grid_.PrepareForPhase(empty, engine::GameObject::Create("Phase 2"));
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("rowDataArray"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("not initialized properly"), std::string::npos);
    }
}

TEST_F(LevelGridTest, EachPlacementAndRemovalIsWrittenAndSavedAtOnce) {
    Build(Phase({"...", "..."}, {{{"T"}, {{0, 0}}}, {{"EA"}, {{1, 1}}}}));
    // Piece 1 goes down before piece 0 so that the order of the record can be told apart: entries
    // follow the order of placement, not the piece index.
    Drag(Piece(1), 1, 1);
    Drag(Piece(0), 0, 0);
    ASSERT_EQ(persistence_.saves.size(), 2u);
    // An entry holds the piece index, x, y and the booster flag, so {1, 1, 1, false} is piece 1 at
    // (1,1), placed by hand.
    EXPECT_EQ(persistence_.saves[0].plovetPositionHolder,
              (std::vector<PlovetPositionHolder>{{1, 1, 1, false}}));
    EXPECT_EQ(persistence_.saves[1].plovetPositionHolder,
              (std::vector<PlovetPositionHolder>{{1, 1, 1, false}, {0, 0, 0, false}}));

    // Picking up a placed piece takes it off the grid at once, without waiting for a drop. Its
    // entry goes and the entry of piece 0 stays.
    Piece(1).HandleBlockPickedUp(false);
    ASSERT_EQ(persistence_.saves.size(), 3u);
    EXPECT_EQ(persistence_.saves[2].plovetPositionHolder,
              (std::vector<PlovetPositionHolder>{{0, 0, 0, false}}));
}

TEST_F(LevelGridTest, AResumedPhasePutsTheStoredPiecesBackWithoutStoringThemAgain) {
    const auto phase = Phase({"CA.", "###", "DO."}, {{{"T"}, {{2, 2}}}, {{"G"}, {{2, 0}}}});
    Build(phase);
    Drag(Piece(0), 2, 2);
    const auto saved = persistence_.record;
    // Both logs are emptied here so that whatever they hold later comes from the second build
    // alone. The record itself must stay, since the replay reads it.
    persistence_.saves.clear();
    log_.words.clear();

    Build(phase);  // the level resumes with the same record
    EXPECT_TRUE(OnGrid(Piece(0)));
    EXPECT_EQ(grid_.State()->PositionOf(Piece(0)), std::optional<GridIndex>({2, 2}));
    EXPECT_EQ(Piece(0).LastMoveDuration(), 0.0f);
    EXPECT_EQ(Piece(0).transform().position(), WorldOf(2, 2)) << "a restored piece jumps";
    EXPECT_FALSE(OnGrid(Piece(1)));
    EXPECT_EQ(persistence_.record, saved);
    EXPECT_TRUE(persistence_.saves.empty());
    EXPECT_EQ(log_.words, (std::vector<std::string>{"CAT"})) << "the replay runs the full scan";
}

TEST_F(LevelGridTest, AStoredPlacementThatNoLongerFitsIsDroppedSoTheRecordStaysValid) {
    const auto phase = Phase({"...", "..."}, {{{"T"}, {{0, 0}}}, {{"E"}, {{1, 0}}}});
    // Both pieces stored on the same cell, an entry past the pieces and one with a negative
    // index: only the first fits.
    persistence_.record.plovetPositionHolder = {
        {0, 0, 0, false}, {1, 0, 0, false}, {5, 1, 1, false}, {-1, 2, 1, false}};
    Build(phase);
    EXPECT_TRUE(OnGrid(Piece(0)));
    EXPECT_FALSE(OnGrid(Piece(1))) << "its stored cell is taken";
    // The three entries that did not fit are erased, not just skipped. If {1, 0, 0} stayed, the
    // drag below would leave piece 1 with two entries.
    EXPECT_EQ(persistence_.record.plovetPositionHolder,
              (std::vector<PlovetPositionHolder>{{0, 0, 0, false}}));

    // Placing the skipped piece elsewhere leaves one entry per piece, and the next resume
    // puts both back.
    Drag(Piece(1), 2, 1);
    EXPECT_EQ(persistence_.record.plovetPositionHolder,
              (std::vector<PlovetPositionHolder>{{0, 0, 0, false}, {1, 2, 1, false}}));
    EXPECT_NO_THROW(Build(phase));
    EXPECT_TRUE(OnGrid(Piece(0)));
    EXPECT_TRUE(OnGrid(Piece(1)));
}

TEST_F(LevelGridTest, AStoredPieceRepeatedInTheRecordIsPlacedOnce) {
    const auto phase = Phase({"...", "..."}, {{{"T"}, {{0, 0}}}, {{"E"}, {{1, 0}}}});
    // Both entries name piece 1 and both cells are free, so the order decides: the first puts it
    // on (0,0), and the second is dropped from the record although (2,1) could take it.
    persistence_.record.plovetPositionHolder = {{1, 0, 0, false}, {1, 2, 1, false}};
    EXPECT_NO_THROW(Build(phase));
    EXPECT_EQ(grid_.State()->PositionOf(Piece(1)), std::optional<GridIndex>({0, 0}));
    EXPECT_EQ(persistence_.record.plovetPositionHolder,
              (std::vector<PlovetPositionHolder>{{1, 0, 0, false}}));
}

TEST_F(LevelGridTest, AStoredBoosterPlacementGoesToTheSolutionPosition) {
    const auto phase = Phase({"...", "..."}, {{{"T"}, {{2, 1}, {0, 0}}}, {{"E"}, {{1, 0}}}});
    // The booster flag overrules the stored cell. The entry says (0,0), which the piece even lists
    // as its second position, yet the piece lands on (2,1), the first one listed.
    persistence_.record.plovetPositionHolder = {{0, 0, 0, true}};
    Build(phase);
    EXPECT_EQ(grid_.State()->PositionOf(Piece(0)), std::optional<GridIndex>({2, 1}));
    EXPECT_FALSE(Piece(0).IsSelectable()) << "booster placements lock the piece";
    EXPECT_EQ(CellAt(2, 1).BoosterEffects(), 0) << "the cell effect waits for the piece";
    Step(30);
    EXPECT_EQ(CellAt(2, 1).BoosterEffects(), 1);
    // The booster placement cannot be taken off by the player.
    grid_.Placer()->RemovePlovetFromGrid(
        Piece(0), korvel::Plovets::CoreGameplay::LevelSystems::Grid::BlockRemoveType::Manual, true);
    EXPECT_TRUE(OnGrid(Piece(0)));
}

// The grid passes the verdict on as the first scan finds it and keeps it readable: the stage
// acts on it in its own update, after the build (keys included) has finished.
TEST_F(LevelGridTest, APhaseWonByItsFixedLettersIsReportedAtItsFirstScanAndStaysWon) {
    auto phase = Phase({"CAT", "###", "..."});
    phase.lockKeysArray = {{"CAT", LockType::Red}};
    phase.lockGridData.lockRowDataArray = LockRows({"...", "...", "R.."});
    // Sets the grid up again with a callback that writes to the journal. The steps of a build are
    // then made by hand, with a marker after each, so the journal shows which step caused which
    // event.
    grid_.Initialize(
        {}, settings_, [&] { log_.journal.push_back("completed"); }, persistence_, area_);
    grid_.LevelCreated();
    auto& root = engine::GameObject::Create("Phase");
    grid_.PrepareForPhase(phase, root);
    EXPECT_FALSE(grid_.IsPhaseWon()) << "nothing scanned yet";
    // The list of pieces is empty, but registering it still runs the first scan: the word, the
    // count and the completion all come before the "registered" marker.
    grid_.RegisterPlovets(std::make_shared<std::vector<engine::Handle<Plovet>>>());
    log_.journal.push_back("registered");
    grid_.UpdateFoundWordsCount();
    log_.journal.push_back("counted");
    grid_.CheckPersistentGrid();
    log_.journal.push_back("built");

    // In "count 1/0" one word is found and the phase lists none, as Phase was given no word list.
    // Counting again repeats the count but not the completion, and the check of the stored grid
    // adds nothing.
    EXPECT_EQ(log_.journal,
              (std::vector<std::string>{"word CAT", "count 1/0", "completed", "registered",
                                        "count 1/0", "counted", "built"}));
    EXPECT_TRUE(grid_.IsPhaseWon());
    // Winning at the first scan does not cut the build short: the key is still created.
    EXPECT_FALSE(engine::Object::FindObjectsOfType<KeyEntity>(true).empty());
    grid_.ReleasePhaseControllers();
    EXPECT_FALSE(grid_.IsPhaseWon()) << "no phase, no verdict";
}

TEST_F(LevelGridTest, APhaseWonByTheReplayIsCompletedOnceItIsBuilt) {
    const auto phase = Phase({"CA.", "###"}, {{{"T"}, {{2, 1}}}}, {"CAT"});
    persistence_.record.plovetPositionHolder = {{0, 2, 1, false}};
    Build(phase);
    EXPECT_EQ(completions_, 1);
    const auto completed = std::find(log_.journal.begin(), log_.journal.end(), "completed");
    const auto counted = std::find(log_.journal.begin(), log_.journal.end(), "counted");
    // Vector iterators compare by position, so this reads as "counted came earlier". The next
    // check is stricter: nothing may come between the completion and the end of the build.
    EXPECT_LT(counted, completed);
    EXPECT_EQ(completed + 1, std::find(log_.journal.begin(), log_.journal.end(), "built"));
}

TEST_F(LevelGridTest, TheCountAfterTheFirstScanIncludesWordsOfFixedLetters) {
    Build(Phase({"CAT", "###", "..."}, {{{"DOG"}, {{0, 0}}}}, {"CAT", "DOG"}));
    const auto counted = std::find(log_.journal.begin(), log_.journal.end(), "counted");
    // Guards the step back below, as the first entry has none before it.
    ASSERT_NE(counted, log_.journal.begin());
    // CAT stands in fixed letters and DOG is still in staging, so one of the two listed words is
    // found.
    EXPECT_EQ(*(counted - 1), "count 1/2");
}

TEST_F(LevelGridTest, AHintLetterHidesUnderAPieceAndShowsAgainWhenItLeaves) {
    Build(Phase({"...", "###"}, {{{"T"}, {{1, 1}}}, {{"#"}, {{0, 0}}}}));
    CellAt(1, 1).SetLetterText(korvel::Plovets::Data::Letter::T);
    ASSERT_TRUE(CellAt(1, 1).ShowsLetterText());
    EXPECT_EQ(CellAt(1, 1).LetterText(), "T");

    Drag(Piece(0), 1, 1);
    EXPECT_FALSE(CellAt(1, 1).ShowsLetterText());
    EXPECT_EQ(CellAt(1, 1).BlockPlacedEffects(), 1);
    // The hint is not set a second time, so its letter has to survive under the piece; placing and
    // lifting just switch its visibility.
    Piece(0).HandleBlockPickedUp(false);
    EXPECT_TRUE(CellAt(1, 1).ShowsLetterText());
}

}  // namespace

namespace {

using namespace plovets::testing;

class GridDrawingTest : public PuzzleFixture {
protected:
    // Returns null both when the owner has no child of that name and when the child has no sprite
    // renderer.
    static engine::SpriteRenderer* Part(engine::Component& owner, const char* child) {
        engine::Transform* found = owner.transform().Find(child);
        return found != nullptr ? found->GetComponent<engine::SpriteRenderer>() : nullptr;
    }
};

TEST_F(GridDrawingTest, CellsAndSquaresDrawWhatTheyHold) {
    auto phase = Phase({"CA.", "#.."}, {{{"T"}, {{2, 1}}}, {{"#"}, {{1, 0}}}});
    phase.lockGridData.lockRowDataArray = LockRows({"...", "..B"});
    Build(phase);

    auto* fixedC = grid_.State()->BlockPieceAt(0, 1);
    auto* face = fixedC->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->color(), theme_.defaultBlockSettings.blockColor);
    EXPECT_EQ(face->sprite()->glyph, "C");
    auto* obstacle = grid_.State()->BlockPieceAt(0, 0);
    EXPECT_TRUE(Part(*obstacle, BlockPiece::ScrewChild)->enabled());
    EXPECT_FALSE(Part(*fixedC, BlockPiece::ScrewChild)->enabled());

    auto* locked = Part(CellAt(2, 0), GridCell::PadlockChild);
    EXPECT_TRUE(locked->enabled());
    // The B lock is painted cyan, with green and blue both full, not pure blue.
    EXPECT_EQ(locked->color(), engine::Color(0.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(Part(CellAt(1, 0), GridCell::PadlockChild)->enabled());

    auto& piece = Piece(0);
    piece.HandleBlockPickedUp(false);
    // The piece has to be moved before the event is sent, because the highlight is worked out from
    // where the piece is at that moment. The steps of a drag are spelled out here so the cell can
    // be checked between dragging and dropping.
    piece.transform().SetPosition(WorldOf(2, 1));
    GameplayEvents::TriggerPlovetDragged(piece);
    EXPECT_EQ(CellAt(2, 1).GetComponent<engine::SpriteRenderer>()->color(),
              GridCell::Settings{}.highlightedColor);
    GameplayEvents::TriggerPlovetDropped(piece);
    ASSERT_TRUE(OnGrid(piece));
    EXPECT_EQ(CellAt(2, 1).GetComponent<engine::SpriteRenderer>()->color(),
              GridCell::Settings{}.defaultColor);
    // The same renderer showed the default colour before the drop. Forming a word recolours the
    // fixed letters in it, not just the piece that completed it.
    EXPECT_EQ(face->color(), theme_.correctBlockSetting.blockColor) << "CAT is a word";
}

// Padlocks and keys paint over the grid's squares; the piece in the player's hand paints over
// all of them, and goes back under them once it is down.
TEST_F(GridDrawingTest, AHeldPieceIsDrawnAboveLockMarksAndKeys) {
    auto phase = Phase({"CA.", "..."}, {{{"T"}, {{2, 1}}}, {{"#E"}, {{0, 0}}}});
    phase.lockGridData.lockRowDataArray = LockRows({"...", "R.."});
    phase.lockKeysArray = {{"CAT", korvel::Plovets::Data::LockType::Red}};
    Build(phase);
    // Pairs compare the layer first and the order only within equal layers, so a higher layer wins
    // whatever the orders are.
    const auto drawnAt = [](const engine::SpriteRenderer& renderer) {
        return std::pair{renderer.sortingLayer(), renderer.sortingOrder()};
    };
    auto* padlock = Part(CellAt(0, 0), GridCell::PadlockChild);
    ASSERT_TRUE(padlock->enabled());
    auto* key = grid_.KeyController()->KeyEntityOf(0);
    ASSERT_NE(key, nullptr);
    const auto* keyFace = key->GetComponent<engine::SpriteRenderer>();
    const auto highest = std::max(drawnAt(*padlock), drawnAt(*keyFace));

    auto& piece = Piece(1);
    // Collects the face and the screw of each square, four renderers for "#E". Walking row 0 is
    // enough because the piece is one row high.
    const auto squares = [&piece] {
        std::vector<engine::SpriteRenderer*> drawn;
        for (int x = 0; x < piece.Width(); ++x) {
            auto* square = piece.BlockPieceAt(x, 0);
            drawn.push_back(square->GetComponent<engine::SpriteRenderer>());
            drawn.push_back(Part(*square, BlockPiece::ScrewChild));
        }
        return drawn;
    };
    piece.HandleBlockPickedUp(false);
    // The piece is held right over the padlock at (0,0), where the two would overlap on screen.
    piece.transform().SetPosition(WorldOf(0, 0));
    GameplayEvents::TriggerPlovetDragged(piece);
    for (auto* part : squares())
        EXPECT_GT(drawnAt(*part), highest) << part->gameObject().name();

    GameplayEvents::TriggerPlovetDropped(piece);
    // The cell is locked, so this check is written to hold wherever the piece ends up. It compares
    // with the key alone, not with the padlock.
    for (auto* part : squares())
        EXPECT_LT(drawnAt(*part), drawnAt(*keyFace)) << "placed or back in staging";
}

}  // namespace
