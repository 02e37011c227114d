// The game's sounds heard through the recording audio device in whole headless runs from the
// first scene: a level played with real pointer drags sounds its music, pick-ups, placements
// (taking turns between the placement takes), found words and the win; each effect id the game
// raises plays its clip from the running game's bus; and the sound and music switches are kept
// across a restart and silence the sounds of the next run.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/audio/AudioSystem.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/LevelHand.h"

namespace {

using korvel::Commons::Persistence;
using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::Plovet;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState;
using korvel::Plovets::Gameflow::GameFx::GameFxEvents;
using korvel::Plovets::Infrastructure::SettingType;

// The first test plays phases 1 and 2 in turn and waits for the second to start, so the level
// opened here needs at least two phases, and three or more pieces for the takes to come round.
constexpr int kTwoPhaseLevel = 14;

// One GameRun carries the folder, platform and engine through launches and quits. Tests act with
// Drag or a direct call, step frames, then read the recording device; TakePlayed empties its
// record, so each expectation covers just the clips since the last take.
class GameSoundPlayTest : public ::testing::Test {
protected:
    void Launch() {
        run.Launch(kTwoPhaseLevel);
        // Until the level has started and the launch screen has given the screen to it.
        RunUntil([] {
            // The manager is looked up again on each frame because there is none until the level
            // exists.
            auto* manager = game_test::RunningLevelManager();
            return manager != nullptr && manager->State() == LevelState::Started &&
                   game_test::LaunchScreenClosed();
        });
    }
    void Quit() { run.Quit(); }
    template <class Condition>
    void RunUntil(Condition done, int maxFrames = 1200) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the loop, so one reached by the last step still counts.
        for (int frame = 0; frame < maxFrames && !done(); ++frame)
            engine->Step();
        ASSERT_TRUE(done()) << "not reached within " << maxFrames << " frames";
    }
    engine::RecordingAudioDevice& Device() {
        // A reference cast throws std::bad_cast if the engine runs with another kind of device.
        // The lookup goes through the current engine, so it stays right after a relaunch.
        return dynamic_cast<engine::RecordingAudioDevice&>(
            engine->Service<engine::AudioModule>().Device());
    }
    std::vector<std::string> TakePlayed() {
        // The list is held in a local before the clear, which would otherwise empty what is about
        // to be returned.
        auto played = Device().PlayedClips();
        Device().ClearCalls();
        return played;
    }
    std::vector<engine::Handle<Plovet>> Pieces() { return Hand().Pieces(); }
    // Presses a square of the piece, drags it over `goal` (its correct place when not given),
    // lets go and lets the piece settle.
    void Drag(Plovet& plovet, std::optional<engine::Vector3> goal = std::nullopt) {
        Hand().DragOver(plovet, goal.value_or(game_test::LevelHand::CorrectPlace(plovet)));
        // Clips played during these 30 frames belong to this drag's record, such as the return
        // sound after a drop off the grid.
        for (int frame = 0; frame < 30; ++frame)
            engine->Step();
    }
    game_test::LevelHand Hand() { return game_test::LevelHand(*engine, platform); }

    game_test::GameRun run;
    // These references are bound to members of run, so run has to be declared before them. engine
    // refers to the owning pointer rather than to the engine, and so follows a relaunch.
    game_test::TempFolder& folder = run.folder;
    engine::HeadlessPlatform& platform = run.platform;
    std::unique_ptr<engine::Engine>& engine = run.engine;
};

TEST_F(GameSoundPlayTest, APlayedLevelSoundsItsMusicPiecesWordsAndWin) {
    Launch();
    EXPECT_EQ(TakePlayed(), (std::vector<std::string>{"LevelMusic"}));

    // A piece dropped far from the grid goes back.
    auto first = Pieces().front();
    Drag(*first, engine::Vector3{-30.0f, 30.0f, 0.0f});
    EXPECT_EQ(TakePlayed(), (std::vector<std::string>{"PiecePickedUp", "PieceReturned"}));

    int phasesStarted = 1;
    // The handler writes to a local by reference; the subscription is declared after that local
    // and so ends before it.
    auto phases = korvel::Plovets::CoreGameplay::GameplayEvents::OnStageStarted.SubscribeScoped(
        [&phasesStarted](auto, int phase, int) { phasesStarted = phase; });
    std::vector<std::string> heard;
    for (int phase = 1; phase <= 2; ++phase) {
        // Pieces() returns its own list, so placing a piece does not disturb the loop over it.
        for (const auto& piece : Pieces()) {
            Drag(*piece);
        }
        // Taken before the wait below, so clips sounded while phase 2 is starting land in the
        // second take. After phase 2 the take leaves the record empty for the win sounds.
        const auto played = TakePlayed();
        heard.insert(heard.end(), played.begin(), played.end());
        if (phase == 1) {
            RunUntil([&phasesStarted] { return phasesStarted == 2; });
        }
    }
    const auto count = [&heard](const char* clip) {
        return std::count(heard.begin(), heard.end(), clip);
    };
    EXPECT_GT(count("PiecePickedUp"), 2);
    // Placements take turns between the three takes.
    const std::vector<std::string> takes = {"PiecePlaced", "PiecePlaced2", "PiecePlaced3"};
    std::vector<std::string> placed;
    // rfind with position 0 matches at the very start or not at all, so this is a prefix test that
    // keeps the three takes and drops the pick-ups and words.
    std::copy_if(heard.begin(), heard.end(), std::back_inserter(placed),
                 [](const std::string& clip) { return clip.rfind("PiecePlaced", 0) == 0; });
    ASSERT_GE(placed.size(), 3u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // heard joins both phases, so the turn must carry on from one to the next: placements 0,
        // 1, 2 use the three takes in order and placement 3 is back at PiecePlaced.
        EXPECT_EQ(placed[i], takes[i % 3]);
    }
    EXPECT_GE(count("WordFound"), 2) << "a found word in each phase";
    // Waiting for two clips and then comparing the whole list also fixes their order, the win
    // before the confetti.
    RunUntil([this] { return Device().PlayedClips().size() >= 2; }, 400);
    EXPECT_EQ(TakePlayed(), (std::vector<std::string>{"LevelWon", "Confetti"}));
}

