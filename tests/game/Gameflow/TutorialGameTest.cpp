// The shipped tutorials in the running game: every shipped script and trigger
// passes the checks the engine makes at start-up; the first level's drag,
// played headless from the first scene through the player's presses and drags,
// shows its dialogs and hand, is saved as done and never shown again (and
// resumes after a quit in its middle); each booster is introduced once, at
// the level its button unlocks, with its first press free.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <utility>
#include <fstream>
#include <memory>
#include <set>
#include "commons/ftue/FtueScriptParser.h"
#include "game/Gameflow/FtueFlow/Domain/EnumNames.h"
#include <sstream>
#include <string>

#include "commons/Persistence/Persistence.h"
#include "commons/conditionalevents/GameEventTrackingSystem.h"
#include "commons/ftue/Commands/BuiltinCommands.h"
#include "commons/ftue/FtueSystem.h"
#include "commons/ftue/RecordingFtueControl.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "game/CoreGameplay/PersistenceData.h"
#include "game/Gameflow/FtueFlow/Commands/GameFtueCommands.h"
#include "game/Gameflow/FtueFlow/Triggers/GameTriggerKeywords.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Gameflow/NarrativeWrapper.h"
#include "game/Init/GameSystems.h"
#include "game/Metagame/Bookstore/BookstoreParameters.h"
#include "game/Metagame/Bookstore/Scene/SectionWorkbench.h"
#include "tests/game/support/GameLaunch.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/LevelHand.h"
#include "tests/game/support/UiClick.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/Narrative/CharacterDialogPanel.h"
#include "game/UI/Screens/BoosterScreen.h"
#include "game/UI/Elements/Ftue/FtueTargetIds.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/Gameflow/FtueFlow/RecordingPlovetsFtueControl.h"

