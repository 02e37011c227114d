// Whole levels played headless from the game's first scene, through its start-up and game
// flow, with real pointer events: a two-phase level won piece by piece, a timed level lost to
// its clock, and a level quit in its second phase that resumes with every placed piece where it
// was after a restart. The core game is given recording pools, forced ads, trackers, recorder
// and analytics, so that what the level flow tells them, and in which order, can be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/ui/UiModule.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Grid/BlockPlacer.h"
#include "game/CoreGameplay/LevelSystems/Grid/CurrentGridState.h"
#include "game/CoreGameplay/Player/DragInput.h"
#include "game/CoreGameplay/Systems/Boosters/ExtraTimeBooster.h"
#include "game/CoreGameplay/Systems/Boosters/FreezeTimeBooster.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManagerParameters.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelPersistenceController.h"
#include "engine/ui/Button.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Screens/LevelSuccessScreen.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameLaunch.h"
#include "tests/game/support/GridReceivers.h"
#include "tests/game/support/LevelHand.h"
#include "tests/game/support/TempFolder.h"
#include "tests/game/support/UiClick.h"

namespace {

using korvel::Commons::CommonData;
using korvel::Commons::Persistence;
using korvel::Plovets::CoreGameplay::GameplayEvents;
using korvel::Plovets::CoreGameplay::LevelParameters;
using korvel::Plovets::CoreGameplay::LevelResultParameters;
using korvel::Plovets::CoreGameplay::LevelType;
using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::Plovet;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelDataPersistence;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelManager;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelPersistenceController;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState;

// The game's core feature with the level flow's receivers replaced by recording ones.
class ReportingCore final : public korvel::Plovets::CoreGameplay::CoreFeature {
public:
    ReportingCore(const korvel::Plovets::Init::GameFeatureFactory::Args& args, Persistence& store,
                  plovets::testing::Journal& calls)
        : CoreFeature(args, &store),
          pools(std::make_shared<plovets::testing::RecordingPools>(calls)),
          ads(std::make_shared<plovets::testing::RecordingForcedAds>(calls)),
          currency(std::make_shared<plovets::testing::RecordingCurrencyTracker>(calls)),
          activity(std::make_shared<plovets::testing::RecordingActivityTracker>(calls)),
          recorder(std::make_shared<plovets::testing::RecordingGameplayRecorder>(calls)),
          analytics(calls) {}

    void Initialize(
        std::shared_ptr<korvel::Plovets::Infrastructure::IPoolSystem>,
        std::shared_ptr<korvel::Plovets::Monetization::IForcedAdController>,
        std::shared_ptr<korvel::Commons::Monetization::IRVSystem> rvSystem,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem,
        std::shared_ptr<korvel::Plovets::Monetization::ICurrencyTrackerSystem>,
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timerSystem,
        std::shared_ptr<korvel::Commons::ActivityTrackerSystem::IActivityTrackerSystem>,
        std::shared_ptr<korvel::Plovets::Infrastructure::GameplayRecording::IGameplayRecorder>)
        override {
        CoreFeature::Initialize(pools, ads, std::move(rvSystem), std::move(currencySystem),
                                currency, std::move(timerSystem), activity, recorder);
        LevelManager->IntroduceAnalytics(&analytics);
    }

