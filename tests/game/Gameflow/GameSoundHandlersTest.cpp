// The game's sound handlers on the effect bus over the recording device: music per game-flow
// state, the clock's warning loop, the freeze booster, word and reward-icon sounds with their
// gates, level results, bookstore placements and the ambience of placed items.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commons/fx/FxSystem.h"
#include "engine/audio/AudioModule.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Gameflow/GameFx/BgmSoundController.h"
#include "game/Gameflow/GameFx/EnvironmentalSoundHandler.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Gameflow/GameFx/MetaSoundHandler.h"
#include "game/Gameflow/GameFx/UiSoundHandler.h"
#include "tests/commons/audio/AudioTestKit.h"
#include "tests/game/support/ManualTimers.h"

namespace {

using korvel::Commons::Fx::FxArguments;
using korvel::Commons::Fx::FxSystem;
using korvel::Plovets::Gameflow::GameFlowState;
using namespace korvel::Plovets::Gameflow::GameFx;

using game_test::ManualTimers;

// Each test puts one sound handler on a fresh effect bus, feeds it events and compares the clips
// that reached the recording device. Events arrive by three routes: effect events through the bus,
// game-flow states through the flow event, and level results through the gameplay events. Time
// moves when the kit is told to advance, and countdowns end when the manual timers are told to, so
// delays and gates can be checked at chosen moments. Start has to come before the first event,
// since it connects the handler and the audio system.
class GameSoundHandlersTest : public ::testing::Test {
protected:
    template <class Handler>
    std::shared_ptr<Handler> Start(std::shared_ptr<Handler> handler) {
        // Handlers that derive from IGameFxHandler also need the flow event and the timers. The
        // check is made at compile time, so a handler without Attach can still be passed in.
        // Attaching comes before the bus is created and initialized.
        if constexpr (std::is_base_of_v<IGameFxHandler, Handler>) {
            handler->Attach({&flow, timers});
        }
        auto settings = std::make_shared<korvel::Commons::Fx::FxSystemSettings>();
        // The bus gets this handler alone, so every clip a test sees was caused by the handler
        // under test.
        settings->soundHandlers = {handler};
        bus = FxSystem::Create(settings);
        // The table gives each clip name a length in seconds. The timed tests lean on these
        // lengths, such as the 0.5 s of "Fire", so changing one can shift what has been played at
        // a given moment.
        bus->Initialize(kit.MakeSystem(
            {{"LevelMusic", 20.0f}, {"BookstoreMusic", 20.0f}, {"Word", 0.3f}, {"Warn", 1.0f},
             {"Freeze", 0.5f}, {"FreezeHum", 2.0f}, {"Won", 1.0f}, {"Confetti", 1.0f},
             {"Lost", 1.0f}, {"Coin", 0.2f}, {"CoinIn", 0.2f}, {"Small", 0.1f}, {"Big", 0.1f},
             {"Wood", 0.1f}, {"Carpet", 0.1f}, {"Tiles", 0.1f}, {"Fire", 0.5f}},
            12.0f));
        return handler;
    }
    std::shared_ptr<UiSoundHandler> Ui() {
        auto ui = std::make_shared<UiSoundHandler>();
        ui->wordCompleted = {"Word"};
        ui->limitedTimeLoopSfx = {"Warn"};
        ui->timeFreezeBoosterActivationSfx = {"Freeze"};
        ui->timeFreezeBoosterLoop = {"FreezeHum"};
        ui->levelSuccess = {"Won"};
        ui->confetti = {"Confetti"};
        ui->levelFailed = {"Lost"};
        // Only coins get sounds: "Coin" when one spawns and "CoinIn" when it is collected. Other
        // icon types stay without an entry, which the reward-icon test uses for its silent case.
        ui->spawnableFxs = {{PoolableUIType::Coin, {{"Coin"}}, {{"CoinIn"}}}};
        return Start(ui);
    }
    // Reading also empties the record, so each check covers the clips started since the previous
    // call. Calling it and ignoring the result discards earlier sounds.
    std::vector<std::string> Played() {
        auto played = kit.Device().PlayedClips();
        kit.Device().ClearCalls();
        return played;
    }

