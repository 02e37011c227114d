// Every shipped level can be won: each phase, built from its JSON with the shipped word list,
// is completed by putting every piece at its solution position (waiting for keys to open
// locked cells where the solution needs them).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/CoreGameplay/LevelSystems/KeysAndLocks/GridKeyAndLockController.h"
#include "game/CoreGameplay/LevelSystems/KeysAndLocks/KeyEntity.h"
#include "game/Data/LevelDataLoader.h"
#include "game/support/PuzzleFixture.h"

namespace {

using namespace plovets::testing;
using korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks::KeyEntity;
using KeyAndLocks =
    korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks::GridKeyAndLockController;
using korvel::Plovets::CoreGameplay::LevelSystems::Validation::WordLookup;
using korvel::Plovets::Data::LevelDataLoader;

// The fixture loads the word list, then plays the levels read from the assets folder on the boards
// that PuzzleFixture builds. The first test builds each phase, lets PlaceSolution alternate
// between placing pieces and waiting in LetKeysLand, and reads the win from completions_. The
// second test only builds the phases that have locks and compares the keys' edges with the view.
// Both clear persistence_.record before every Build, so no phase starts with the record of the one
// before. Without a levels folder both tests are skipped.
class ShippedLevelsTest : public PuzzleFixture {
protected:
    // The word list is process-wide and loading replaces it, so it is loaded again for each test,
    // before any Build has words to judge.
    ShippedLevelsTest() {
        std::ifstream stream(std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Words.txt");
        std::ostringstream text;
        text << stream.rdbuf();
        WordLookup::InitializeRuntime(text.str());
    }

    void LetKeysLand() {
        const auto flying = [] {
            for (auto* key : engine::Object::FindObjectsOfType<KeyEntity>()) {
                if (key->IsFlying()) {
                    return true;
                }
            }
            return false;
        };
        // The frame limit ends the wait even if a key never lands; the test then fails on the
        // missing win instead of hanging. With no key in flight, no frame is stepped.
        for (int frame = 0; frame < 60 * 60 && flying(); ++frame) {
            Step();
        }
    }

    // Places what fits, lets keys fly, and repeats while that makes progress.
    void PlaceSolution(std::size_t pieceCount) {
        bool progress = true;
        // A piece refused in one pass, for instance over a locked cell, is tried again after the
        // keys have landed. A pass that places nothing ends the loop, because another would meet
        // the same board.
        while (progress && completions_ == 0) {
            progress = false;
            for (std::size_t i = 0; i < pieceCount && completions_ == 0; ++i) {
                Plovet& plovet = Piece(static_cast<int>(i));
                // Only the first solution position is tried, so each piece must have at least one.
                const auto at = plovet.CorrectPositions().front();
                if (!OnGrid(plovet) && grid_.CanWordPlovetGridBePlacedOnGrid(plovet, at.x, at.y)) {
                    grid_.PlacePlovetOnGrid(plovet, at.x, at.y, false, false);
                    progress = true;
                }
            }
            LetKeysLand();
        }
    }
};

TEST_F(ShippedLevelsTest, EveryPhaseIsWonAtItsSolution) {
    const auto folder = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Levels" / "Standard";
    if (!std::filesystem::exists(folder)) {
        GTEST_SKIP() << "no shipped levels";
    }
    const auto levels = LevelDataLoader::LoadLevelData(folder);
    // An empty list would let the loops below pass without checking a single phase.
    ASSERT_FALSE(levels.levelDataArray.empty());
    for (const auto& level : levels.levelDataArray) {
        for (std::size_t p = 0; p < level.phaseData.size(); ++p) {
            SCOPED_TRACE(level.levelName + " phase " + std::to_string(p + 1));
            const auto& phase = level.phaseData[p];
            persistence_.record = {};
            // Reset before Build, since building already scans the board and could raise a
            // completion; the check right after Build catches that.
            completions_ = 0;
            Build(phase);
            EXPECT_EQ(completions_, 0) << "won before anything was placed";
            PlaceSolution(phase.blockDataArray.size());
            EXPECT_EQ(completions_, 1);
        }
    }
}

// Every key is drawn wholly inside the window the game opens (9:16, the level camera's view),
// also for words that start in the first column of a wide board.
TEST_F(ShippedLevelsTest, EveryKeyIsDrawnInsideTheView) {
    const auto folder = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Levels" / "Standard";
    if (!std::filesystem::exists(folder)) {
        GTEST_SKIP() << "no shipped levels";
    }
    // The view is 16 units high, so 9:16 makes it 9 wide: x runs from -4.5 to 4.5.
    const float halfWidth = 8.0f * 9.0f / 16.0f;
    area_.Initialize({-halfWidth, halfWidth, 8.0f, -8.0f});
    const float half = KeyAndLocks::KeyHalfExtent;
    int keys = 0;
    for (const auto& level : LevelDataLoader::LoadLevelData(folder).levelDataArray) {
        for (std::size_t p = 0; p < level.phaseData.size(); ++p) {
            if (level.phaseData[p].lockKeysArray.empty()) {
                continue;
            }
            SCOPED_TRACE(level.levelName + " phase " + std::to_string(p + 1));
            persistence_.record = {};
            Build(level.phaseData[p]);
            for (auto* key : engine::Object::FindObjectsOfType<KeyEntity>()) {
                const engine::Vector3 at = key->transform().position();
                ++keys;
                EXPECT_GE(at.x - half, -halfWidth);
                EXPECT_LE(at.x + half, halfWidth);
                EXPECT_LE(at.y + half, 8.0f);
                EXPECT_GE(at.y - half, -8.0f);
            }
        }
    }
    // Guards against passing with no key checked at all.
    EXPECT_GT(keys, 0);
}

}  // namespace
