// The shipped tutorials in the running game: every shipped script and trigger
// passes the checks the engine makes at start-up, and the first level's
// greeting, played headless from the first scene, starts with the level, ends
// on its own, resumes after a quit in its middle and never runs again once done.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "commons/Persistence/Persistence.h"
#include "commons/conditionalevents/GameEventTrackingSystem.h"
#include "commons/ftue/Commands/BuiltinCommands.h"
#include "commons/ftue/FtueSystem.h"
#include "commons/ftue/RecordingFtueControl.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "game/CoreGameplay/PersistenceData.h"
#include "game/Gameflow/FtueFlow/Commands/GameFtueCommands.h"
#include "game/Gameflow/FtueFlow/Triggers/GameTriggerKeywords.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Gameflow/NarrativeWrapper.h"
#include "game/Init/GameSystems.h"
#include "game/Metagame/Bookstore/BookstoreParameters.h"
#include "tests/game/support/GameLaunch.h"
#include "tests/game/support/GameRun.h"

namespace {

using korvel::Commons::Persistence;
using korvel::Commons::Ftue::FtuePersistence;
using korvel::Commons::Ftue::FtueSystem;
using korvel::Commons::Ftue::FtueSystemParameters;
using korvel::Plovets::CoreGameplay::PersistenceData;
using korvel::Plovets::Init::GameSystems;
namespace Triggers = korvel::Plovets::Gameflow::FtueFlow::Triggers;
namespace GameCommands = korvel::Plovets::Gameflow::FtueFlow::Commands;

const std::filesystem::path kAssets = PLOVETS_DEFAULT_ASSETS_DIR;

TEST(ShippedTutorialsTest, EveryShippedScriptAndTriggerPassesTheStartUpChecks) {
    auto parameters = engine::JsonSettingsReader::ReadFile<FtueSystemParameters>(
        kAssets / "Settings" / "FtueSystemParameters.json");
    ASSERT_FALSE(parameters->DataHolder().FtueElements().empty());

    // The registries the game builds: built-in and game commands, game keywords.
    korvel::Commons::Ftue::TutorialFlowProcessor flows(nullptr);
    korvel::Commons::Ftue::RecordingFtueControl control;
    korvel::Plovets::Gameflow::NarrativeWrapper narrative(nullptr);
    korvel::Commons::Ftue::TutorialCommandProcessor commands(flows, control, narrative);
    korvel::Commons::Ftue::FtueCommandSetTable sets;
    sets.Register("", korvel::Commons::Ftue::Commands::BuiltinCommands::NamespaceName,
                  korvel::Commons::Ftue::Commands::BuiltinCommands::Set([] { return 0.0; }));
    sets.Register(GameCommands::GameFtueCommands::AssemblyName,
                  GameCommands::GameFtueCommands::NamespaceName,
                  GameCommands::GameFtueCommands::Set());
    commands.LoadCommandsFrom(sets, "", parameters->BuiltinCommandNamespaceName());
    commands.LoadCommandsFrom(sets, parameters->FtueCommandAssemblyName(),
                              parameters->FtueCommandNamespaceName());
    commands.BufferCommands();

    auto tracking = korvel::Commons::ConditionalEvents::GameEventTrackingSystem::Create();
    auto bookstore = std::make_shared<korvel::Plovets::Metagame::BookstoreSystem>(
        std::make_shared<korvel::Plovets::Metagame::BookstoreParameters>());
    Triggers::TriggerContext context;
    context.Bookstore = bookstore;
    tracking->RegisterKeywordSet(Triggers::GameTriggerKeywords::AssemblyName,
                                 Triggers::GameTriggerKeywords::NamespaceName,
                                 Triggers::GameTriggerKeywords::Set(context));
    tracking->ArmForEventLoad(korvel::Commons::ConditionalEvents::EventLoadSettings(
        parameters->FtueTriggerEventAssemblyName(), parameters->FtueTriggerEventNamespaceName()));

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
        EXPECT_TRUE(ids.insert(flow.id).second) << "a flow id used twice";
        EXPECT_FALSE(flow.script.empty());
        EXPECT_NO_THROW(FtueSystem::LoadScript(flow, commands, readScript));
        EXPECT_EQ(flow.triggerEvent.issuedClass, FtueSystem::TutorialEventClass);
        EXPECT_NO_THROW(tracking->LoadEventFromTemplate(flow.triggerEvent));
    }
}

class TutorialGameTest : public ::testing::Test {
protected:
    void Launch() {
        game.Launch();
        Run([] { return Ftue() != nullptr && Ftue()->IsInitialized(); });
    }
    void Quit() { game.Quit(); }
    static FtueSystem* Ftue() {
        auto* flux = GameSystems::Flux();
        return flux != nullptr ? flux->Ftue().get() : nullptr;
    }
    // Steps until `done` holds (at most maxFrames) and returns the frames it took.
    template <class Condition>
    int Run(Condition done, int maxFrames = 1200) {
        int frame = 0;
        for (; frame < maxFrames && !done(); ++frame) {
            game.engine->Step();
        }
        EXPECT_TRUE(done()) << "not reached within " << maxFrames << " frames";
        return frame;
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            game.engine->Step();
        }
    }
    std::shared_ptr<FtuePersistence> Saved() {
        Persistence reopened(game.folder.Path());
        return reopened.GetData<FtuePersistence>(PersistenceData::FtueSystemPersistence,
                                                 std::make_shared<FtuePersistence>());
    }

    game_test::GameRun game;
};

TEST_F(TutorialGameTest, TheFirstLevelGreetsThePlayerOnceAndResumesAfterAQuit) {
    Launch();
    EXPECT_TRUE(Ftue()->LoadProblems().empty());
    EXPECT_FALSE(Ftue()->HasActiveFtue());
    Run([] { return Ftue()->HasActiveFtue(); });
    EXPECT_EQ(Ftue()->ActiveFtueId(), "FIRST_LEVEL_GREETING");
    auto* manager = game_test::RunningLevelManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Parameters().levelIndex, 0);
    // Quit in its middle: the saved entry brings it back at the next launch.
    Frames(90);
    ASSERT_TRUE(Ftue()->HasActiveFtue());
    Quit();
    ASSERT_EQ(Saved()->ActiveTutorialList().size(), 1U);

    Launch();
    EXPECT_TRUE(Ftue()->HasActiveFtue());
    EXPECT_EQ(Ftue()->ActiveFtueId(), "FIRST_LEVEL_GREETING");
    const int frames = Run([] { return !Ftue()->HasActiveFtue(); }, 600);
    EXPECT_GT(frames, 2 * 60);  // its waits follow the game clock
    Quit();
    EXPECT_EQ(Saved()->CompletedTutorialsList(),
              std::vector<std::string>{"FIRST_LEVEL_GREETING"});
    EXPECT_TRUE(Saved()->ActiveTutorialList().empty());

    Launch();
    Frames(300);
    EXPECT_FALSE(Ftue()->HasActiveFtue());
    EXPECT_TRUE(Ftue()->LinkedFlowIds().empty());
}

}  // namespace