    // The level reports reach the analytics in the services wave; the recording sink takes the
    // place of the game's there too.
    void SupportInitialization(
        std::shared_ptr<korvel::Commons::Monetization::IRVSystem> rvSystem,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem,
        std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> realTimeProvider,
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timerSystem,
        std::shared_ptr<korvel::Commons::LocalNotifications::INotificationSystem>
            notificationSystem,
        std::shared_ptr<korvel::Plovets::CoreGameplay::Systems::LevelManagers::ILevelIndexProvider>
            levelIndexProvider,
        std::shared_ptr<korvel::Plovets::Infrastructure::Analytic::CoreAnalytics> levelAnalytics,
        std::shared_ptr<korvel::Plovets::Infrastructure::Analytic::PlovetsAnalyticTracker>
            boosterAnalytics,
        std::shared_ptr<korvel::Plovets::Infrastructure::Analytic::PlovetsAnalyticTracker>
            livesSystemAnalytics) override {
        CoreFeature::SupportInitialization(
            std::move(rvSystem), std::move(currencySystem), std::move(realTimeProvider),
            std::move(timerSystem), std::move(notificationSystem), std::move(levelIndexProvider),
            std::move(levelAnalytics), std::move(boosterAnalytics),
            std::move(livesSystemAnalytics));
        LevelManager->IntroduceAnalytics(&analytics);
    }

private:
    std::shared_ptr<plovets::testing::RecordingPools> pools;
    std::shared_ptr<plovets::testing::RecordingForcedAds> ads;
    std::shared_ptr<plovets::testing::RecordingCurrencyTracker> currency;
    std::shared_ptr<plovets::testing::RecordingActivityTracker> activity;
    std::shared_ptr<plovets::testing::RecordingGameplayRecorder> recorder;
    plovets::testing::RecordingCoreAnalytics analytics;
};

// Indices in the shipped level order.
constexpr int kTwoPhaseLevel = 14;      // Level_012
constexpr int kTimedLevel = 12;         // Level_010, 60 seconds
constexpr int kObstaclePieceLevel = 1;  // Tutorial_02: a piece with an obstacle square

class LevelPlayTest : public ::testing::Test {
protected:
    LevelPlayTest() { game_test::WriteLevelSettings(settings.Path()); }
    ~LevelPlayTest() override { Quit(); }

    // Starts the game on the data folder (a fresh process each time) and runs until the level
    // has started and the launch screen has given the screen to it.
    void Launch(std::optional<int> levelIndex = std::nullopt) {
        store = std::make_unique<Persistence>(folder.Path());
        if (levelIndex)
            store->SetData<std::int32_t>(CommonData::LevelIndex, *levelIndex);
        engine = std::make_unique<engine::Engine>(
            platform, engine::EngineOptions{folder.Path().string(), PLOVETS_DEFAULT_ASSETS_DIR});
        engine->Service<engine::UiModule>();
        game_test::LaunchOptions launch;
        launch.adjust = [this](korvel::Plovets::Init::GameFeatureFactory& f) {
            f.core = [this](const korvel::Plovets::Init::GameFeatureFactory::Args& args) {
                return std::make_shared<ReportingCore>(args, *store, calls);
            };
        };
        game_test::StartGame(*engine, *store, settings.Path(), launch);
        // The events go to both journals: alone, and among the receivers' calls.
        auto note = [this](const std::string& entry) {
            journal.push_back(entry);
            calls.push_back("event " + entry);
        };
        subscriptions.push_back(
            GameplayEvents::OnStageStarted.SubscribeScoped([note](LevelType, int phase, int total) {
                note("phase " + std::to_string(phase) + "/" + std::to_string(total));
            }));
        subscriptions.push_back(GameplayEvents::OnStageCompleted.SubscribeScoped(
            [note](LevelType, int won, int) { note("won phase " + std::to_string(won)); }));
        subscriptions.push_back(GameplayEvents::OnLevelResulted.SubscribeScoped(
            [note](const LevelParameters& level, const LevelResultParameters& result) {
                note(std::string(result.success ? "won " : "lost ") +
                     std::to_string(level.levelIndex));
            }));
        subscriptions.push_back(
            GameplayEvents::OnLevelStarted.SubscribeScoped([this](const LevelParameters& level) {
                calls.push_back("event started " + std::to_string(level.levelIndex));
            }));
        subscriptions.push_back(GameplayEvents::OnLevelDestroyed.SubscribeScoped(
            [this] { calls.push_back("event destroyed"); }));
        RunUntil([] {
            auto* manager = game_test::RunningLevelManager();
            return manager != nullptr && manager->State() == LevelState::Started &&
                   game_test::LaunchScreenClosed();
        });
    }

    void Quit() {
        subscriptions.clear();
        if (engine)
            engine->Shutdown();
        engine.reset();
        store.reset();
    }

    LevelManager& Manager() { return *game_test::RunningLevelManager(); }

