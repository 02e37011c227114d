// The level's screens in the running game, headless, from the first scene and with real
// pointer events: the level screen's number, difficulty, stage text and buttons over a
// three-phase level; the failure screen's restart and home; a timed level running out while a
// piece is held, its extra-time offer bought with coins; the frost of a frozen clock; and the
// screens kept as screenshots at two window sizes to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commons/fx/FxArguments.h"
#include "commons/fx/FxSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/UiFactory.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Grid/CurrentGridState.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Gameflow/GameFx/TimedLevelFxArgs.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Shop/CoinOfferPopup.h"
#include "game/UI/Elements/TimeIndicators/ExtraTimeOfferPopup.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Screens/LevelFailureScreen.h"
#include "game/UI/Screens/LevelScreen.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/LevelHand.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Plovets::CoreGameplay::GameplayEvents;
using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::Plovet;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState;
using korvel::Plovets::Gameflow::GameFx::GameFxEvents;
using korvel::Plovets::Init::GameSystems;
using korvel::Plovets::UI::Elements::TimeIndicators::ExtraTimeOfferPopup;
using korvel::Plovets::UI::Screens::LevelFailureScreen;
using korvel::Plovets::UI::Screens::LevelScreen;
namespace Names = korvel::Plovets::UI::UIElementNames;
using game_test::LevelStarted;
using game_test::Open;
using game_test::Part;
using game_test::RunningUiMain;
using game_test::Shown;
using game_test::TextOf;

// Level_080: hard, three phases, no clock. Level_010: easy, one phase, 60 s. Level_088: very
// hard, three phases, 270 s.
constexpr int kThreePhaseHardLevel = 82;
// Level indexes start at zero and the screens show one more, so index 12 reads "LEVEL 13" on the
// failure screen.
constexpr int kTimedLevel = 12;
constexpr int kTimedVeryHardLevel = 90;

// Fixture around one GameRun. Tests that need several games in a row make their own GameRun and
// leave this one unlaunched; the static helpers still work for those, as they look up whatever
// game is running.
class LevelScreenTest : public ::testing::Test {
protected:
    // Waits first for the launch screen to close and then for the level to start, and adds two
    // frames so the level screen can fill its texts before a test reads them.
    void Launch(int levelIndex) {
        run.Launch(levelIndex);
        ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));
        ASSERT_TRUE(run.RunUntil([] { return LevelStarted(); }));
        Frames(2);
    }
    static korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelManager& Manager() {
        return *game_test::RunningLevelManager();
    }
    // Searched for on each call and dereferenced unchecked, so it may be used only while a level
    // screen exists.
    static LevelScreen& Screen() { return *engine::Object::FindObjectOfType<LevelScreen>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            run.engine->Step();
    }
    // Clicks the middle of a UI part as the player's pointer would.
    void Click(const engine::GameObject& part) {
        game_test::ClickUi(*run.engine, run.platform, part.transform());
    }
    // Every piece of the phase in play dragged onto its place.
    void WinPhase() {
        game_test::LevelHand hand(*run.engine, run.platform);
        for (const auto& piece : hand.Pieces()) {
            // The handle is checked again at each step, since a piece can be gone by the time its
            // turn comes. Pieces that already sit in their place are left alone.
            if (Plovet* plovet = piece.Get(); plovet != nullptr && !plovet->IsInCorrectPlace())
                hand.DragToItsPlace(*plovet);
        }
    }
    void Screenshot(const std::string& name) { EXPECT_TRUE(run.Screenshot(name)); }
    // Runs the level's clock down to a moment before its end.
    static void AlmostOutOfTime(float seconds) {
        // The clock is set and not run down, so a test reaches the end in a few frames: 0.2
        // seconds are 12 frames.
        Manager().GetStageController().TimeController().SetRemainingTime(seconds);
    }

    game_test::GameRun run;
};