    audio_test::AudioKit kit;
    engine::Event<GameFlowState> flow;
    // Created with the fixture, so the timers exist before Start hands them to a handler.
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    std::shared_ptr<FxSystem> bus;
};

TEST_F(GameSoundHandlersTest, TheLevelMusicTakesOverFromTheBookstoreWhichResumesWithoutRestarting) {
    auto music = std::make_shared<BgmSoundController>();
    music->coreBgm = {"LevelMusic"};
    music->metaBgm = {"BookstoreMusic"};
    Start(music);
    flow.Raise(GameFlowState::LoadingMeta);
    ASSERT_TRUE(music->MetaBgmId());
    // Remembered so that the end of the test can tell a resumed loop from a new one under another
    // id.
    const int meta = *music->MetaBgmId();
    flow.Raise(GameFlowState::MetaLoaded);
    flow.Raise(GameFlowState::LoadingCore);
    flow.Raise(GameFlowState::CoreLoaded);
    kit.Frames(1);
    // Four states were announced but two clips started: the loading states begin the music, and
    // the loaded states add nothing.
    EXPECT_EQ(Played(), (std::vector<std::string>{"BookstoreMusic", "LevelMusic"}));
    auto& audio = *korvel::Commons::Audio::AudioSystem::Instance();
    EXPECT_EQ(audio.LoopCount(), 2) << "the bookstore music keeps playing, silenced";
    // Voice 0 is the bookstore music, the first clip started. It is turned down to 0 and not
    // stopped, which is why two loops are counted.
    EXPECT_FLOAT_EQ(kit.Device().VolumeOf(0), 0.0f);

    // Going back ends the level loop, leaving one, and brings voice 0 up to full volume under the
    // id it had before.
    flow.Raise(GameFlowState::LoadingMeta);
    kit.Frames(1);
    EXPECT_TRUE(Played().empty()) << "nothing restarts";
    EXPECT_FALSE(music->CoreBgmId());
    EXPECT_EQ(music->MetaBgmId(), meta);
    EXPECT_EQ(audio.LoopCount(), 1);
    EXPECT_FLOAT_EQ(kit.Device().VolumeOf(0), 1.0f);
    // Calls the handler directly with a number outside the states it handles, which must throw
    // instead of being ignored.
    EXPECT_THROW(music->OnGameFlowChanged(static_cast<GameFlowState>(9)), std::out_of_range);
}

TEST_F(GameSoundHandlersTest, TheClockWarnsFromTheThresholdUntilPausedOrGivenMoreTime) {
    auto ui = Ui();
    // The threshold lies between 6 and 5 seconds. Going from 5 to 4 keeps the running loop,
    // pausing at 4 ends it, resuming at 4 starts it again, and a jump to 20 ends it for good.
    const struct {
        bool active;
        int remaining;
        bool warning;
    } ticks[] = {{true, 7, false}, {true, 6, false}, {true, 5, true},  {true, 4, true},
                 {false, 4, false}, {true, 4, true}, {true, 20, false}};
    for (const auto& tick : ticks) {
        const TimedLevelFxArgs args(tick.active, tick.remaining, 60);
        bus->Invoke(GameFxEvents::LimitedTimeStatusUpdated, &args);
        EXPECT_EQ(ui->LimitedTimeLoopId().has_value(), tick.warning)
            << tick.active << " " << tick.remaining;
    }
    // Two separate stretches of warning give two starts. A loop restarted on every tick would give
    // three.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Warn", "Warn"}));
    EXPECT_EQ(korvel::Commons::Audio::AudioSystem::Instance()->LoopCount(), 0);
}

TEST_F(GameSoundHandlersTest, FreezingSlowsTheMusicAndASecondFreezeKeepsOneLoop) {
    auto ui = Ui();
    auto& mixer = engine::AudioModule::Current().Mixer();
    const FxArguments::FxBoolEventArgs on(true);
    const FxArguments::FxBoolEventArgs off(false);
    bus->Invoke(GameFxEvents::BoosterFreezeTimeStatusUpdate, &on);
    // Enough time for the pitch to finish sliding down to 0.3. The way back to 1.0 is given the
    // same time further down.
    kit.Seconds(1.1f);
    EXPECT_NEAR(*mixer.GetFloat(UiSoundHandler::BGM_PITCH), 0.3f, 1e-4);
    bus->Invoke(GameFxEvents::BoosterFreezeTimeStatusUpdate, &on);
    // The second freeze repeats the activation sound but not the hum, because the hum's loop is
    // already running. A second loop would be left over once the booster ends.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Freeze", "FreezeHum", "Freeze"}));
    EXPECT_EQ(korvel::Commons::Audio::AudioSystem::Instance()->LoopCount(), 1);
    bus->Invoke(GameFxEvents::BoosterFreezeTimeStatusUpdate, &off);
    EXPECT_FALSE(ui->FreezeId());
    kit.Seconds(1.1f);
    EXPECT_NEAR(*mixer.GetFloat(UiSoundHandler::BGM_PITCH), 1.0f, 1e-4);
    EXPECT_EQ(korvel::Commons::Audio::AudioSystem::Instance()->LoopCount(), 0);
}

TEST_F(GameSoundHandlersTest, WordsAndRewardIconsCloserThanTheirGatesSoundOnce) {
    Ui();
    const CurrencyCollectionFxArgs landed(PoolableUIType::Coin,
                                          CurrencyCollectionFxArgs::State::Collected);
    const CurrencyCollectionFxArgs spawned(PoolableUIType::Coin,
                                           CurrencyCollectionFxArgs::State::Spawned);
    const CurrencyCollectionFxArgs heart(PoolableUIType::Heart,
                                         CurrencyCollectionFxArgs::State::Collected);
    // Lets more time pass than either gate lasts before the first sound is asked for.
    kit.Seconds(1.0f);
    bus->Invoke(GameFxEvents::WordCompleted);
    bus->Invoke(GameFxEvents::UiCurrencyCollectionUpdate, &landed);
    // Spawning and collecting are gated apart from each other, so a coin of each kind sounds even
    // within the same frame.
    bus->Invoke(GameFxEvents::UiCurrencyCollectionUpdate, &spawned);
    bus->Invoke(GameFxEvents::UiCurrencyCollectionUpdate, &heart);  // no container: silent
    kit.Frames(2);  // 0.033 s
    bus->Invoke(GameFxEvents::WordCompleted);
    bus->Invoke(GameFxEvents::UiCurrencyCollectionUpdate, &landed);
    // The repeats after two frames are missing, so both gates are longer than 0.033 s.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Word", "CoinIn", "Coin"}));
    // Two and five frames make seven, or about 0.117 s at 60 frames a second. Everything sounds
    // again here, so the gates are shorter than that.
    kit.Frames(5);  // 0.117 s after the first
    bus->Invoke(GameFxEvents::WordCompleted);
    bus->Invoke(GameFxEvents::UiCurrencyCollectionUpdate, &landed);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Word", "CoinIn"}));
}

TEST_F(GameSoundHandlersTest, ALevelsResultPlaysItsSoundsLateAndEndsTheLevelLoops) {
    auto ui = Ui();
    using korvel::Plovets::CoreGameplay::GameplayEvents;
    // With 3 seconds left the clock is below its threshold, so the warning loop is running when
    // the result arrives.
    const TimedLevelFxArgs lastSeconds(true, 3, 60);
    bus->Invoke(GameFxEvents::LimitedTimeStatusUpdated, &lastSeconds);
    // Discards the warning clip so that the next check sees just the sounds of the result.
    Played();
    GameplayEvents::TriggerLevelResulted({}, {true});
    // The loop ends with the result itself, before any time has passed, while the result's own
    // sounds come later.
    EXPECT_FALSE(ui->LimitedTimeLoopId());
    // The success sound has started by 2.3 s and the confetti follows between 2.3 and 2.8 s. Both
    // windows depend on the handler's delays.
    kit.Seconds(2.3f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Won"}));
    kit.Seconds(0.5f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Confetti"}));
    GameplayEvents::TriggerLevelResulted({}, {false});
    // Failure has a shorter delay: still silent after 0.1 s, played by 0.3 s.
    kit.Seconds(0.1f);
    EXPECT_TRUE(Played().empty());
    kit.Seconds(0.2f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Lost"}));
}

TEST_F(GameSoundHandlersTest, EachBookstorePlacementPlaysTheSoundOfItsKind) {
    auto meta = std::make_shared<MetaSoundHandler>();
    // Each kind gets a clip of its own, so two kinds mixed up in the handler would show as the
    // wrong name.
    meta->smallItemPlacement = {"Small"};
    meta->bigItemPlacement = {"Big"};
    meta->woodenGroundPlacement = {"Wood"};
    meta->carpetGroundPlacement = {"Carpet"};
    meta->ceramicGroundPlacement = {"Tiles"};
    Start(meta);
    using Item = ItemPlacementFxArgs::ItemType;
    const std::pair<Item, const char*> kinds[] = {{Item::Small, "Small"},
                                                  {Item::Big, "Big"},
                                                  {Item::WoodenGround, "Wood"},
                                                  {Item::CarpetGround, "Carpet"},
                                                  {Item::CeramicGround, "Tiles"}};
    for (const auto& [kind, clip] : kinds) {
        const ItemPlacementFxArgs placed(kind);
        bus->Invoke(GameFxEvents::ItemPlaced, &placed);
        EXPECT_EQ(Played(), (std::vector<std::string>{clip}));
    }
    // A kind beyond the known ones must throw. The handler is called directly, so the exception
    // comes from the handler and not through the bus.
    EXPECT_THROW(meta->OnItemPlaced(ItemPlacementFxArgs(static_cast<Item>(7))), std::out_of_range);
}

TEST_F(GameSoundHandlersTest, AnEmitterRestartedBeforeItsClipEndsKeepsOneCycleAndALevelStopsThemAll) {
    auto ambience = std::make_shared<EnvironmentalSoundHandler>();
    ambience->environmentalSounds = {{EnvironmentalSounds::Fireplace, 1.0f, {"Fire"}}};
    Start(ambience);
    // Switches one emitter on or off by id. The place and the sound are the same for all, so the
    // id alone tells them apart.
    auto emitter = [&](int id, bool on) {
        const EnvironmentalSoundEmitterEventArgs args({1, 0, 2}, on, EnvironmentalSounds::Fireplace,
                                                      id);
        bus->Invoke(GameFxEvents::EnvironmentalSoundEmitterStateChanged, &args);
    };
    emitter(7, true);
    kit.Seconds(0.2f);
    // Switched off and on again at 0.2 s, while the first 0.5 s clip is still playing. The
    // repetition already under way must carry on as the emitter's single cycle.
    emitter(7, false);
    emitter(7, true);
    kit.Seconds(0.5f);  // the first clip ends, the next comes after the pause
    EXPECT_EQ(ambience->PlayingSoundEmitters(), (std::vector<int>{7}));
    // By now 1.8 s have passed in all and "Fire" has started twice. A second cycle begun by the
    // restart would have added more.
    kit.Seconds(1.1f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Fire", "Fire"}));

    emitter(8, true);
    // Loading a level turns the ambience down to -80 and empties the list of playing emitters at
    // once. Repetitions already in flight still have to run out, which the wait below allows for.
    flow.Raise(GameFlowState::LoadingCore);
    EXPECT_EQ(engine::AudioModule::Current().Mixer().GetFloat(
                  EnvironmentalSoundHandler::ENVIRONMENT_VOLUME_LEVEL),
              -80.0f);
    EXPECT_TRUE(ambience->PlayingSoundEmitters().empty());
    kit.Seconds(2.0f);
    EXPECT_TRUE(ambience->StoppingSoundEmitters().empty()) << "every repetition in flight ended";
    EXPECT_EQ(Played(), (std::vector<std::string>{"Fire"})) << "emitter 8's one repetition";
    // No sound was set up for Stove, so switching on such an emitter must throw instead of staying
    // silent.
    const EnvironmentalSoundEmitterEventArgs unknown({}, true, EnvironmentalSounds::Stove, 9);
    EXPECT_THROW(ambience->OnEmitterStateChanged(unknown), std::out_of_range);
}

TEST_F(GameSoundHandlersTest, EachRepetitionShowsAnIndicatorAboveTheItemUntilALevelLoads) {
    auto ambience = std::make_shared<EnvironmentalSoundHandler>();
    ambience->environmentalSounds = {{EnvironmentalSounds::Fireplace, 1.0f, {"Fire"}}};
    ambience->indicatorPoolSize = 2;
    Start(ambience);
    const EnvironmentalSoundEmitterEventArgs on({1, 0, 2}, true, EnvironmentalSounds::Fireplace, 7);
    bus->Invoke(GameFxEvents::EnvironmentalSoundEmitterStateChanged, &on);
    // The repetition has begun, but its indicator is held back until a countdown on the manual
    // timers ends.
    EXPECT_EQ(ambience->AwaitingIndicatorCount(), 1u);
    timers->EndAll();
    ASSERT_EQ(ambience->ShownIndicators().size(), 1u);
    // The item stands at (1, 0, 2) and the indicator at (1.5, 3, 1.5), so the offset is half a
    // unit along x, three up and half a unit back along z.
    const engine::Vector3 at = ambience->ShownIndicators()[0]->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1.5f);
    EXPECT_FLOAT_EQ(at.y, 3.0f);
    EXPECT_FLOAT_EQ(at.z, 1.5f);
    kit.Seconds(2.1f);
    EXPECT_TRUE(ambience->ShownIndicators().empty()) << "hidden after its sleep time";

    // The two later repetitions (at 1.5 s and 3.0 s) each wait for their countdown.
    kit.Seconds(0.5f);
    EXPECT_EQ(ambience->AwaitingIndicatorCount(), 2u);
    // Loading a level drops the indicators still waiting. Ending their countdowns afterwards must
    // not bring one up.
    flow.Raise(GameFlowState::LoadingCore);
    EXPECT_EQ(ambience->AwaitingIndicatorCount(), 0u);
    timers->EndAll();
    EXPECT_TRUE(ambience->ShownIndicators().empty());
}

}  // namespace