    template <class Condition>
    void RunUntil(Condition done, int maxFrames = 1200) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame)
            engine->Step();
        ASSERT_TRUE(done()) << "not reached within " << maxFrames << " frames";
    }

    // The success screen's next-level button, once it shows (nothing is paid here: the
    // currency tracker only records).
    void PlayTheNextLevel() {
        using korvel::Plovets::UI::Screens::LevelSuccessScreen;
        LevelSuccessScreen* success = nullptr;
        RunUntil([&success] {
            success = engine::Object::FindObjectOfType<LevelSuccessScreen>();
            return success != nullptr && success->nextButton &&
                   success->nextButton->activeInHierarchy();
        });
        game_test::ClickUi(*engine, platform, *success->nextButton->GetComponent<engine::Button>());
    }

    std::vector<engine::Handle<Plovet>> Pieces() {
        return game_test::LevelHand(*engine, platform).Pieces();
    }
    void DragToItsPlace(Plovet& plovet) {
        game_test::LevelHand(*engine, platform).DragToItsPlace(plovet);
    }

    bool OnGrid(const Plovet& plovet) {
        return Manager().GetStageController().Grid().State()->DoesGridHaveThePlovet(plovet);
    }

    std::shared_ptr<LevelDataPersistence> SavedRecord() {
        Persistence reopened(folder.Path());
        return reopened.GetData<LevelDataPersistence>(LevelPersistenceController::RecordKey,
                                                      nullptr);
    }

    game_test::TempFolder folder;
    game_test::TempFolder settings;
    engine::HeadlessPlatform platform;
    std::unique_ptr<Persistence> store;
    std::unique_ptr<engine::Engine> engine;
    // The level flow's calls to the receivers, without the grid's own reports of placements,
    // pick-ups and phase grids, and taken out of the journal.
    std::vector<std::string> TakeFlowCalls() {
        std::vector<std::string> flow;
        for (const std::string& entry : calls) {
            const bool gridReport =
                entry.rfind("recorder placed", 0) == 0 ||
                entry.rfind("recorder picked up", 0) == 0 ||
                entry.rfind("recorder returned", 0) == 0 || entry == "recorder phase" ||
                entry.rfind("ads placed", 0) == 0 || entry.rfind("analytics removed", 0) == 0;
            if (!gridReport)
                flow.push_back(entry);
        }
        calls.clear();
        return flow;
    }

    std::vector<std::string> journal;
    plovets::testing::Journal calls;
    std::vector<engine::Subscription> subscriptions;
};

// What the level flow tells its receivers when a level with the phases announced by
// `phase n/N` is created and started.
std::vector<std::string> LevelStartCalls(int levelIndex, int phase, int phases) {
    const std::string n = std::to_string(phase);
    return {"pools buffered",
            "activity level started",
            "ads level created",
            "analytics level started",
            "activity stage started " + n,
            "analytics stage started " + n,
            "recorder stage started " + n,
            "event phase " + n + "/" + std::to_string(phases),
            "ads entered stage " + n,
            "event started " + std::to_string(levelIndex)};
}