TEST_F(LevelScreenTest, NumberDifficultyAndButtonsFollowTheLevelAndItsStages) {
    const struct {
        int levelIndex;
        const char* number;
        bool labelled;
        bool buttons;
    } cases[] = {{0, "Level 1", false, false}, {kThreePhaseHardLevel, "Level 83", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // Each case plays in a new game with nothing carried over from the one before, and quits
        // it before the next begins.
        game_test::GameRun fresh;
        fresh.Launch(c.levelIndex);
        ASSERT_TRUE(
            fresh.RunUntil([] { return game_test::LaunchScreenClosed() && LevelStarted(); }));
        // A condition that is never true makes RunUntil step exactly its limit, here two frames,
        // and its answer is ignored. Frames() cannot do this, because it steps the fixture's own
        // engine.
        fresh.RunUntil([] { return false; }, 2);
        ASSERT_TRUE(Open(Names::LevelScreen));
        LevelScreen& screen = Screen();
        EXPECT_EQ(TextOf(screen.levelNumberText), c.number);
        EXPECT_EQ(Shown(&screen.difficultyLabelText.Get()->gameObject()), c.labelled);
        if (c.labelled) {
            EXPECT_EQ(TextOf(screen.difficultyLabelText), "HARD");
        }
        EXPECT_EQ(Shown(screen.returnHomeButton.Get()), c.buttons);
        EXPECT_EQ(Shown(screen.resetStageButton.Get()), c.buttons);
        EXPECT_FALSE(screen.TimedLevelsController()->IsTimedLevel());
        EXPECT_FALSE(Shown(screen.timedLevelsControllerSettings.timeAreaRoot.Get()));
        fresh.Quit();
    }
}

TEST_F(LevelScreenTest, TheStageTextCountsThePhasesAndEachWonStageRaisesItsEffect) {
    Launch(kThreePhaseHardLevel);
    int stageEffects = 0;
    // The listener writes to the local counter by reference, so the counter is declared before it
    // and read only inside this test.
    GameSystems::Flux()->Fx()->AddListenerTo(GameFxEvents::StageCompleted,
                                             [&stageEffects](const auto*) { ++stageEffects; });
    LevelScreen& screen = Screen();
    auto* banner = screen.difficultyIndicator.Get();
    // Read straight after the launch, because the banner is up only for a moment; the last check
    // of the test sees it gone.
    EXPECT_TRUE(banner->IsShowing()) << "the banner of a hard level";
    EXPECT_EQ(TextOf(banner->difficultyText), "HARD LEVEL");
    EXPECT_EQ(TextOf(screen.phaseText.Get()->phaseNameText), "Stage 1 of 3");
    // Wins two of the three phases: after the first the text must read "Stage 2 of 3", after the
    // second "Stage 3 of 3". The third is left unplayed, so the level stays open and its buttons
    // can be checked.
    for (int won = 1; won <= 2; ++won) {
        SCOPED_TRACE(won);
        WinPhase();
        // The effect marks the moment between two stages. The buttons are checked at once, before
        // the next stage brings them back.
        ASSERT_TRUE(run.RunUntil([&] { return stageEffects == won; }, 120));
        EXPECT_FALSE(Shown(screen.returnHomeButton.Get())) << "hidden between the stages";
        EXPECT_FALSE(Shown(screen.resetStageButton.Get()));
        const std::string next = "Stage " + std::to_string(won + 1) + " of 3";
        // The next stage gets up to ten seconds to appear. The text is the signal to wait for, and
        // the buttons have to be back by then.
        ASSERT_TRUE(run.RunUntil(
            [&] { return TextOf(screen.phaseText.Get()->phaseNameText) == next; }, 600));
        EXPECT_TRUE(Shown(screen.returnHomeButton.Get()));
        EXPECT_TRUE(Shown(screen.resetStageButton.Get()));
    }
    EXPECT_FALSE(banner->IsShowing()) << "the banner shows for a moment only";
}

TEST_F(LevelScreenTest, ResetStageSendsThePlacedPiecesBackAndTheLevelGoesOn) {
    Launch(kThreePhaseHardLevel);
    game_test::LevelHand hand(*run.engine, run.platform);
    auto pieces = hand.Pieces();
    hand.DragToItsPlace(*pieces.front().Get());
    Frames(20);
    auto& grid = Manager().GetStageController().Grid();
    const auto staged = grid.RemainingPlovetsOnBlockArea().size();
    // The hand listed the pieces before the drag, so its size is the full count, and one less
    // proves the drag worked before the reset is tried.
    ASSERT_EQ(staged, pieces.size() - 1);
    Click(*Screen().resetStageButton.Get());
    Frames(30);
    EXPECT_EQ(grid.RemainingPlovetsOnBlockArea().size(), pieces.size());
    // Resetting a stage is not a loss: the level must still be in play.
    EXPECT_EQ(Manager().State(), LevelState::Started);
}

TEST_F(LevelScreenTest, TheHomeButtonQuitsTheLevelForTheBookstoreAtTheCostOfALife) {
    Launch(kThreePhaseHardLevel);
    // This reference stays usable after the level is gone, because the lives system belongs to the
    // core of the game and not to the level.
    auto& lives = *GameSystems::Core()->PlayerLivesSystem;
    const int before = lives.CurrentLives();
    Click(*Screen().returnHomeButton.Get());
    using State = korvel::Plovets::Gameflow::GameFlowState;
    // Going home means unloading the level and loading another scene, so the test waits for the
    // flow to report it, for at most ten seconds.
    ASSERT_TRUE(run.RunUntil([] { return GameSystems::Flux()->GameFlow() == State::MetaLoaded; },
                             600));
    Frames(5);
    EXPECT_FALSE(Open(Names::LevelScreen));
    EXPECT_EQ(lives.CurrentLives(), before - 1) << "leaving a level being played costs a life";
}

TEST_F(LevelScreenTest, ALostLevelOpensTheFailureScreenWhoseButtonsRestartOrGoHome) {
    Launch(kTimedLevel);
    // The whole test rests on a level with a clock; without one the extra-time offer could not
    // open.
    ASSERT_TRUE(Manager().GetStageController().TimeController().IsTimed());
    auto& lives = *GameSystems::Core()->PlayerLivesSystem;
    const int before = lives.CurrentLives();

    AlmostOutOfTime(0.2f);
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::ExtraTimeOfferPopup); }, 120));
    Frames(10);
    // An ended clock alone does not lose the level. It stays started while the offer is open and
    // fails only after the offer is turned down.
    EXPECT_EQ(Manager().State(), LevelState::Started) << "the offer waits for the player";
    Click(Part<ExtraTimeOfferPopup>("Card/NoThanksButton"));
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::LevelFailureScreen); }, 120));
    EXPECT_EQ(Manager().State(), LevelState::Failed);
    EXPECT_FALSE(Open(Names::LevelScreen)) << "closed at the result";
    EXPECT_FALSE(Open(Names::ExtraTimeOfferPopup));
    EXPECT_EQ(lives.CurrentLives(), before - 1);
    auto* failure = engine::Object::FindObjectOfType<LevelFailureScreen>();
    EXPECT_EQ(TextOf(failure->levelText), "LEVEL 13");
    // Two seconds with no input: the failure screen must wait for a button and not restart by
    // itself.
    Frames(120);
    EXPECT_EQ(Manager().State(), LevelState::Failed) << "no restart on its own";

    Click(Part<LevelFailureScreen>("Card/RestartLevelButton"));
    ASSERT_TRUE(run.RunUntil([] { return LevelStarted(); }, 600));
    EXPECT_FALSE(Open(Names::LevelFailureScreen));
    EXPECT_EQ(Manager().Parameters().levelIndex, kTimedLevel) << "the same level again";
    // The comparison is exact because the wait stops as soon as the level counts as started,
    // before the new clock has moved. It also shows that nothing of the used-up time was carried
    // over.
    EXPECT_EQ(Manager().GetStageController().TimeController().RemainingTime(), 60.0f);
    Frames(5);
    EXPECT_TRUE(Open(Names::LevelScreen));

    // Loses the restarted level the same way, because the home button can be reached only from a
    // second failure screen.
    AlmostOutOfTime(0.2f);
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::ExtraTimeOfferPopup); }, 120));
    Frames(10);
    Click(Part<ExtraTimeOfferPopup>("Card/NoThanksButton"));
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::LevelFailureScreen); }, 120));
    Click(Part<LevelFailureScreen>("Card/ReturnHomeButton"));
    using State = korvel::Plovets::Gameflow::GameFlowState;
    ASSERT_TRUE(run.RunUntil([] { return GameSystems::Flux()->GameFlow() == State::MetaLoaded; },
                             600));
    Frames(10);
    EXPECT_FALSE(Open(Names::LevelFailureScreen));
    EXPECT_FALSE(Open(Names::LevelScreen));
    // The abandoned level may not be left in play behind the home scene.
    EXPECT_NE(Manager().State(), LevelState::Started);
}