namespace {

using korvel::Commons::Persistence;
using korvel::Commons::Ftue::FtuePersistence;
using korvel::Commons::Ftue::FtueSystem;
using korvel::Commons::Ftue::FtueSystemParameters;
using korvel::Plovets::CoreGameplay::PersistenceData;
using korvel::Plovets::Init::GameSystems;
namespace Triggers = korvel::Plovets::Gameflow::FtueFlow::Triggers;
namespace GameCommands = korvel::Plovets::Gameflow::FtueFlow::Commands;
using korvel::Plovets::CoreGameplay::Systems::Boosters::BoosterType;
using korvel::Plovets::Gameflow::FtueFlow::Domain::FtueAnimationTypes;
using korvel::Plovets::UI::Elements::Boosters::BoosterContainerUI;
using korvel::Plovets::UI::Elements::Narrative::CharacterDialogPanel;
using korvel::Plovets::UI::Screens::BoosterScreen;

// The build passes the assets folder as a macro; keeping it as a path lets the tests join file
// names to it with the / operator.
const std::filesystem::path kAssets = PLOVETS_DEFAULT_ASSETS_DIR;

// Builds the command and keyword registries without launching a game, then loads each flow's
// script and trigger against them. Nothing is run, so a misspelt command or condition shows up as
// a load error of the flow named in the trace.
TEST(ShippedTutorialsTest, EveryShippedScriptAndTriggerPassesTheStartUpChecks) {
    auto parameters = engine::JsonSettingsReader::ReadFile<FtueSystemParameters>(
        kAssets / "Settings" / "FtueSystemParameters.json");
    // An empty list of flows would let the loop below pass without checking anything.
    ASSERT_FALSE(parameters->DataHolder().FtueElements().empty());

    // The registries the game builds: built-in and game commands, game keywords.
    korvel::Commons::Ftue::TutorialFlowProcessor flows(nullptr);
    // The scripts are loaded but not played here, so a recording control and a narrative built on
    // null are enough for the command processor.
    korvel::Plovets::Gameflow::FtueFlow::RecordingPlovetsFtueControl control;
    korvel::Plovets::Gameflow::NarrativeWrapper narrative(nullptr);
    korvel::Commons::Ftue::TutorialCommandProcessor commands(flows, control, narrative);
    korvel::Commons::Ftue::FtueCommandSetTable sets;
    // The built-in set is registered under an empty assembly name and has to be loaded with the
    // same empty name below. Its clock stands still at 0, as no command runs.
    sets.Register("", korvel::Commons::Ftue::Commands::BuiltinCommands::NamespaceName,
                  korvel::Commons::Ftue::Commands::BuiltinCommands::Set([] { return 0.0; }));
    sets.Register(GameCommands::GameFtueCommands::AssemblyName,
                  GameCommands::GameFtueCommands::NamespaceName,
                  GameCommands::GameFtueCommands::Set());
    commands.LoadCommandsFrom(sets, "", parameters->BuiltinCommandNamespaceName());
    // The names come from the settings file while the set was registered under the code's
    // constants, so the two have to agree for the game's commands to be found.
    commands.LoadCommandsFrom(sets, parameters->FtueCommandAssemblyName(),
                              parameters->FtueCommandNamespaceName());
    // Buffered after both sets are loaded and before the first script is checked against them.
    commands.BufferCommands();

    auto tracking = korvel::Commons::ConditionalEvents::GameEventTrackingSystem::Create();
    auto bookstore = std::make_shared<korvel::Plovets::Metagame::BookstoreSystem>(
        std::make_shared<korvel::Plovets::Metagame::BookstoreParameters>());
    Triggers::TriggerContext context;
    // The context's other functions stay empty: conditions are compiled in this test, but no frame
    // is stepped that would ask for the level or the clock.
    context.Bookstore = bookstore;
    tracking->RegisterKeywordSet(Triggers::GameTriggerKeywords::AssemblyName,
                                 Triggers::GameTriggerKeywords::NamespaceName,
                                 Triggers::GameTriggerKeywords::Set(context));
    tracking->ArmForEventLoad(korvel::Commons::ConditionalEvents::EventLoadSettings(
        parameters->FtueTriggerEventAssemblyName(), parameters->FtueTriggerEventNamespaceName()));

    // Script names in the settings carry no extension, so it is added here. A file that cannot be
    // opened gives no text, which differs from an empty script.
    auto readScript = [](const std::string& name) -> std::optional<std::string> {
        std::ifstream file(kAssets / (name + ".txt"));
        if (!file) {
            return std::nullopt;
        }
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };
    std::set<std::string> ids;
    for (auto& flow : parameters->DataHolder().FtueElements()) {
        SCOPED_TRACE(flow.id);
        // insert reports false for an id already in the set. Finished flows are saved by id, so
        // two flows sharing one could not be told apart.
        EXPECT_TRUE(ids.insert(flow.id).second) << "a flow id used twice";
        EXPECT_FALSE(flow.script.empty());
        EXPECT_NO_THROW(FtueSystem::LoadScript(flow, commands, readScript));
        // Listeners are attached by class name, so a trigger issued under another class would not
        // reach the tutorials.
        EXPECT_EQ(flow.triggerEvent.issuedClass, FtueSystem::TutorialEventClass);
        EXPECT_NO_THROW(tracking->LoadEventFromTemplate(flow.triggerEvent));
    }
}

// Plays the real game with tutorials switched on before the first launch. The static helpers look
// up the running game's screens and systems on each call, so nothing is carried over a restart,
// while the folder in game keeps the save between launches. Tests launch, wait with Run for a
// dialog or hand, act through clicks and drags, and read progress back with Saved.
class TutorialGameTest : public ::testing::Test {
protected:
    TutorialGameTest() { game.EnableTutorials(); }
    void Launch(std::optional<int> levelIndex = std::nullopt) {
        game.Launch(levelIndex);
        // The launch screen has to be gone before a test clicks or drags. A failure here leaves
        // Launch but not the calling test.
        ASSERT_TRUE(game.RunUntil([] { return game_test::LaunchScreenClosed(); }));
    }
    void Quit() { game.Quit(); }
    static FtueSystem* Ftue() {
        auto* flux = GameSystems::Flux();
        // Gives null while no game flow exists. The tests call it after Launch and use the result
        // directly.
        return flux != nullptr ? flux->Ftue().get() : nullptr;
    }
    static korvel::Plovets::UI::PlovetsUiInitializer& Ui() {
        // The result is dereferenced unchecked, so the helpers built on it need a launched game.
        return *engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true);
    }
    static korvel::Plovets::UI::Elements::Ftue::FtueScreen& Screen() {
        return *Ui().GetUiMain()->GetFtueView()->Screen();
    }
    static CharacterDialogPanel* Dialog() {
        auto open = Ui().Sorbel()->OpenElements("CharacterDialogPanel");
        // Null means that no dialog is open; tests use that both to wait for the dialog and to
        // check that it has closed.
        return open.empty() ? nullptr : dynamic_cast<CharacterDialogPanel*>(open.front());
    }
    static std::string DialogText() {
        auto* dialog = Dialog();
        // With no dialog the text is empty, so a wait for certain words simply goes on until the
        // dialog appears.
        return dialog != nullptr ? dialog->contentTarget.Get()->text() : std::string();
    }
    static BoosterContainerUI* BoosterButton(BoosterType type) {
        auto open = Ui().Sorbel()->OpenElements("BoosterScreen");
        if (open.empty()) return nullptr;
        // The screen's list may hold empty handles, so each is tested before its type is read.
        // Null comes back when the screen is closed or has no button of this type.
        for (const auto& button : dynamic_cast<BoosterScreen*>(open.front())->boosters) {
            if (button && button->type == type) return button.Get();
        }
        return nullptr;
    }
    // Steps until `done` holds (at most maxFrames); false when it never does.
    template <class Condition>
    bool Run(Condition done, int maxFrames = 1200) {
        // The result is returned rather than asserted here, so a caller can stop its own test with
        // ASSERT_TRUE.
        return game.RunUntil(done, maxFrames);
    }
    void Frames(int count) {
        // Steps a fixed number of frames, either to let a change settle or to give an unwanted
        // tutorial time to appear.
        for (int frame = 0; frame < count; ++frame) game.engine->Step();
    }
    void Click(const engine::Component& part) {
        game_test::ClickUi(*game.engine, game.platform, part);
    }
    std::shared_ptr<FtuePersistence> Saved() {
        // Opens the folder a second time, so the result is what has been written to disk and not
        // what the running game holds in memory. Without a record, an empty one is returned
        // instead of null.
        Persistence reopened(game.folder.Path());
        return reopened.GetData<FtuePersistence>(PersistenceData::FtueSystemPersistence,
                                                 std::make_shared<FtuePersistence>());
    }
    static int Balance(const std::string& currency) {
        return GameSystems::Moneta()->MultipleCurrencySystem->GetCurrencyBalance(currency);
    }