TEST_F(GameSoundPlayTest, EveryEffectTheGameRaisesPlaysItsClipFromTheRunningBus) {
    Launch();
    // Drops the level music, which would otherwise show up in the first row's list.
    TakePlayed();
    // A null clip marks an event that must stay silent. BlockPlaced expects the first take because
    // nothing has been placed yet in this run.
    const struct {
        GameFxEvents event;
        const char* clip;
    } table[] = {
        {GameFxEvents::BlockPlaced, "PiecePlaced"},
        {GameFxEvents::BlockTaken, "PiecePickedUp"},
        {GameFxEvents::BlockReturned, "PieceReturned"},
        {GameFxEvents::WordCompleted, "WordFound"},
        {GameFxEvents::StageCompleted, "PhaseWon"},
        {GameFxEvents::BoosterLetterIndicator, "LetterHint"},
        {GameFxEvents::BoosterBlockPlacer, "BlockPlacerBooster"},
        {GameFxEvents::HardLevelIndicator, "HardLevel"},
        {GameFxEvents::UiElementShown, "DialogOpen"},
        {GameFxEvents::UiButtonPressed, "ButtonPress"},
        {GameFxEvents::SectionCompleted, "SectionCompleted"},
        {GameFxEvents::NewSectionUnlocked, "LockOpened"},
        {GameFxEvents::BuildBarProgress, "BuildProgress"},
        {GameFxEvents::RvSkipLevel, "KeyCollected"},
        {GameFxEvents::AboutToLoseLives, "LivesWarning"},
        {GameFxEvents::PiggyBankOpen, "CoinsLanded"},
        {GameFxEvents::IdleCoinPanelOpened, "CoinSpawned"},
        {GameFxEvents::LevelCompleted, nullptr},
        {GameFxEvents::TestEvent, nullptr},
    };
    auto& bus = *korvel::Plovets::Init::GameSystems::Flux()->Fx();
    for (const auto& row : table) {
        bus.Invoke(row.event);
        // Read before any frame is stepped, so the clip has to be played within Invoke itself.
        const auto played = TakePlayed();
        if (row.clip == nullptr) {
            EXPECT_TRUE(played.empty()) << static_cast<int>(row.event);
        } else {
            EXPECT_EQ(played, (std::vector<std::string>{row.clip})) << static_cast<int>(row.event);
        }
        engine->Step();
    }
}

TEST_F(GameSoundPlayTest, TheSoundAndMusicSwitchesAreKeptAcrossARestartAndSilenceTheNextRun) {
    Launch();
    auto& switches = *korvel::Plovets::Init::GameSystems::Infra()->SettingSystem;
    switches.ToggleSettingState(SettingType::Sound);
    engine->Step();
    switches.ToggleSettingState(SettingType::Music);
    engine->Step();
    switches.ToggleSettingState(SettingType::Haptic);
    Quit();
    // A second Persistence on the same folder reads what the quit left on disk. The fallback is
    // false, so a key that was not written fails here too.
    EXPECT_TRUE(Persistence(folder.Path()).GetData<bool>(1088, false));
    EXPECT_TRUE(Persistence(folder.Path()).GetData<bool>(1089, false));

    Launch();
    // Fetched again after the relaunch, since the earlier reference belongs to the run that was
    // quit.
    auto& restored = *korvel::Plovets::Init::GameSystems::Infra()->SettingSystem;
    EXPECT_FALSE(restored.GetSettingState(SettingType::Sound));
    EXPECT_FALSE(restored.GetSettingState(SettingType::Music));
    EXPECT_FALSE(restored.GetSettingState(SettingType::Haptic));
    auto audio = korvel::Commons::Audio::AudioSystem::Instance();
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->IsSfxMuted());
    EXPECT_TRUE(audio->IsBgmMuted());
    Device().ClearCalls();
    Drag(*Pieces().front());
    // Muted sounds still reach the device, at volume 0, so the drag must leave calls behind for
    // the loop to look at.
    ASSERT_FALSE(Device().Calls().empty());
    for (const auto& call : Device().Calls()) {
        if (call.kind == engine::RecordingAudioDevice::Call::Kind::Play) {
            EXPECT_FLOAT_EQ(call.volume, 0.0f) << call.clip;
        }
    }
    restored.ToggleSettingState(SettingType::Sound);
    EXPECT_FALSE(audio->IsSfxMuted());
}

}  // namespace