TEST_F(LevelPlayTest, ATwoPhaseLevelIsWonByDraggingEachPieceToItsPlace) {
    Launch(kTwoPhaseLevel);
    EXPECT_EQ(journal, (std::vector<std::string>{"phase 1/2"}));
    EXPECT_EQ(TakeFlowCalls(), LevelStartCalls(kTwoPhaseLevel, 1, 2));
    for (int phase = 1; phase <= 2; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        const auto pieces = Pieces();
        ASSERT_FALSE(pieces.empty());
        for (const auto& piece : pieces) {
            DragToItsPlace(*piece);
            // The last piece wins the phase, and the grid moves on to the next board.
            if (piece != pieces.back()) {
                EXPECT_TRUE(OnGrid(*piece));
            }
        }
        if (phase == 1) {
            // The next board slides in, and only then come its pieces.
            RunUntil([this] { return journal.back() == "phase 2/2"; });
            // A phase won mid-level is saved and handed over; the next one is announced
            // once its board has arrived.
            EXPECT_EQ(TakeFlowCalls(), (std::vector<std::string>{
                                           "activity stage completed 1", "recorder stage completed",
                                           "analytics stage completed 1", "event won phase 1",
                                           "ads stage completed 1", "activity stage started 2",
                                           "analytics stage started 2", "recorder stage started 2",
                                           "event phase 2/2", "ads entered stage 2"}));
        }
    }
    RunUntil([this] { return journal.back() == "won " + std::to_string(kTwoPhaseLevel); });
    // The last phase won ends the level as a success.
    EXPECT_EQ(TakeFlowCalls(),
              (std::vector<std::string>{"activity stage completed 2", "recorder stage completed",
                                        "analytics stage completed 2", "event won phase 2",
                                        "ads stage completed 2 last", "currency resulted 14 1",
                                        "activity level completed 1", "analytics resulted 1",
                                        "event won 14", "ads level ended 1"}));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"phase 1/2", "won phase 1", "phase 2/2", "won phase 2",
                                        "won " + std::to_string(kTwoPhaseLevel)}));
    EXPECT_EQ(store->GetData<std::int32_t>(CommonData::LevelIndex, 0), kTwoPhaseLevel + 1);
    // The record is emptied (on disk once the frame's one write is due), and the next level
    // follows.
    engine->Step();
    EXPECT_EQ(*SavedRecord(), LevelDataPersistence{});
    // The won level is on disk with the emptied record, not only in memory.
    EXPECT_EQ(Persistence(folder.Path()).GetData<std::int32_t>(CommonData::LevelIndex, 0),
              kTwoPhaseLevel + 1);
    PlayTheNextLevel();
    RunUntil([this] {
        return Manager().State() == LevelState::Started &&
               Manager().Parameters().levelIndex == kTwoPhaseLevel + 1;
    });
    // The won level's scene goes without a quit, and the next level is created.
    const std::vector<std::string> next = TakeFlowCalls();
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.front(), "currency destroyed");
    EXPECT_EQ(std::vector<std::string>(next.begin() + 1, next.begin() + 4),
              (std::vector<std::string>{"pools buffered", "activity level started",
                                        "ads level created"}));
    EXPECT_EQ(std::count(next.begin(), next.end(), "recorder quit"), 0);
}

// The player's own squares take the word colours as the fixed letters do: the pieces the
// stage builds carry the level's theme.
TEST_F(LevelPlayTest, ThePlayersSquaresTurnCorrectWhenTheirWordsForm) {
    using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::BlockLook;
    Launch(kTwoPhaseLevel);
    const auto pieces = Pieces();
    ASSERT_FALSE(pieces.empty());
    for (const auto& piece : pieces)
        DragToItsPlace(*piece);
    // The feedback sweeps along each word; the board leaves a second after the win.
    for (int frame = 0; frame < 30; ++frame)
        engine->Step();
    int letters = 0;
    for (const auto& handle : pieces) {
        Plovet* piece = handle.Get();
        ASSERT_NE(piece, nullptr);
        for (int y = 0; y < piece->Height(); ++y) {
            for (int x = 0; x < piece->Width(); ++x) {
                const auto* square = piece->BlockPieceAt(x, y);
                if (square == nullptr ||
                    square->Type() != korvel::Plovets::Data::BlockPieceType::Letter)
                    continue;
                ++letters;
                EXPECT_EQ(square->Visuals()->Look(), BlockLook::Correct)
                    << piece->gameObject().name() << " square " << x << "," << y;
            }
        }
    }
    EXPECT_GT(letters, 0);
}