    game_test::GameRun game;
};

TEST_F(TutorialGameTest, TheFirstLevelShowsTheFirstDragOnceAndTheFlowIsSavedAsDone) {
    Launch();
    EXPECT_TRUE(Ftue()->LoadProblems().empty());
    ASSERT_TRUE(Run([] { return Dialog() != nullptr; }));
    // Flow ids are compared in upper case, here and in the saved lists.
    EXPECT_EQ(Ftue()->ActiveFtueId(), "FIRST_DRAG");
    EXPECT_EQ(Dialog()->characterNameTarget.Get()->text(), "Mira");
    EXPECT_NE(DialogText().find("Hi, I'm Mira!"), std::string::npos);
    ASSERT_TRUE(Dialog()->nextButtonGo.Get()->activeInHierarchy());

    // Next: the dialog asks for the drag and the hand shows it, from the piece to the board.
    Click(*Dialog()->nextButtonGo.Get()->GetComponent<engine::Button>());
    ASSERT_TRUE(Run([] { return DialogText().find("drag it onto the board") != std::string::npos; }));
    // This step is ended by the drag itself, so the dialog must offer no button that would skip
    // it.
    EXPECT_FALSE(Dialog()->nextButtonGo.Get()->activeInHierarchy());
    ASSERT_TRUE(Screen().IsPlaying(FtueAnimationTypes::BlockDrag));
    // Kept to be read again after the drag, when the same hand object must have been hidden.
    const auto* hand = Screen().animations.front().animationObjects.front().animationRoot.Get();
    ASSERT_TRUE(hand->gameObject().activeInHierarchy());
    game_test::LevelHand player(*game.engine, game.platform);
    // as_const selects the const form of the grid's accessors, as the test only needs to read the
    // pieces.
    auto& grid = game_test::RunningLevelManager()->GetStageController().Grid();
    ASSERT_FALSE(std::as_const(grid).RemainingPlovetsOnBlockArea().empty());
    auto* piece = std::as_const(grid).RemainingPlovetsOnBlockArea().front().Get();
    // The hand finds the piece through this registered id, so the target has to exist and be
    // visible while the piece waits below the board.
    const auto* pieceTarget = Ui().GetUiMain()->GetFtueView()->Targets().Registry()->Find("Level.Piece.0");
    ASSERT_NE(pieceTarget, nullptr);
    EXPECT_TRUE(pieceTarget->gameObject().activeInHierarchy());

    player.DragToItsPlace(*piece);
    ASSERT_TRUE(Run([] { return DialogText().find("Well done!") != std::string::npos; }));
    EXPECT_FALSE(Screen().IsPlaying(FtueAnimationTypes::BlockDrag));
    EXPECT_FALSE(hand->gameObject().activeInHierarchy());
    Click(*Dialog()->nextButtonGo.Get()->GetComponent<engine::Button>());
    // The first piece may finish the level, and the success screen's flow then follows.
    ASSERT_TRUE(Run([] { return Ftue()->ActiveFtueId() != "FIRST_DRAG"; }, 60));
    Frames(5);
    EXPECT_EQ(Dialog(), nullptr);
    // Read before Quit, so the flow must be saved as soon as it is done and not just when the game
    // closes. The exact list also shows that no other flow has been marked.
    EXPECT_EQ(Saved()->CompletedTutorialsList(), std::vector<std::string>{"FIRST_DRAG"});
    Quit();

    // A restart, even on the first level again, does not show it again.
    Launch(0);
    // Gives the tutorial far more time than it should need to appear, and the index check below
    // confirms that the game really is on the first level.
    Frames(300);
    EXPECT_EQ(game_test::RunningLevelManager()->Parameters().levelIndex, 0);
    EXPECT_FALSE(Ftue()->HasActiveFtue());
    EXPECT_EQ(Dialog(), nullptr);
    // A finished flow is not merely quiet: its trigger is no longer linked, so the level's start
    // cannot raise it again.
    const auto linked = Ftue()->LinkedFlowIds();
    EXPECT_EQ(std::find(linked.begin(), linked.end(), "FIRST_DRAG"), linked.end());
}

