// Pieces: their squares, their staging layout, lifting them, and the word-feedback looks of
// their squares.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/serialization/JsonSettingsReader.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockVisualController.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManagerParameters.h"
#include "game/support/PuzzleFixture.h"

namespace {

using namespace plovets::testing;
using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::BlockLook;
using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::BlockPieceThemeSettings;
using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::BlockUXSettings;
using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::BlockVisualController;
using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::TetrominoBlock;
using korvel::Plovets::Data::BlockData;
using korvel::Plovets::Data::BlockPieceType;

// Tests of one piece alone use NewPiece and need no grid. Tests of words on a board use the
// inherited Build and Drag, then Step to let delayed looks land.
class PieceTest : public PuzzleFixture {
protected:
    PieceTest() {
        korvel::Plovets::CoreGameplay::LevelSystems::Blocks::ResourceLoader::RegisterTemplates();
    }

    // Rows are written top first, while squares are addressed with y growing upwards: in {"C.",
    // "A#"} the C is at (0, 1) and the A at (0, 0). A piece that was never placed counts as
    // correctly placed only when `correct` is {-1, -1}, so the default {0, 0} makes it a misplaced
    // one.
    Plovet& NewPiece(const std::vector<std::string>& rows,
                     std::vector<GridIndex> correct = {{0, 0}}) {
        BlockData data;
        data.rowDataArray = Rows(rows);
        data.correctPositions = std::move(correct);
        auto& plovet = engine::GameObject::Create("Plovet").AddComponent<Plovet>();
        // The piece gets its own copy of the theme, so a test must change theme_ before calling
        // NewPiece; a later change would not reach the piece.
        plovet.Initialize(plovetSettings_, data, nullptr,
                          std::make_shared<BlockPieceThemeSettings>(theme_));
        return plovet;
    }
};

TEST_F(PieceTest, APieceWithoutRowsIsRefusedNamingItsData) {
    auto& plovet = engine::GameObject::Create("Plovet").AddComponent<Plovet>();
    // Caught by hand because the message matters too: it must name the offending data as well as
    // the reason. An exception of another type passes this handler by and fails the test.
    try {
        plovet.Initialize(plovetSettings_, BlockData{}, nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("data"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("Row data array for block was not initialized"),
                  std::string::npos);
    }
}

TEST_F(PieceTest, BuildsASquareForEveryLetterAndObstacleOfItsBox) {
    auto& plovet = NewPiece({"C.", "A#"});
    ASSERT_EQ(plovet.Width(), 2);
    ASSERT_EQ(plovet.Height(), 2);
    EXPECT_EQ(plovet.BlockPieceAt(1, 1), nullptr) << "a gap of the box has no square";
    const auto* top = plovet.BlockPieceAt(0, 1);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->LetterText(), "C");
    // Neighbouring squares lie 1.1 units apart in the piece's own space, so the square one row up
    // is at y = 1.1 and the one a column to the right is at x = 1.1.
    EXPECT_EQ(top->transform().localPosition(), engine::Vector3(0.0f, 1.1f, 0.0f));
    EXPECT_EQ(top->Owner().Get(), &plovet);
    EXPECT_FALSE(top->ShowsImmovableVisuals());
    const auto* obstacle = plovet.BlockPieceAt(1, 0);
    ASSERT_NE(obstacle, nullptr);
    EXPECT_EQ(obstacle->Type(), BlockPieceType::Obstacle);
    EXPECT_EQ(obstacle->transform().localPosition(), engine::Vector3(1.1f, 0.0f, 0.0f));
}

TEST_F(PieceTest, FitsItsStagingCellAndRemembersTheHeldSize) {
    auto& plovet = NewPiece({"A.", "B.", "CD"});  // 2 wide, 3 high
    auto& staging = engine::GameObject::Create("Staging");
    const engine::Vector3 centre{1.0f, -3.0f, 0.0f};
    plovet.Spawn(centre, 3.0f, 2.0f, 1.2f, 5.0f, staging.transform(), 1.0f);
    // The tighter side decides. The height gives 2 / 3 rows = 0.667, the width 3 / 2 columns =
    // 1.5, and 5.0 is an upper limit that does not bite here; the factor 0.95 leaves a margin.
    const float s = std::min({2.0f / 3.0f, 3.0f / 2.0f, 5.0f}) * 0.95f;  // about 0.633
    EXPECT_NEAR(plovet.NotPickedUpScale().x, s, 1e-6f);
    EXPECT_NEAR(plovet.transform().localScale().y, s, 1e-6f);
    // The size in the hand does not depend on the staging cell: 1.2 * 0.9 = 1.08, although the
    // staged piece is shrunk to about 0.633.
    EXPECT_NEAR(plovet.PickedUpScale().x, 1.2f * 0.9f, 1e-6f);
    // The piece's origin is not its middle, so it is shifted to look centred. With s = 0.633 the
    // shift is 0.317 to the left and 0.95 - 0.211 = 0.739 down, which puts the origin near (0.683,
    // -3.739).
    const engine::Vector3 expected = centre - engine::Vector3{s * 0.5f, s * 1.5f - s / 3.0f, 0.0f};
    EXPECT_NEAR(plovet.transform().position().x, expected.x, 1e-5f);
    EXPECT_NEAR(plovet.transform().position().y, expected.y, 1e-5f);
}

TEST_F(PieceTest, LiftingAPieceEmptiesItsCellAndAnnouncesOnlyAPlayerLift) {
    auto& plovet = NewPiece({"A"});
    auto& staging = engine::GameObject::Create("Staging");
    auto& cell = engine::GameObject::Create("Cell", &staging.transform()).AddComponent<BlockCell>();
    cell.Initialize(plovet, {0.0f, -3.0f, 0.0f}, 2.0f, 2.0f);
    plovet.Spawn({0.0f, -3.0f, 0.0f}, 2.0f, 2.0f, 1.0f, 1.0f, staging.transform(), 1.0f);
    int lifts = 0;
    // The handler writes to `lifts` by reference. Since the subscription is declared after the
    // counter, it is destroyed first and cannot call into a dead variable.
    auto subscription = GameplayEvents::OnPlovetPickedUp.SubscribeScoped([&](Plovet&) { ++lifts; });

    EXPECT_EQ(cell.TryRetrieveBlock(), &plovet);
    plovet.HandleBlockPickedUp(false);
    EXPECT_EQ(lifts, 1);
    // A lifted piece leaves the staging object's hierarchy altogether, and its squares are drawn
    // at order 999 for as long as it is held.
    EXPECT_EQ(plovet.transform().parent(), nullptr);
    EXPECT_EQ(cell.TryRetrieveBlock(), nullptr) << "an empty cell hands out nothing";
    EXPECT_EQ(plovet.BlockPieceAt(0, 0)->OrderInLayer(), 999);

    // Going back to the spawn position also refills the cell, which is why the same piece can be
    // retrieved from it again before the booster lifts it.
    plovet.ReturnToSpawnPos(false);
    EXPECT_EQ(cell.TryRetrieveBlock(), &plovet);
    plovet.BlockPlacerBoosterUsed();
    EXPECT_EQ(lifts, 1) << "the booster's lift is not the player's";
}

// The look a square takes for one word, by feedback switches and the piece's position.
TEST_F(PieceTest, SquareLooksFollowTheFeedbackSwitches) {
    enum class Word { Required, Bonus, NonWord };
    const struct {
        const char* name;
        // The switches are filled in by position: real-word indicator, non-word indicator, green
        // for valid words. Reordering the members of BlockUXSettings would silently change what
        // these rows test.
        BlockUXSettings ux;
        Word word;
        bool pieceInCorrectPlace;
        BlockLook look;
    } cases[] = {
        {"a required word on a correct piece", {}, Word::Required, true, BlockLook::Correct},
        {"a required word on a misplaced piece", {}, Word::Required, false, BlockLook::Default},
        {"a required word on a misplaced piece with green on",
         {false, false, true},
         Word::Required,
         false,
         BlockLook::Correct},
        {"a bonus word with only green on",
         {false, false, true},
         Word::Bonus,
         true,
         BlockLook::Default},
        {"a bonus word with only the real-word indicator on",
         {true, false, false},
         Word::Bonus,
         true,
         BlockLook::Default},
        {"a bonus word with both on", {true, false, true}, Word::Bonus, true, BlockLook::Correct},
        {"a non-word without its indicator", {}, Word::NonWord, true, BlockLook::Default},
        {"a non-word with its indicator",
         {false, true, false},
         Word::NonWord,
         true,
         BlockLook::Incorrect},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        theme_.blockUxSettings = c.ux;
        // Each case gets a fresh piece, created after its switches are set, so no look or word is
        // carried over from the previous row.
        auto& plovet =
            NewPiece({"A"}, {c.pieceInCorrectPlace ? GridIndex{-1, -1} : GridIndex{0, 0}});
        auto* square = plovet.BlockPieceAt(0, 0);
        // The delay is zero in both branches, so the look is applied within the call and can be
        // checked without stepping the clock.
        if (c.word == Word::NonWord) {
            square->SetHorizontalInvalidWordThatBlockPieceIsPartOf("AXE", 0.0f);
        } else {
            square->SetHorizontalValidWordThatBlockPieceIsPartOf("ATE", 0.0f,
                                                                 c.word == Word::Bonus);
        }
        EXPECT_EQ(square->Visuals()->Look(), c.look);
        // Look and colours are checked separately, because a square could report the right look
        // and still be painted from another block setting.
        const auto& expected = c.look == BlockLook::Correct ? theme_.correctBlockSetting
                               : c.look == BlockLook::Incorrect
                                   ? theme_.inCorrectCorrectBlockSetting
                                   : theme_.defaultBlockSettings;
        EXPECT_EQ(square->Visuals()->Colors(), expected);
    }
}

TEST_F(PieceTest, AValidWordOutranksANonWordAcrossAndResettingItBringsTheNonWordBack) {
    // Without this switch a non-word leaves the square at its default look, and the two words
    // could not be told apart below.
    theme_.blockUxSettings.isIncorrectWordIndicatorActive = true;
    auto& plovet = NewPiece({"A"}, {{-1, -1}});  // never placed: at its correct place
    auto* square = plovet.BlockPieceAt(0, 0);
    square->SetHorizontalInvalidWordThatBlockPieceIsPartOf("AXE", 0.0f);
    EXPECT_EQ(square->Visuals()->Look(), BlockLook::Incorrect);

    // The word's sweep reaches this square 0.3 s later.
    square->SetVerticalValidWordThatBlockPieceIsPartOf("ATE", 0.3f, false);
    // Until the delay has run out the old look stays, so the square does not flash back to default
    // between the two words.
    EXPECT_EQ(square->Visuals()->Look(), BlockLook::Incorrect);
    EXPECT_TRUE(square->Visuals()->IsFeedbackPending());
    Step(20);
    EXPECT_EQ(square->Visuals()->Look(), BlockLook::Correct);

    // The square keeps one word for each direction. Dropping the vertical one uncovers the
    // horizontal non-word at once, with no new call for "AXE"; dropping that one too leaves
    // nothing to show.
    square->ResetVerticalWordThatBlockPieceIsPartOf();
    EXPECT_EQ(square->Visuals()->Look(), BlockLook::Incorrect);
    square->ResetHorizontalWordThatBlockPieceIsPartOf();
    EXPECT_EQ(square->Visuals()->Look(), BlockLook::Default);
}

TEST_F(PieceTest, AResetCancelsFeedbackStillWaiting) {
    auto& plovet = NewPiece({"A"}, {{-1, -1}});
    auto* square = plovet.BlockPieceAt(0, 0);
    square->SetHorizontalValidWordThatBlockPieceIsPartOf("ATE", 0.2f, false);
    square->ResetHorizontalWordThatBlockPieceIsPartOf();
    // Steps well past the 0.2 s delay, so a change that had not been cancelled would have landed
    // by now.
    Step(30);
    EXPECT_EQ(square->Visuals()->Look(), BlockLook::Default);
    // The count tells a cancelled feedback from one that ran and was then undone; both would end
    // at the default look.
    EXPECT_EQ(square->Visuals()->FeedbackCount(), 0);
}

// Cleaning a piece up when its board is handed over must not let a colour change still
// waiting land later.
TEST_F(PieceTest, CleaningUpCancelsFeedbackStillWaiting) {
    auto& plovet = NewPiece({"A"}, {{-1, -1}});
    auto* square = plovet.BlockPieceAt(0, 0);
    square->SetHorizontalValidWordThatBlockPieceIsPartOf("ATE", 0.2f, false);
    // Makes sure something really is waiting; otherwise the checks after CleanUp would pass
    // without proving anything.
    ASSERT_TRUE(square->Visuals()->IsFeedbackPending());
    plovet.CleanUp();
    EXPECT_FALSE(square->Visuals()->IsFeedbackPending());
    Step(30);
    EXPECT_EQ(square->Visuals()->Look(), BlockLook::Default);
    EXPECT_EQ(square->Visuals()->FeedbackCount(), 0);
}

// A board full of pieces that is not a solution answers: with the game's own theme its
// non-word shows the wrong look, square by square.
TEST_F(PieceTest, WithTheShippedThemeAFullBoardThatIsNotASolutionShowsItsNonWord) {
    using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelManagerParameters;
    theme_ = engine::JsonSettingsReader::ReadFile<LevelManagerParameters>(
                 std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" /
                 "LevelManagerParameters.json")
                 ->blockTheme;
    // TAC fills all three cells and even lies at its listed position, but the only word given is
    // CAT. The full row therefore reads as a non-word and the phase must not complete.
    Build(Phase({"..."}, {{{"TAC"}, {{0, 0}}}}, {"CAT"}));
    Drag(Piece(0), 0, 0);
    ASSERT_TRUE(OnGrid(Piece(0)));
    Step(30);
    EXPECT_EQ(completions_, 0);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(Piece(0).BlockPieceAt(x, 0)->Visuals()->Look(), BlockLook::Incorrect) << x;
    }
}