// A piece's obstacle square looks like a fixed square of the board (its face, with its screw),
// not like an empty cell: in the band, in the hand and on the grid.
TEST_F(LevelPlayTest, APiecesObstacleSquareIsDrawnAsTheBoardsSquaresAre) {
    using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::BlockPiece;
    using korvel::Plovets::Data::BlockPieceType;
    Launch(kObstaclePieceLevel);
    auto& grid = Manager().GetStageController().Grid();
    const auto* fixed = grid.State()->BlockPieceAt(4, 0);
    ASSERT_NE(fixed, nullptr) << "the fixed L";
    const engine::Color squareFace = fixed->GetComponent<engine::SpriteRenderer>()->color();
    const engine::Color emptyCell =
        grid.GridCellAt(0, 0)->GetComponent<engine::SpriteRenderer>()->color();
    ASSERT_FALSE(squareFace == emptyCell);

    BlockPiece* obstacle = nullptr;
    Plovet* carrier = nullptr;
    for (const auto& handle : Pieces()) {
        for (int y = 0; y < handle->Height(); ++y)
            for (int x = 0; x < handle->Width(); ++x)
                if (auto* square = handle->BlockPieceAt(x, y);
                    square != nullptr && square->Type() == BlockPieceType::Obstacle) {
                    obstacle = square;
                    carrier = handle.Get();
                }
    }
    ASSERT_NE(obstacle, nullptr);
    const auto check = [&](const char* where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(obstacle->GetComponent<engine::SpriteRenderer>()->color(), squareFace);
        const auto* screw = obstacle->transform().Find(BlockPiece::ScrewChild);
        ASSERT_NE(screw, nullptr);
        EXPECT_TRUE(screw->GetComponent<engine::SpriteRenderer>()->enabled());
    };
    check("in the band");
    carrier->HandleBlockPickedUp(false);
    check("held");
    carrier->ReturnToSpawnPos(false);
    DragToItsPlace(*carrier);
    ASSERT_TRUE(OnGrid(*carrier));
    check("placed");
}

// Nothing of a board outlives it: once the next phase's board has come in, and once the next
// level has started, every piece in the world belongs to the board in play.
TEST_F(LevelPlayTest, OnlyTheBoardInPlayIsKept) {
    const auto onlyTheActiveBoard = [this](const char* when) {
        SCOPED_TRACE(when);
        engine::GameObject* board = Manager().GetStageController().ActiveGridRoot();
        ASSERT_NE(board, nullptr);
        const auto all = engine::Object::FindObjectsOfType<Plovet>(true);
        const auto mine = board->GetComponentsInChildren<Plovet>(true);
        EXPECT_EQ(all.size(), mine.size());
    };
    Launch(kTwoPhaseLevel);
    const auto won = Pieces();
    for (const auto& piece : won)
        DragToItsPlace(*piece);
    // While it leaves, the won board's pieces can no longer be picked up.
    engine->Step();
    for (const auto& piece : won)
        EXPECT_FALSE(piece->IsSelectable());
    RunUntil([this] { return journal.back() == "phase 2/2"; });
    for (int frame = 0; frame < 120; ++frame)
        engine->Step();
    onlyTheActiveBoard("the second phase");
    for (const auto& piece : Pieces())
        DragToItsPlace(*piece);
    RunUntil([this] { return journal.back() == "won " + std::to_string(kTwoPhaseLevel); });
    PlayTheNextLevel();
    RunUntil([this] {
        return Manager().State() == LevelState::Started &&
               Manager().Parameters().levelIndex == kTwoPhaseLevel + 1;
    });
    onlyTheActiveBoard("the next level");
}

// The level's drag limit is the settings file's, and it keeps up with a quick desktop flick:
// 200 pixels in one frame at 60 frames a second pass whole, a jump across the window is cut.
TEST_F(LevelPlayTest, TheHeldPieceKeepsUpWithAQuickFlickButNotWithAJump) {
    using korvel::Plovets::CoreGameplay::Player::DragInput;
    using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelManagerParameters;
    const auto record = engine::JsonSettingsReader::ReadFile<LevelManagerParameters>(
        settings.Path() / "LevelManagerParameters.json");
    Launch(kTwoPhaseLevel);
    const auto inputs = engine::Object::FindObjectsOfType<DragInput>();
    ASSERT_EQ(inputs.size(), 1u);
    const DragInput& drag = *inputs.front();
    EXPECT_EQ(drag.maxDragMagnitudePerFrame, record->maxDragMagnitudePerFrame);

    const auto* camera = engine::Camera::main();
    const auto world = [camera](float pixels) {
        return camera->ScreenToWorldPoint({pixels, 640.0f, 0.0f});
    };
    const engine::Vector3 flick = drag.LimitedDelta(world(260.0f), world(460.0f));
    EXPECT_NEAR(flick.magnitude(), (world(460.0f) - world(260.0f)).magnitude(), 1e-4f);
    const engine::Vector3 jump = drag.LimitedDelta(world(0.0f), world(720.0f) * 3.0f);
    EXPECT_NEAR(jump.magnitude(), record->maxDragMagnitudePerFrame, 1e-4f);
    EXPECT_GT(jump.x, 0.0f);
}

