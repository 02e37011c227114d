// Keys and locks: where keys are drawn, which words send them flying, and the cells they
// open on the way.
#include <gtest/gtest.h>

#include "game/CoreGameplay/LevelSystems/KeysAndLocks/GridKeyAndLockController.h"
#include "game/CoreGameplay/LevelSystems/KeysAndLocks/KeyEntity.h"
#include "game/support/PuzzleFixture.h"

namespace {

using namespace plovets::testing;
using korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks::GridKeyAndLockController;
using korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks::KeyEntity;
using korvel::Plovets::Data::LockKey;

class KeysAndLocksTest : public PuzzleFixture {
protected:
    // CAT lacks its T at (2,1); the two right cells of the bottom row are locked red. The
    // obstacle piece stays in staging so scans never win the phase.
    korvel::Plovets::Data::PhaseDatum Board(std::vector<LockKey> keys,
                                            std::vector<std::string> grid = {"CA.#", "...."}) {
        auto phase = Phase(grid, {{{"T"}, {{2, 1}}}, {{"#"}, {{0, 0}}}});
        phase.lockGridData.lockRowDataArray = LockRows({"....", "..RR"});
        phase.lockKeysArray = std::move(keys);
        return phase;
    }

    std::vector<KeyEntity*> Keys() const {
        return engine::Object::FindObjectsOfType<KeyEntity>(true);
    }
    bool Locked(int x, int y) const { return CellAt(x, y).IsLocked(); }
    // Long enough for a key to cross the whole board.
    void LetKeysFly() { Step(240); }
};

TEST_F(KeysAndLocksTest, AKeySitsBeforeItsWordInTheSolutionAndFliesWhenTheWordIsFormed) {
    Build(Board({{"CAT", LockType::Red}}));
    auto keys = Keys();
    ASSERT_EQ(keys.size(), 1u);
    const float length = grid_.CellLength();
    EXPECT_EQ(keys[0]->transform().localPosition(), engine::Vector3(-length, length, 0.0f))
        << "left of the C, in the row where the solution spells CAT";
    EXPECT_EQ(keys[0]->SpriteColor(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Locked(2, 0));

    Drag(Piece(0), 2, 1);
    EXPECT_TRUE(keys[0]->IsFlying());
    EXPECT_TRUE(Locked(2, 0)) << "a cell opens when the key reaches it";
    LetKeysFly();
    EXPECT_FALSE(Locked(2, 0));
    EXPECT_FALSE(Locked(3, 0));
    EXPECT_FALSE(CellAt(3, 0).ShowsPadlock());
    EXPECT_FALSE(keys[0]->gameObject().activeSelf()) << "the key is gone after its flight";
    EXPECT_TRUE(grid_.KeyController()->PendingKeys().empty());
}

TEST_F(KeysAndLocksTest, AWordIsRewardedOncePerPhase) {
    Build(Board({{"CAT", LockType::Red}}));
    Drag(Piece(0), 2, 1);
    LetKeysFly();
    Drag(Piece(0), 2, 1);  // lifted (CAT breaks) and placed again
    EXPECT_EQ(grid_.KeyController()->WordsFound(), (std::vector<std::string>{"CAT"}));
    for (auto* key : Keys()) {
        EXPECT_FALSE(key->IsFlying());
    }
}

TEST_F(KeysAndLocksTest, TwoKeysWithTheSameWordBothFly) {
    auto phase = Board({{"CAT", LockType::Red}, {"CAT", LockType::Blue}});
    phase.lockGridData.lockRowDataArray = LockRows({"....", "B.RR"});
    Build(phase);
    ASSERT_EQ(Keys().size(), 2u);
    Drag(Piece(0), 2, 1);
    LetKeysFly();
    EXPECT_FALSE(Locked(0, 0));
    EXPECT_FALSE(Locked(3, 0));
}

TEST_F(KeysAndLocksTest, AKeyWhoseWordAlreadyStandsOpensItsCellsWhenItIsDrawn) {
    // Fixed letters spell CAT before the player does anything.
    Build(Board({{"CAT", LockType::Red}}, {"CAT#", "...."}));
    ASSERT_EQ(Keys().size(), 1u);
    EXPECT_TRUE(Keys()[0]->IsFlying());
    LetKeysFly();
    EXPECT_FALSE(Locked(2, 0));
    EXPECT_FALSE(Locked(3, 0));
}

TEST_F(KeysAndLocksTest, AKeyWhoseWordIsFormedByTheReplayOpensItsCellsWhenItIsDrawn) {
    persistence_.record.plovetPositionHolder = {{0, 2, 1, false}};
    Build(Board({{"CAT", LockType::Red}}));
    ASSERT_TRUE(OnGrid(Piece(0)));
    LetKeysFly();
    EXPECT_FALSE(Locked(2, 0));
    EXPECT_FALSE(Locked(3, 0));
}

TEST_F(KeysAndLocksTest, AKeyMissingFromTheSolutionStopsDrawingButItsWordStillOpensItsCells) {
    auto phase = Board({{"DOG", LockType::Blue}, {"CAT", LockType::Red}});
    phase.lockGridData.lockRowDataArray = LockRows({"....", "B.RR"});
    Build(phase);
    EXPECT_TRUE(Keys().empty()) << "DOG is not in the solution, so neither key is drawn";

    Drag(Piece(0), 2, 1);
    EXPECT_FALSE(Locked(2, 0)) << "an undrawn key opens its cells at once";
    EXPECT_FALSE(Locked(3, 0));
    EXPECT_TRUE(Locked(0, 0));
}

TEST_F(KeysAndLocksTest, TheWordThatWinsThePhaseOpensNothing) {
    auto phase = Phase({"CA.", "#.#"}, {{{"T"}, {{2, 1}}}});
    phase.lockGridData.lockRowDataArray = LockRows({"...", ".R."});
    phase.lockKeysArray = {{"CAT", LockType::Red}};
    Build(phase);
    Drag(Piece(0), 2, 1);
    ASSERT_EQ(completions_, 1);
    LetKeysFly();
    EXPECT_TRUE(Locked(1, 0));
}

TEST_F(KeysAndLocksTest, FindsWhereAKeyGoes) {
    korvel::Plovets::CoreGameplay::LevelSystems::Validation::ElementGrid grid(4, 3);
    // Drawn: "DOG." / "...C" / "TEA." ... built cell by cell, bottom row first.
    const char* rows[3] = {"TEA.", "O..C", "DOG."};  // y = 0, 1, 2
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            grid.Set(x, y, ElementOf(rows[y][x]));
        }
    }
    const struct {
        const char* word;
        GridIndex at;
    } cases[] = {
        {"DOG", {-1, 2}},  // horizontal: left of the first letter
        {"DOT", {0, 3}},   // vertical, read downward: above the first letter
        {"TEA", {-1, 0}},
        {"EAT", GridKeyAndLockController::NotFound},
        {"GOD", GridKeyAndLockController::NotFound},
        {"OG", {0, 2}},  // letters only; the match need not be a whole run
        {"", {-1, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GridKeyAndLockController::FindWordIndex(c.word, grid), c.at) << c.word;
    }
}

}  // namespace