TEST_F(LevelScreenTest, ARunOutClockDropsTheHeldPieceOnceAndCoinsBuyItsExtraTime) {
    Launch(kTimedLevel);
    auto& clock = Manager().GetStageController().TimeController();
    auto& wallet = *GameSystems::Moneta()->MultipleCurrencySystem;
    // Enough for the price of 150 whatever the wallet held before; the balance is read afterwards,
    // so the later difference is the price alone.
    wallet.AddCurrency("coin", 400, true);
    // One skip token is enough to make the offer show its skip button in place of the video
    // button.
    wallet.AddCurrency("rvskip", 1, true);
    const int coins = wallet.GetCurrencyBalance("coin");
    int drops = 0;
    auto dropped = GameplayEvents::OnPlovetDropped.SubscribeScoped([&drops](Plovet&) { ++drops; });
    std::vector<std::pair<bool, int>> clockEffects;
    GameSystems::Flux()->Fx()->AddListenerTo(
        GameFxEvents::LimitedTimeStatusUpdated, [&clockEffects](const auto* args) {
            if (const auto* timed =
                    dynamic_cast<const korvel::Plovets::Gameflow::GameFx::TimedLevelFxArgs*>(args))
                clockEffects.emplace_back(timed->isActive, timed->remaining);
        });

    // A piece picked up and held while the last moment runs out.
    game_test::LevelHand hand(*run.engine, run.platform);
    Plovet& piece = *hand.Pieces().front().Get();
    // The position is read before the press, because the piece follows the pointer once it is
    // held.
    const engine::Vector3 press = piece.transform().position();
    using Type = engine::PlatformPointerEvent::Type;
    hand.Pointer(Type::Down, press);
    hand.Pointer(Type::Move, press + engine::Vector3{0.2f, 0.4f, 0.0f});
    // Set only after the piece is in hand, so that the clock runs out during the drag. No Up event
    // has been sent by then, which means the one drop counted below comes from the clock.
    AlmostOutOfTime(0.1f);
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::ExtraTimeOfferPopup); }, 120));
    EXPECT_EQ(drops, 1) << "the clock's end lets go of the held piece";
    // The pointer is released where it was held. The piece has already been let go, so this must
    // not count as a second drop.
    hand.Pointer(Type::Up, press + engine::Vector3{0.2f, 0.4f, 0.0f});
    Frames(20);
    EXPECT_EQ(drops, 1) << "letting go afterwards drops nothing more";
    ASSERT_FALSE(clockEffects.empty());
    // Searched for in the whole list, because running updates may come before or after the one
    // that reports an inactive clock at zero.
    EXPECT_TRUE(std::find(clockEffects.begin(), clockEffects.end(), std::pair{false, 0}) !=
                clockEffects.end())
        << "the clock's effect heard the end";

    auto* popup = engine::Object::FindObjectOfType<ExtraTimeOfferPopup>();
    EXPECT_EQ(TextOf(popup->costText), "150");
    // The text carries colour markup around the number, so the test looks for the piece that spans
    // the closing tag.
    EXPECT_NE(TextOf(popup->descriptionText).find("+30</color> seconds"), std::string::npos);
    EXPECT_TRUE(Shown(popup->purchaseButton.Get()));
    EXPECT_TRUE(Shown(popup->skipRVButton.Get())) << "a held skip token pays in the video's place";
    EXPECT_FALSE(Shown(popup->watchRVButton.Get()));
    Click(Part<ExtraTimeOfferPopup>("Card/PurchaseButton"));
    Frames(30);
    EXPECT_FALSE(Open(Names::ExtraTimeOfferPopup));
    EXPECT_EQ(wallet.GetCurrencyBalance("coin"), coins - 150);
    const float resumed = clock.RemainingTime();
    // The bought time starts the clock at 30 seconds, and the 30 frames since the click may have
    // used up to half a second of it, so about 29.5 are left.
    EXPECT_GT(resumed, 29.0f);
    EXPECT_LE(resumed, 30.0f);
    Frames(60);
    // 60 frames are one second; the margin of 0.05 allows for three frames.
    EXPECT_NEAR(clock.RemainingTime(), resumed - 1.0f, 0.05f) << "the clock runs again";
    EXPECT_EQ(Manager().State(), LevelState::Started);
    auto& bar = Screen().TimedLevelsController()->RemainingTimeIndicator();
    // By now the clock stands between 28 and 29 seconds, about 28.5, and the bar shows 29, so the
    // started second is not cut off.
    EXPECT_EQ(TextOf(bar.GetSettings().timeText), "00:29");
}