// A level ended by its clock stays failed: a board completed after the end (a drop that lands
// before the board goes) wins neither the phase nor the level.
TEST_F(LevelPlayTest, ALevelFailedByItsClockCannotThenBeWon) {
    Launch(kTwoPhaseLevel);
    auto& stage = Manager().GetStageController();
    stage.OnPlayerRejectTimeOffer();
    auto& grid = stage.Grid();
    for (const auto& piece : Pieces()) {
        const auto at = piece->CorrectPositions().front();
        if (!OnGrid(*piece))
            grid.PlacePlovetOnGrid(*piece, at.x, at.y, false, false);
    }
    ASSERT_TRUE(grid.IsPhaseWon());
    engine->Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"phase 1/2", "lost " + std::to_string(kTwoPhaseLevel)}));
}

TEST_F(LevelPlayTest, AClockThatRunsOutFailsTheLevelAndTheSameLevelComesBack) {
    Launch(kTimedLevel);
    ASSERT_TRUE(Manager().GetStageController().TimeController().IsTimed());
    calls.clear();
    // The run-out offers extra time and waits; the player turns it down.
    RunUntil([this] { return Manager().GetStageController().TimeController().RemainingTime() < 0; },
             62 * 60);
    for (int frame = 0; frame < 30; ++frame)
        engine->Step();
    ASSERT_EQ(Manager().State(), LevelState::Started) << "the offer waits for the player";
    auto& ui = *engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true)
                    ->GetUiMain();
    ui.GetExtraTimeOfferView()->OnCloseCommand();
    RunUntil([this] { return journal.back() == "lost " + std::to_string(kTimedLevel); }, 60);
    // Closing the offer lets the clock run again (the activity tracker hears it) before the
    // level fails.
    EXPECT_EQ(TakeFlowCalls(), (std::vector<std::string>{
                                   "activity paused 0", "currency resulted 12 0",
                                   "activity level completed 0",
                                   "analytics resulted 0", "event lost 12", "ads level ended 0"}));
    EXPECT_EQ(Manager().State(), LevelState::Failed);
    EXPECT_LT(Manager().GetStageController().TimeController().RemainingTime(), 0.0f);
    EXPECT_EQ(store->GetData<std::int32_t>(CommonData::LevelIndex, 0), kTimedLevel);
    // The failure screen's restart brings the same level back with a fresh record and its
    // full time.
    for (int frame = 0; frame < 60; ++frame)
        engine->Step();
    EXPECT_EQ(Manager().State(), LevelState::Failed) << "not again on its own";
    ui.GetLevelFailureView()->OnRestartLevelCommand();
    RunUntil([this] { return Manager().State() == LevelState::Started; });
    EXPECT_EQ(Manager().Parameters().levelIndex, kTimedLevel);
    EXPECT_EQ(Manager().GetStageController().TimeController().RemainingTime(), 60.0f);
    std::vector<std::string> again = {"currency destroyed"};
    for (const std::string& call : LevelStartCalls(kTimedLevel, 1, 1))
        again.push_back(call);
    EXPECT_EQ(TakeFlowCalls(), again);
}

TEST_F(LevelPlayTest, PausingAndQuittingALevelReachTheTrackersAndTheRecorder) {
    Launch(kTwoPhaseLevel);
    calls.clear();
    Manager().PauseLevelTimer(true);
    Manager().PauseLevelTimer(false);
    EXPECT_EQ(TakeFlowCalls(),
              (std::vector<std::string>{"activity paused 1", "activity paused 0"}));
    // The quit is told once the level scene is gone.
    korvel::Plovets::Init::GameSystems::Flux()->QuitLevelCommand();
    RunUntil([this] { return Manager().State() == LevelState::Inactive; });
    EXPECT_EQ(TakeFlowCalls(),
              (std::vector<std::string>{"currency destroyed", "recorder quit", "event destroyed"}));
}