// The scan tells a square only what changed; a piece lifted (its looks reset) and put back
// where it was is told its word again, and a drop elsewhere leaves standing words alone.
TEST_F(PieceTest, APieceLiftedAndPutBackShowsItsWordAgain) {
    // The top row "CA." is y = 2 and the bottom row "DO." is y = 0, so the T completes CAT at (2,
    // 2) and the G completes DOG at (2, 0), with an empty row between them.
    Build(Phase({"CA.", "...", "DO."}, {{{"T"}, {{2, 2}}}, {{"G"}, {{2, 0}}}}, {"CAT", "DOG"}));
    auto* t = Piece(0).BlockPieceAt(0, 0);
    Drag(Piece(0), 2, 2);
    Step(30);
    ASSERT_EQ(t->Visuals()->Look(), BlockLook::Correct);
    // Running the feedback a second time would end in the same correct look, so only the count can
    // show whether the second drop disturbed CAT.
    const int runs = t->Visuals()->FeedbackCount();

    Drag(Piece(1), 2, 0);
    Step(30);
    EXPECT_EQ(t->Visuals()->FeedbackCount(), runs) << "CAT stood; its squares were left alone";

    Piece(0).HandleBlockPickedUp(false);
    EXPECT_EQ(t->Visuals()->Look(), BlockLook::Default);
    Drag(Piece(0), 2, 2);
    Step(30);
    EXPECT_EQ(t->Visuals()->Look(), BlockLook::Correct);
    // The fixed C must turn correct again as well, not just the T that was lifted: the whole word
    // is told anew.
    EXPECT_EQ(grid_.State()->BlockPieceAt(0, 2)->Visuals()->Look(), BlockLook::Correct);
}

