// What the puzzle tells the rest of the game while the player drags pieces: the gameplay
// recorder, the forced ads, the core analytics, the haptic system and the effect bus, each
// in its place among the grid's own steps; and the layers a piece moves between.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/LayerMask.h"
#include "game/CoreGameplay/CoreEffects.h"
#include "game/CoreGameplay/Systems/Boosters/BlockPlacerBooster.h"
#include "game/CoreGameplay/Systems/Boosters/LetterIndicatorBooster.h"
#include "game/Init/GameLayers.h"
#include "game/support/GridReceivers.h"
#include "game/support/PuzzleFixture.h"

namespace {

using namespace plovets::testing;
using korvel::Plovets::Gameflow::GameFx::GameFxEvents;

class GridOutwardCallsTest : public PuzzleFixture {
protected:
    GridOutwardCallsTest() {
        // The game's own effects, which reach the recording haptics and effect bus below.
        effects_ = std::make_shared<korvel::Plovets::CoreGameplay::CoreEffects>();
        recorder_ = std::make_shared<RecordingGameplayRecorder>(calls_);
        forcedAds_ = std::make_shared<RecordingForcedAds>(calls_);
        analytics_ = std::make_shared<RecordingCoreAnalytics>(calls_);
        registry_.Listen(calls_, {{GameFxEvents::BlockPlaced, "placed"},
                                  {GameFxEvents::BlockTaken, "taken"},
                                  {GameFxEvents::BlockReturned, "returned"},
                                  {GameFxEvents::WordCompleted, "word"}});
        subscriptions_.push_back(GameplayEvents::OnWordConstructed.SubscribeScoped(
            [this](const auto& p) { calls_.push_back("event word " + p.word); }));
        subscriptions_.push_back(GameplayEvents::OnPlovetPlacedWithSuccess.SubscribeScoped(
            [this](Plovet&) { calls_.push_back("event placed"); }));
    }

    // CAT is completed by a T at (2, 1); the obstacle piece only ever goes to (0, 0).
    void BuildCat() {
        Build(Phase({"CA.", "###"}, {{{"T"}, {{2, 1}}}, {{"#"}, {{0, 0}}}}));
        Step(1);
        calls_.clear();
    }

    // Holds a piece over (0, 0) twice, then (1, 0), then far off the grid, then (1, 0) again.
    Journal DragAcrossTheGrid() {
        Build(Phase({"...", "..."}, {{{"T"}, {{0, 0}}}}));
        auto& piece = Piece(0);
        piece.HandleBlockPickedUp(false);
        Step(10);
        calls_.clear();
        for (const auto at : {WorldOf(0, 0), WorldOf(0, 0), WorldOf(1, 0),
                              WorldOf(1, 0) + engine::Vector3{20.0f, 0.0f, 0.0f}, WorldOf(1, 0)}) {
            piece.transform().SetPosition(at);
            GameplayEvents::TriggerPlovetDragged(piece);
        }
        return calls_;
    }