TEST_F(TutorialGameTest, AQuitInTheFirstDragBringsItBackAtTheNextLaunch) {
    Launch();
    ASSERT_TRUE(Run([] { return Dialog() != nullptr; }));
    Quit();
    // The interrupted flow is saved as active, not as completed, which is what lets the next
    // launch bring it back.
    ASSERT_EQ(Saved()->ActiveTutorialList().size(), 1U);
    Launch();
    ASSERT_TRUE(Run([] { return Dialog() != nullptr; }));
    EXPECT_EQ(Ftue()->ActiveFtueId(), "FIRST_DRAG");
    // The flow starts over from its first line.
    EXPECT_NE(DialogText().find("Hi, I'm Mira!"), std::string::npos);
}

TEST_F(TutorialGameTest, EachBoosterIsIntroducedOnceAtItsLevelAndItsFirstPressIsFree) {
    // Level numbers count from 1 while Launch takes an index from 0, so the block placer's level 4
    // is launched as index 3.
    const struct {
        int levelNumber;
        BoosterType type;
        const char* flow;
        FtueAnimationTypes hand;
        const char* words;
    } boosters[] = {
        {4, BoosterType::BlockPlacer, "BOOSTER_BLOCK_PLACER", FtueAnimationTypes::ShowBlockPlacer,
         "block placer"},
        {6, BoosterType::LetterIndicator, "BOOSTER_LETTER_INDICATOR",
         FtueAnimationTypes::ShowLetterIndicator, "letter indicator"},
        {13, BoosterType::ExtraTime, "BOOSTER_EXTRA_TIME", FtueAnimationTypes::ShowExtraTime,
         "Extra time"},
        {17, BoosterType::FreezeTime, "BOOSTER_FREEZE_TIME", FtueAnimationTypes::ShowFreezeTime,
         "Freeze time"},
    };
    for (const auto& booster : boosters) {
        SCOPED_TRACE(booster.flow);
        Launch(booster.levelNumber - 1);
        // The hand and the dialog need not appear in the same frame, so both are waited for before
        // either is checked.
        ASSERT_TRUE(Run([&] { return Screen().IsPlaying(booster.hand) && Dialog() != nullptr; }));
        EXPECT_EQ(Ftue()->ActiveFtueId(), booster.flow);
        EXPECT_NE(DialogText().find(booster.words), std::string::npos) << DialogText();
        BoosterContainerUI* button = BoosterButton(booster.type);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsTutorial());
        // The level is dimmed and held; the button stands over the dim.
        EXPECT_TRUE(Screen().selectiveOverlay.Get()->activeInHierarchy());
        // The button is moved under the overlay's root for the introduction; that is what puts it
        // above the dim and lets it take the press.
        EXPECT_EQ(button->purchaseButton.Get()->transform().parent(),
                  Screen().selectiveOverlayRoot.Get());
        // Lifted where the bar shows it, along the bottom edge.
        const auto corners =
            engine::UiFactory::RectOf(button->purchaseButton.Get()->gameObject()).GetWorldCorners();
        // Corners 0 and 2 lie opposite each other, so half the sum of their heights is the
        // button's centre. On a screen 1000 high it has to be below 150, which shows that the move
        // to another parent kept its place.
        EXPECT_LT((corners[0].y + corners[2].y) * 0.5f,
                  0.15f * static_cast<float>(game.platform.ScreenHeight()));
        // A press can be paid for in coins or in the booster's own token, so both balances are
        // noted before the click and must be unchanged after it.
        const int coins = Balance("coin");
        const std::string token = button->Booster()->token.currencyId;
        const int tokens = Balance(token);

        Click(*button->purchaseButton.Get());
        ASSERT_TRUE(Run([] { return !Ftue()->HasActiveFtue(); }, 120));
        Frames(5);
        EXPECT_EQ(Balance("coin"), coins);
        EXPECT_EQ(Balance(token), tokens);
        EXPECT_FALSE(Screen().IsPlaying(booster.hand));
        EXPECT_FALSE(Screen().selectiveOverlay.Get()->activeInHierarchy());
        // Once the flow ends the button must have left the overlay root, or it would stay hidden
        // or shown along with the overlay.
        EXPECT_NE(button->purchaseButton.Get()->transform().parent(),
                  Screen().selectiveOverlayRoot.Get());
        EXPECT_EQ(Dialog(), nullptr);
        Quit();
        const auto done = Saved()->CompletedTutorialsList();
        // The loop's launches share one folder, so the list grows with each booster; the test
        // looks for this flow's id instead of comparing the whole list.
        EXPECT_NE(std::find(done.begin(), done.end(), booster.flow), done.end());

        // The same level again: no second introduction, and the button costs again.
        Launch(booster.levelNumber - 1);
        Frames(150);
        EXPECT_FALSE(Ftue()->HasActiveFtue());
        // Looked up again because the earlier pointer belonged to the run that was quit.
        ASSERT_NE(BoosterButton(booster.type), nullptr);
        EXPECT_FALSE(BoosterButton(booster.type)->IsTutorial());
        Quit();
    }
}