TEST_F(PieceTest, AWordsFeedbackSweepsAlongItInReadingOrder) {
    Build(Phase({"CA.", "###"}, {{{"T"}, {{2, 1}}}, {{"#"}, {{0, 0}}}}));
    Drag(Piece(0), 2, 1);
    // Reads the squares through the grid's state, so the fixed C and A and the dropped T are
    // looked up in the same way. "CA." is the upper of two rows, hence y = 1.
    const auto look = [this](int x) {
        return grid_.State()->BlockPieceAt(x, 1)->Visuals()->Look();
    };
    EXPECT_EQ(look(0), BlockLook::Correct) << "the first letter at once";
    EXPECT_EQ(look(1), BlockLook::Default);
    Step(7);  // past 0.1 s
    EXPECT_EQ(look(1), BlockLook::Correct);
    EXPECT_EQ(look(2), BlockLook::Default);
    // Each letter waits 0.1 s longer than the one before it. Fourteen steps in all take the clock
    // past 0.2 s, when the third letter is due.
    Step(7);
    EXPECT_EQ(look(2), BlockLook::Correct);
}

TEST_F(PieceTest, TheSameValidWordTwiceRunsItsFeedbackOnce) {
    auto& plovet = NewPiece({"A"}, {{-1, -1}});
    auto* square = plovet.BlockPieceAt(0, 0);
    // With no delay this feedback runs at once, so the count already stands at one when the same
    // word arrives again with a different delay.
    square->SetHorizontalValidWordThatBlockPieceIsPartOf("ATE", 0.0f, false);
    square->SetHorizontalValidWordThatBlockPieceIsPartOf("ATE", 0.1f, false);
    EXPECT_EQ(square->Visuals()->FeedbackCount(), 1);
}

TEST_F(PieceTest, ACorrectlyPlacedPieceLocksWhenItsWordIsRequiredAndLockingIsOn) {
    // Has to be set before Build, which creates the pieces with these settings.
    plovetSettings_.lockIfManualPlacedAndSolution = true;
    Build(Phase({"CA.", "###"}, {{{"T"}, {{2, 1}}}, {{"#"}, {{0, 0}}}}, {"CAT", "DOG"}));
    Drag(Piece(0), 2, 1);
    ASSERT_TRUE(OnGrid(Piece(0)));
    // The lock follows from this single drop, while the second piece is still in staging. Its
    // square also takes on the immovable visuals, which a newly made piece does not show.
    EXPECT_FALSE(Piece(0).IsSelectable());
    EXPECT_TRUE(Piece(0).BlockPieceAt(0, 0)->ShowsImmovableVisuals());
}

}  // namespace