TEST_F(LevelScreenTest, TooFewCoinsOrNoVideoKeepTheOfferOpenAndTheLevelWaiting) {
    Launch(kTimedLevel);
    auto& wallet = *GameSystems::Moneta()->MultipleCurrencySystem;
    wallet.RemoveCurrency("coin", wallet.GetCurrencyBalance("coin"), true);
    AlmostOutOfTime(0.1f);
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::ExtraTimeOfferPopup); }, 120));
    Frames(10);
    // The desktop has no video to show: the answer is no reward.
    for (const char* button : {"Card/PurchaseButton", "Card/WatchVideoButton"}) {
        SCOPED_TRACE(button);
        Click(Part<ExtraTimeOfferPopup>(button));
        Frames(30);
        if (std::string(button) == "Card/PurchaseButton") {
            // Too few coins: the coin offer opens over the offer; turned down, the offer waits.
            ASSERT_TRUE(Open(Names::CoinOfferPopup));
            Click(Part<korvel::Plovets::UI::Elements::Shop::CoinOfferPopup>("Card/CloseButton"));
            Frames(30);
            EXPECT_FALSE(Open(Names::CoinOfferPopup));
        }
        EXPECT_TRUE(Open(Names::ExtraTimeOfferPopup));
        EXPECT_EQ(Manager().State(), LevelState::Started);
        // The clock has passed its end and stays below zero, yet the level is not lost while the
        // offer waits for an answer.
        EXPECT_LT(Manager().GetStageController().TimeController().RemainingTime(), 0.0f);
    }
    EXPECT_EQ(wallet.GetCurrencyBalance("coin"), 0);
}