// The targets of screens that are not open on the first level (the success screen, the
// bookstore and its panels); the whole-game runs below press the main ones for real.
const std::set<std::string>& LaterTargets() {
    namespace Ids = korvel::Plovets::UI::Elements::Ftue::FtueTargetIds;
    // Built at the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::set<std::string> ids{
        Ids::SuccessCollect, Ids::SuccessHome, Ids::SuccessNext, Ids::HomeBuild,
        Ids::TaskComplete, Ids::TasksClose, Ids::SelectionOption, Ids::SelectionPlace,
        Ids::SectionClaim, Ids::IdleCoinButton, Ids::IdleCoinCollect};
    return ids;
}

// Parses the shipped scripts and sorts each command by what its first parameter names: a target, a
// group, an animation, an indicator or a narrative line. That name is then looked up in the
// running game, so a renamed button or a dropped line is caught without playing the flow that uses
// it.
TEST_F(TutorialGameTest, EveryTargetAnimationIndicatorAndLineAShippedScriptNamesExists) {
    Launch();
    EXPECT_TRUE(Ftue()->LoadProblems().empty());
    auto parameters = engine::JsonSettingsReader::ReadFile<FtueSystemParameters>(
        kAssets / "Settings" / "FtueSystemParameters.json");
    const auto& view = *Ui().GetUiMain()->GetFtueView();
    const auto& registry = *view.Targets().Registry();
    const auto& narrative = *GameSystems::Flux()->Narrative();
    namespace Domain = korvel::Plovets::Gameflow::FtueFlow::Domain;
    // Commands whose first parameter is a target id. A new command of this kind has to be added
    // here, or its ids go unchecked.
    const std::set<std::string> targetCommands{
        "MoveUiTargetOverTheOverlay", "RestoreTargetUnderTheOverlay", "DisplayUiTarget",
        "HideUiTarget", "SetTargetButtonInteractable", "SetTargetButtonNotInteractable",
        "SetTargetMeshRendererVisible", "SetTargetMeshRendererInvisible", "ForceClickButton",
        "CameraFocusAtTarget", "WaitForUiInputId"};
    const std::set<std::string> groupCommands{"DisplayUiGroup", "HideUiGroup",
                                              "SetUiGroupInteractable", "SetUiGroupNotInteractable"};
    int checked = 0;
    for (const auto& flow : parameters->DataHolder().FtueElements()) {
        std::ifstream file(kAssets / (flow.script + ".txt"));
        std::ostringstream text;
        text << file.rdbuf();
        for (const auto& step : korvel::Commons::Ftue::FtueScriptParser::Parse(text.str())) {
            SCOPED_TRACE(flow.script + ":" + std::to_string(step.Line) + " " + step.commandLine);
            std::istringstream words(step.commandLine);
            std::string command;
            std::string parameter;
            // Takes the first two words and ignores the rest, so PlayAnimation BlockDrag gives the
            // command and the name. A command without a parameter leaves the second string empty.
            words >> command >> parameter;
            if (targetCommands.count(command) != 0) {
                ++checked;
                // A target may be live now or belong to a screen opened later. The dialog's next
                // input has an id of its own, which is accepted for WaitForUiInputId and for no
                // other command.
                EXPECT_TRUE(registry.Find(parameter) != nullptr || LaterTargets().count(parameter) != 0 ||
                            (command == "WaitForUiInputId" &&
                             parameter == korvel::Plovets::UI::Views::NarrativeView::NextInputId));
            } else if (groupCommands.count(command) != 0) {
                ++checked;
                EXPECT_FALSE(registry.Group(parameter).empty());
            } else if (command == "PlayAnimation" || command == "StopAnimation") {
                ++checked;
                const auto type = Domain::FromName<FtueAnimationTypes>(
                    Domain::FtueAnimationTypeNames, parameter);
                // An unknown name gives no value, so the test has to stop before the type is used
                // below.
                ASSERT_TRUE(type.has_value());
                EXPECT_TRUE(Screen().HasAnimation(*type));
                // An animation brings its own target ids, which the script does not mention, so
                // they are checked here as well.
                for (const auto& id : Screen().TargetIdsOf(*type)) {
                    EXPECT_TRUE(registry.Find(id) != nullptr || LaterTargets().count(id) != 0) << id;
                }
            } else if (command == "DisplayIndicator" || command == "HideIndicator") {
                ++checked;
                EXPECT_TRUE(Screen().HasIndicator(parameter));
            } else if (command == "DisplayNarrative") {
                ++checked;
                // Problem gives no value when the line can be shown, and otherwise a text that the
                // failure prints.
                EXPECT_EQ(narrative.Problem(parameter), std::nullopt);
            }
        }
    }
    // Guards against a pass in which hardly any command was recognised, for instance after the
    // command names have changed.
    EXPECT_GE(checked, 30);
}