    Journal calls_;
    PresentationRegistry registry_{calls_};
    std::vector<engine::Subscription> subscriptions_;
};

// "haptic 1" is a light impact, "haptic 2" a medium one.
TEST_F(GridOutwardCallsTest, ADropOnTheGridTellsEveryoneInPlacementOrder) {
    BuildCat();
    Drag(Piece(0), 2, 1);
    EXPECT_EQ(calls_, (Journal{
                          "haptic 2",  // lifted
                          "fx taken",
                          "recorder picked up 1",
                          "haptic 1",  // dragged over a valid index
                          "haptic 2",  // set down on the grid
                          "fx placed",
                          "recorder placed 2,1",
                          "ads placed",
                          "haptic 2",  // its square turns correct as the scan finds CAT
                          "event word CAT",
                          "fx word",
                          "event placed",
                      }));
}

TEST_F(GridOutwardCallsTest, PiecesThatGoBackToStagingAreReportedAsReturned) {
    const struct {
        const char* name;
        std::function<void()> act;
        Journal expected;
    } cases[] = {
        {"dropped where it cannot go",
         [this] { Drag(Piece(0), 0, 0); },
         {"haptic 2", "fx taken", "recorder picked up 1", "fx returned", "recorder returned"}},
        {"lifted off the grid and let go at once",
         [this] {
             Drag(Piece(0), 2, 1);
             calls_.clear();
             Piece(0).HandleBlockPickedUp(false);
             GameplayEvents::TriggerPlovetDropped(Piece(0));
         },
         {"haptic 2", "fx taken", "recorder picked up 1", "analytics removed 0", "fx returned",
          "recorder returned"}},
        {"sent back by a stage restart",
         [this] {
             Drag(Piece(0), 2, 1);
             calls_.clear();
             GameplayEvents::TriggerRestartStageButtonPressed();
         },
         {"recorder reset", "analytics restarted", "fx returned", "analytics removed 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BuildCat();
        c.act();
        EXPECT_EQ(calls_, c.expected);
    }
}

TEST_F(GridOutwardCallsTest, BoosterAndRestoredPlacementsTellTheAdsTheirKind) {
    BuildCat();
    grid_.PlacePlovetOnGrid(Piece(1), 0, 0, true, false);
    EXPECT_EQ(calls_,
              (Journal{"haptic 2", "fx placed", "recorder placed 0,0", "ads placed booster"}));

    // A resumed level replays the record while the phase is built: the piece jumps into
    // place without its own haptic.
    persistence_.record.plovetPositionHolder = {{0, 2, 1, false}};
    calls_.clear();
    Build(Phase({"CA.", "###"}, {{{"T"}, {{2, 1}}}, {{"#"}, {{0, 0}}}}));
    EXPECT_EQ(calls_, (Journal{"recorder phase", "fx placed", "recorder placed 2,1 restored",
                               "ads placed", "haptic 2", "event word CAT", "fx word"}));
}

TEST_F(GridOutwardCallsTest, TheDragTickComesOncePerNewlyReachedValidIndex) {
    // The same index twice ticks once; leaving the grid arms the tick again.
    EXPECT_EQ(DragAcrossTheGrid(), (Journal{"haptic 1", "haptic 1", "haptic 1"}));
}

// The grid and its pieces raise effects and haptics only through what they are handed: with
// nothing handed in, the game's registry hears nothing of them.
TEST_F(GridOutwardCallsTest, WithoutEffectsHandedInTheRegistryHearsNothing) {
    effects_ = nullptr;
    BuildCat();
    Drag(Piece(0), 2, 1);
    Piece(0).HandleBlockPickedUp(false);
    const auto effects = std::count_if(calls_.begin(), calls_.end(), [](const std::string& c) {
        return c.rfind("fx ", 0) == 0 || c.rfind("haptic", 0) == 0;
    });
    EXPECT_EQ(effects, 0) << ::testing::PrintToString(calls_);
    EXPECT_NE(std::find(calls_.begin(), calls_.end(), "event word CAT"), calls_.end());
}

TEST_F(GridOutwardCallsTest, TheDragTickCanBeSwitchedOff) {
    settings_.playHapticFeedbackOnValidPosition = false;
    EXPECT_EQ(DragAcrossTheGrid(), Journal{});
}

// The two grid boosters play their effect, without payload: the block placer before it
// moves anything (also when there is nothing to move), the letter indicator once the hint
// is shown and recorded (never when the booster is spent without a hint).
TEST_F(GridOutwardCallsTest, GridBoostersPlayTheirEffectsAroundTheirMoves) {
    namespace Boosters = korvel::Plovets::CoreGameplay::Systems::Boosters;
    for (const auto& [id, name] : std::vector<std::pair<GameFxEvents, std::string>>{
             {GameFxEvents::BoosterBlockPlacer, "placer"},
             {GameFxEvents::BoosterLetterIndicator, "hint"}}) {
        registry_.Fx().AddListenerTo(id, [this, name](const auto* args) {
            calls_.push_back("fx " + name + (args == nullptr ? "" : " with payload"));
        });
    }
    const auto buyPlacer = [] {
        GameplayEvents::TriggerBoosterPurchased(Boosters::BlockPlacerBooster{});
    };
    const auto buyHint = [] {
        GameplayEvents::TriggerBoosterPurchased(Boosters::LetterIndicatorBooster{});
    };
    const auto nothing = [] {};
    const auto solve = [this] { Drag(Piece(0), 2, 0); };
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> buy;
        Journal front;         // the journal starts with these
        std::string expected;  // and holds this later on ("" for no check)
        std::string absent;    // and never holds this ("" for no check)
    } cases[] = {
        {"placer with a staged piece", nothing, buyPlacer, {"fx placer"}, "fx placed", ""},
        {"placer with nothing left to place", solve, buyPlacer, {"fx placer"}, "", "fx placed"},
        {"hint", nothing, buyHint, {"recorder hint", "fx hint"}, "", ""},
        {"hint with no cell left to reveal", solve, buyHint, {}, "", "fx hint"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        persistence_.record = {};
        // One T staged for (2, 0) next to a fixed C and A.
        Build(Phase({"CA."}, {{{"T"}, {{2, 0}}}}));
        c.arrange();
        calls_.clear();
        c.buy();
        ASSERT_GE(calls_.size(), c.front.size());
        EXPECT_EQ(Journal(calls_.begin(), calls_.begin() + static_cast<long>(c.front.size())),
                  c.front);
        const auto holds = [this](const std::string& entry) {
            return std::find(calls_.begin(), calls_.end(), entry) != calls_.end();
        };
        if (!c.expected.empty()) {
            EXPECT_TRUE(holds(c.expected));
        }
        if (!c.absent.empty()) {
            EXPECT_FALSE(holds(c.absent));
        }
        if (c.front.empty()) {
            EXPECT_EQ(calls_, Journal{});
        }
    }
}

class PieceLayerTest : public PuzzleFixture {
protected:
    PieceLayerTest() { korvel::Plovets::Init::GameLayers::Register(); }
    ~PieceLayerTest() override { engine::LayerMask::ResetLayerNames(); }

    static std::vector<int> LayersOf(const Plovet& plovet) {
        std::vector<int> layers;
        for (int y = 0; y < plovet.Height(); ++y) {
            for (int x = 0; x < plovet.Width(); ++x) {
                if (const auto* square = plovet.BlockPieceAt(x, y)) {
                    layers.push_back(square->gameObject().layer());
                }
            }
        }
        return layers;
    }
};

TEST_F(PieceLayerTest, AHeldPieceIsOnItsOwnLayerAndGoesBackOnDropOrReturn) {
    const int plovet = engine::LayerMask::NameToLayer("Plovet");
    const int held = engine::LayerMask::NameToLayer("PickedUpPlovet");
    ASSERT_GE(plovet, 0);
    ASSERT_GE(held, 0);
    ASSERT_NE(plovet, held);

    Build(Phase({"CA.", "###"}, {{{"T"}, {{2, 1}}}, {{"#"}, {{0, 0}}}}));
    auto& piece = Piece(0);
    piece.HandleBlockPickedUp(false);
    EXPECT_EQ(LayersOf(piece), std::vector<int>{held});
    Step(10);
    piece.transform().SetPosition(WorldOf(2, 1));
    GameplayEvents::TriggerPlovetDropped(piece);
    ASSERT_TRUE(OnGrid(piece));
    EXPECT_EQ(LayersOf(piece), std::vector<int>{plovet}) << "placed";

    piece.HandleBlockPickedUp(false);
    EXPECT_EQ(LayersOf(piece), std::vector<int>{held});
    GameplayEvents::TriggerPlovetDropped(piece);
    EXPECT_EQ(LayersOf(piece), std::vector<int>{plovet}) << "back in staging";
}

}  // namespace