TEST_F(LevelScreenTest, AFrozenClockShowsTheFrostUntilTheFreezeEnds) {
    Launch(kTimedLevel);
    std::vector<bool> freezeEffects;
    GameSystems::Flux()->Fx()->AddListenerTo(
        GameFxEvents::BoosterFreezeTimeStatusUpdate, [&freezeEffects](const auto* args) {
            if (const auto* value =
                    dynamic_cast<const korvel::Commons::Fx::FxArguments::FxBoolEventArgs*>(args))
                freezeEffects.push_back(value->value);
        });
    auto& boosters = *GameSystems::Core()->BoosterSystem;
    const auto* freeze =
        boosters.Find(korvel::Plovets::CoreGameplay::Systems::Boosters::BoosterType::FreezeTime);
    ASSERT_NE(freeze, nullptr);
    // Bought through the booster system and not through the bar, so only the level screen's answer
    // to a freeze is tested.
    ASSERT_TRUE(boosters.TryToPurchaseBooster(*freeze, true));
    Frames(2);
    auto& settings = Screen().timedLevelsControllerSettings;
    auto& clock = Manager().GetStageController().TimeController();
    EXPECT_TRUE(Screen().TimedLevelsController()->IsFreezeTimeActive());
    EXPECT_TRUE(Shown(settings.freezeBackground.Get()));
    EXPECT_TRUE(Shown(settings.freezeRemainingTimeSliderRoot.Get()));
    EXPECT_EQ(freezeEffects, std::vector<bool>{true});
    const float held = clock.RemainingTime();
    Frames(60);
    EXPECT_EQ(clock.RemainingTime(), held) << "the clock holds while frozen";
    // The slider begins full and empties as the freeze goes by, so after one second it must be
    // below 1.
    EXPECT_LT(settings.freezeRemainingTimeSlider.Get()->fillAmount(), 1.0f);
    Screenshot("level-frozen-720x1280");

    // The freeze is given at most 20 seconds to end; the test does not depend on its exact length.
    ASSERT_TRUE(run.RunUntil([] { return !Screen().TimedLevelsController()->IsFreezeTimeActive(); },
                             20 * 60));
    // Exactly two entries: one at the start and one at the end, with no repeats while the freeze
    // lasted.
    EXPECT_EQ(freezeEffects, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Shown(settings.freezeBackground.Get()));
    Frames(30);
    EXPECT_LT(clock.RemainingTime(), held) << "the clock runs again";
}