// A fresh game from its first scene, through the player's presses and drags only: the first
// level's drag, the success screen's coin collection and the way home, then the first
// bookstore visit up to an item placed. Each flow is saved as done and none comes back after a
// restart, neither in the level nor in the bookstore.
TEST_F(TutorialGameTest, AFreshGameIsGuidedFromTheFirstLevelToItsFirstItemPlacedInTheBookstore) {
    namespace Ids = korvel::Plovets::UI::Elements::Ftue::FtueTargetIds;
    using korvel::Plovets::Gameflow::GameFlowState;
    // An assertion that fails inside these lambdas ends the lambda, not the test around it.
    auto next = [this] {
        ASSERT_NE(Dialog(), nullptr);
        Click(*Dialog()->nextButtonGo.Get()->GetComponent<engine::Button>());
    };
    // Returns a condition for Run. It keeps just the pointer, which is fine for the string
    // literals passed here.
    auto says = [](const char* words) {
        return [words] { return DialogText().find(words) != std::string::npos; };
    };
    // Null until a target of this id is registered, so conditions that wait for one test the
    // pointer first.
    auto target = [](const std::string& id) {
        return Ui().GetUiMain()->GetFtueView()->Targets().Registry()->Find(id);
    };
    // Mira's card and the card of the panel she speaks over share none of the screen.
    auto clearOfTheDialog = [](const char* panel) {
        // Reduces a card to its bottom and top edge. A missing card is reported and then measured
        // as zeros, so the null pointer is not followed.
        const auto box = [](engine::Transform* card) {
            EXPECT_NE(card, nullptr);
            const auto corners =
                card != nullptr ? engine::UiFactory::RectOf(card->gameObject()).GetWorldCorners()
                                : std::array<engine::Vector3, 4>{};
            return std::pair{corners[0].y, corners[1].y};  // bottom, top
        };
        auto open = Ui().Sorbel()->OpenElements(panel);
        ASSERT_FALSE(open.empty()) << panel;
        ASSERT_NE(Dialog(), nullptr);
        const auto [dialogBottom, dialogTop] = box(Dialog()->transform().Find("Card"));
        const auto [panelBottom, panelTop] = box(open.front()->transform().Find("Card"));
        // The two spans are apart when the panel ends below the dialog or starts above it. A panel
        // from 100 to 500 and a dialog from 500 to 900 pass, as touching is allowed; a panel
        // reaching 600 would fail.
        EXPECT_TRUE(panelTop <= dialogBottom || panelBottom >= dialogTop)
            << panel << " spans " << panelBottom << ".." << panelTop << ", the dialog "
            << dialogBottom << ".." << dialogTop;
    };
    // Waits for the hand, takes a picture of the step and presses what the hand shows.
    auto press = [&](FtueAnimationTypes hand, const std::string& id, const std::string& shot,
                     const char* under = nullptr) {
        // The hand can be playing before its target is ready, so the target must also be
        // registered, visible and armed, or the click could be lost.
        ASSERT_TRUE(Run([&] {
            auto* live = target(id);
            return Screen().IsPlaying(hand) && live != nullptr &&
                   live->gameObject().activeInHierarchy() && live->IsArmed();
        }, 900)) << id;
        // Lets the hand and the panel settle before the picture is taken and the cards are
        // measured.
        Frames(20);
        EXPECT_TRUE(game.platform.SaveScreenshot(
            (std::filesystem::temp_directory_path() / ("plovets-tutorial-" + shot + ".png")).string()));
        if (under != nullptr)
            clearOfTheDialog(under);
        // The target is looked up afresh, as twenty frames have passed since it was found.
        Click(*target(id)->targetButton.Get());
        // The hand going away shows that the press was taken and the flow has moved on. It also
        // keeps the next call from meeting this step's hand.
        ASSERT_TRUE(Run([&] { return !Screen().IsPlaying(hand); }, 120)) << id;
    };

    Launch();
    ASSERT_TRUE(Run([] { return Dialog() != nullptr; }));
    next();
    ASSERT_TRUE(Run(says("drag it onto the board")));
    game_test::LevelHand player(*game.engine, game.platform);
    auto& grid = game_test::RunningLevelManager()->GetStageController().Grid();
    player.DragToItsPlace(*std::as_const(grid).RemainingPlovetsOnBlockArea().front().Get());
    ASSERT_TRUE(Run(says("Well done!")));
    next();
    ASSERT_TRUE(Run([] { return Ftue()->ActiveFtueId() != "FIRST_DRAG"; }, 60));
    // The rest of the level, when the first piece did not already finish it.
    if (game_test::RunningLevelManager()->State() ==
        korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState::Started) {
        // PlayToResult gets the fixture's Run to step frames with. The expected value is a present
        // true, so both a lost level and one that reaches no result fail.
        ASSERT_EQ(player.PlayToResult([this](auto done) { return Run(done); }),
                  std::optional<bool>(true));
    }

    // The success screen: the coins, the welcome gift, then home.
    ASSERT_TRUE(Run([] { return Ftue()->ActiveFtueId() == "SUCCESS_COLLECTION"; }, 600));
    press(FtueAnimationTypes::CoinCollection, Ids::SuccessCollect, "success-collect");
    ASSERT_TRUE(Run(says("welcome gift")));
    // The gift brings the collect button back without a hand to wait for, so press cannot be used
    // and the button's visibility is waited for instead.
    ASSERT_TRUE(Run([&] {
        auto* collect = target(Ids::SuccessCollect);
        return collect != nullptr && collect->gameObject().activeInHierarchy();
    }, 900));
    Frames(30);
    Click(*target(Ids::SuccessCollect)->targetButton.Get());
    press(FtueAnimationTypes::HomeButtonFinger, Ids::SuccessHome, "success-home");

    // The bookstore: its first room, the build button, the task, a look and Place.
    ASSERT_TRUE(Run(says("Welcome to our bookstore"), 900));
    EXPECT_EQ(Ftue()->ActiveFtueId(), "FIRST_BOOKSTORE");
    EXPECT_EQ(GameSystems::Flux()->GameFlow(), GameFlowState::MetaLoaded);
    Frames(20);
    EXPECT_TRUE(game.platform.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "plovets-tutorial-bookstore-welcome.png").string()));
    next();
    press(FtueAnimationTypes::BuildButtonFinger, Ids::HomeBuild, "bookstore-build");
    // Here and in the next step the dialog speaks over an open panel, so its name is passed to
    // check that neither card covers the other.
    press(FtueAnimationTypes::CompleteTaskFinger, Ids::TaskComplete, "bookstore-task",
          "TasksPanel");
    press(FtueAnimationTypes::ItemCustomizationSelection, Ids::SelectionOption, "bookstore-look",
          "ObjectSelectionPanel");
    // The item lands with its placement sound and haptic, and the room being built keeps its
    // workbench while few of its tasks are done.
    auto& audio = dynamic_cast<engine::RecordingAudioDevice&>(
        game.engine->Service<engine::AudioModule>().Device());
    // Cleared before Place is pressed, so that a clip or a haptic entry found below comes from
    // this placement and not from an earlier step.
    audio.ClearCalls();
    GameSystems::SystemLog().clear();
    press(FtueAnimationTypes::PlaceItemFinger, Ids::SelectionPlace, "bookstore-place");
    ASSERT_TRUE(Run(
        [&audio] {
            // The record is read without being cleared, so the clip is still found if other sounds
            // come before or after it.
            const auto played = audio.PlayedClips();
            return std::find(played.begin(), played.end(), "ItemPlacedSmall") != played.end();
        },
        120))
        << "the placement sound";
    EXPECT_TRUE(
        Run([] { return GameSystems::SystemLog().find("[Haptics] feedback") != std::string::npos; },
            60))
        << "the placement haptic";
    auto benches = engine::Object::FindObjectsOfType<korvel::Plovets::Metagame::SectionWorkbench>();
    EXPECT_TRUE(std::any_of(benches.begin(), benches.end(), [](const auto* bench) {
        // The child count is tested before the first child is read, and that child must be active,
        // so a bench that is marked as shown but has nothing visible does not count.
        return bench->IsShown() && bench->transform().childCount() > 0 &&
               bench->transform().children().front()->gameObject().activeInHierarchy();
    })) << "a workbench stands in the room being built";
    Frames(30);
    EXPECT_TRUE(game.platform.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "plovets-tutorial-bookstore-workbench.png")
            .string()));
    ASSERT_TRUE(Run(says("It looks great"), 600));
    next();
    ASSERT_TRUE(Run([] { return !Ftue()->HasActiveFtue(); }, 120));
    // One placed item makes exactly one finished task.
    EXPECT_EQ(GameSystems::Meta()->TaskSystem->GetTasksData().completed, 1);
    const auto done = Saved()->CompletedTutorialsList();
    for (const char* flow : {"FIRST_DRAG", "SUCCESS_COLLECTION", "FIRST_BOOKSTORE"}) {
        EXPECT_NE(std::find(done.begin(), done.end(), flow), done.end()) << flow;
    }
    // Checked before the quit: a flow left active would be brought back by the next launch.
    EXPECT_TRUE(Saved()->ActiveTutorialList().empty());
    Quit();

    // After a restart: the next level without tutorials, and the bookstore without its visit.
    Launch();
    // Long enough for a tutorial to start in the level if one were still due.
    Frames(200);
    EXPECT_FALSE(Ftue()->HasActiveFtue());
    // Goes home by command instead of by the home button, as no tutorial leads the way this time.
    GameSystems::Flux()->ReturnToMetaCommand({});
    ASSERT_TRUE(Run([] { return GameSystems::Flux()->GameFlow() == GameFlowState::MetaLoaded; }, 900));
    // The first visit's flow was triggered by arriving here, so the bookstore gets the same time
    // to stay quiet as the level did.
    Frames(200);
    EXPECT_FALSE(Ftue()->HasActiveFtue());
    EXPECT_EQ(Dialog(), nullptr);
}

}  // namespace