TEST_F(LevelPlayTest, TimeBoostersActOnTimedLevelsOnly) {
    using korvel::Plovets::CoreGameplay::Systems::Boosters::ExtraTimeBooster;
    using korvel::Plovets::CoreGameplay::Systems::Boosters::FreezeTimeBooster;
    ExtraTimeBooster extra;
    extra.extraTime = 30;
    FreezeTimeBooster freeze;
    freeze.duration = 2;
    Launch(kTimedLevel);
    auto& clock = Manager().GetStageController().TimeController();
    const float before = clock.RemainingTime();
    GameplayEvents::TriggerBoosterPurchased(extra);
    EXPECT_FLOAT_EQ(clock.RemainingTime(), before + 30.0f);
    GameplayEvents::TriggerBoosterPurchased(freeze);
    engine->Step();
    const float frozenAt = clock.RemainingTime();
    for (int frame = 0; frame < 60; ++frame)
        engine->Step();
    EXPECT_EQ(clock.RemainingTime(), frozenAt);
    for (int frame = 0; frame < 120; ++frame)
        engine->Step();
    EXPECT_LT(clock.RemainingTime(), frozenAt);
    Quit();

    Launch(kTwoPhaseLevel);
    auto& untimed = Manager().GetStageController().TimeController();
    const float unchanged = untimed.RemainingTime();
    GameplayEvents::TriggerBoosterPurchased(extra);
    EXPECT_EQ(untimed.RemainingTime(), unchanged);
}

TEST_F(LevelPlayTest, ALevelQuitInItsSecondPhaseResumesWithItsPiecesPlaced) {
    Launch(kTwoPhaseLevel);
    for (const auto& piece : Pieces())
        DragToItsPlace(*piece);
    RunUntil([this] { return journal.back() == "phase 2/2"; });
    const auto pieces = Pieces();
    ASSERT_GE(pieces.size(), 2u);
    DragToItsPlace(*pieces[0]);
    ASSERT_TRUE(OnGrid(*pieces[0]));
    const auto placedAt = pieces[0]->PlacedIndex();
    Quit();

    const std::shared_ptr<LevelDataPersistence> saved = SavedRecord();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->phaseIndex, 1);
    ASSERT_EQ(saved->plovetPositionHolder.size(), 1u);
    EXPECT_EQ(saved->plovetPositionHolder[0].blockIndex, 0);

    journal.clear();
    Launch();
    EXPECT_EQ(journal, (std::vector<std::string>{"phase 2/2"}));
    const auto resumed = Pieces();
    ASSERT_EQ(resumed.size(), pieces.size());
    EXPECT_TRUE(OnGrid(*resumed[0]));
    EXPECT_EQ(resumed[0]->PlacedIndex(), placedAt);
    for (std::size_t i = 1; i < resumed.size(); ++i)
        EXPECT_FALSE(OnGrid(*resumed[i]));
}

TEST_F(LevelPlayTest, APhaseAlreadyWonByItsSavedPlacementsIsAnnouncedBeforeItIsCompleted) {
    Launch(kTwoPhaseLevel);
    LevelDataPersistence won;
    won.levelName = "Level_012";
    const auto pieces = Pieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto at = pieces[i]->CorrectPositions().front();
        won.plovetPositionHolder.push_back({static_cast<int>(i), at.x, at.y, false});
    }
    Quit();
    {
        Persistence writer(folder.Path());
        writer.SetData(LevelPersistenceController::RecordKey,
                       std::make_shared<LevelDataPersistence>(won));
        writer.Save();
    }

    journal.clear();
    Launch();
    RunUntil([this] { return journal.back() == "phase 2/2"; });
    EXPECT_EQ(journal, (std::vector<std::string>{"phase 1/2", "won phase 1", "phase 2/2"}));
}

}  // namespace