TEST_F(LevelScreenTest, Screenshots) {
    const struct {
        int width, height;
    } sizes[] = {{720, 1280}, {540, 960}};
    for (const auto& size : sizes) {
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(name);
        game_test::GameRun shot;
        // The size is set before the launch, so the screens are laid out for it from the start.
        shot.platform.SetScreenSize(size.width, size.height);
        shot.Launch(kTimedVeryHardLevel);
        ASSERT_TRUE(
            shot.RunUntil([] { return game_test::LaunchScreenClosed() && LevelStarted(); }));
        // 40 frames in, the difficulty banner is still up, which the first picture is meant to
        // catch. The 180 frames before the next one, three seconds, give it time to leave.
        shot.RunUntil([] { return false; }, 40);
        EXPECT_TRUE(Screen().difficultyIndicator.Get()->IsShowing());
        EXPECT_TRUE(shot.Screenshot("level-" + name));
        shot.RunUntil([] { return false; }, 180);
        EXPECT_TRUE(shot.Screenshot("level-play-" + name));
        AlmostOutOfTime(0.1f);
        ASSERT_TRUE(shot.RunUntil([] { return Open(Names::ExtraTimeOfferPopup); }, 120));
        shot.RunUntil([] { return false; }, 30);
        EXPECT_TRUE(shot.Screenshot("extra-time-" + name));
        // The offer is closed through its view, because the fixture's Click goes to its own game
        // and not to this one. Closing has the same effect as declining: the failure screen
        // follows.
        RunningUiMain().GetExtraTimeOfferView()->OnCloseCommand();
        ASSERT_TRUE(shot.RunUntil([] { return Open(Names::LevelFailureScreen); }, 120));
        shot.RunUntil([] { return false; }, 30);
        EXPECT_TRUE(shot.Screenshot("failure-" + name));
        shot.Quit();
    }
}

}  // namespace
