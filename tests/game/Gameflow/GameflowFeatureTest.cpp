// The game flow's five states as the UI's commands move the game between a level and the
// bookstore, their announcements, the UI input switched off while a scene loads, where
// the game starts, and the saved level index.
#include "game/Gameflow/GameflowFeature.h"

#include <gtest/gtest.h>

#include "commons/Persistence/CommonData.h"
#include "engine/core/GameObject.h"
#include "engine/serialization/JsonFieldReader.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"
#include "game/Init/GameSystems.h"
#include "game/Init/StartupRecording.h"
#include "game/Metagame/Bookstore/BookstoreParameters.h"

namespace korvel::Plovets::Init::testing {
namespace {

using Gameflow::GameFlowState;
using States = std::vector<GameFlowState>;

class GameflowTest : public StartupFixture {
protected:
    // Starts the game, hearing every state from the first one on.
    void Start() {
        setup_ = LoadSetup();
        GameScenes::Register(setup_);
        engine_->LoadFirstScene(GameScenes::BootScene);
        Step(1);
        flow_ = GameSystems::Flux();
        ASSERT_NE(flow_, nullptr);
        subscription_ = flow_->OnGameFlowStateChanged.SubscribeScoped(
            [this](GameFlowState state) { heard_.push_back(state); });
        Step(60);
    }
    // Runs the command and the frames its scene loads need; returns what was announced.
    States Run(const std::function<void()>& command) {
        heard_.clear();
        command();
        Step(10);
        return heard_;
    }
    bool UiInputOn() const { return raycaster_.Get()->enabled(); }

    GameScenes::Setup setup_;
    Gameflow::GameflowFeature* flow_ = nullptr;
    engine::Subscription subscription_;
    States heard_;
    engine::Handle<engine::GraphicRaycaster> raycaster_;
};

TEST_F(GameflowTest, CommandsMoveBetweenTheLevelAndTheBookstoreThroughTheFiveStates) {
    Start();
    EXPECT_EQ(heard_, (States{GameFlowState::LoadingCore, GameFlowState::CoreLoaded}));
    EXPECT_EQ(flow_->GameFlow(), GameFlowState::CoreLoaded);
    // A first run starts at index 0, and stores it.
    EXPECT_EQ(flow_->LevelIndex(), 0);
    EXPECT_EQ(store_->GetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, -1), 0);

    int called = 0;
    auto count = [&called] { ++called; };
    const struct {
        const char* name;
        std::function<void()> command;
        States states;
    } steps[] = {
        {"quit",
         [&] { flow_->QuitLevelCommand(count); },
         {GameFlowState::LoadingMeta, GameFlowState::MetaLoaded}},
        {"play",
         [&] { flow_->PlayButtonCommand(count); },
         {GameFlowState::LoadingCore, GameFlowState::CoreLoaded}},
        {"restart", [&] { flow_->RestartLevel(count); }, {}},
        {"next level", [&] { flow_->NextLevelCommand(count); }, {}},
        {"return to the bookstore",
         [&] { flow_->ReturnToMetaCommand(count); },
         {GameFlowState::LoadingMeta, GameFlowState::MetaLoaded}},
    };
    for (const auto& step : steps) {
        const int before = called;
        EXPECT_EQ(Run(step.command), step.states) << step.name;
        EXPECT_EQ(called, before + 1) << step.name;
    }
    EXPECT_EQ(flow_->GameFlow(), GameFlowState::MetaLoaded);
}

TEST_F(GameflowTest, UiInputIsOffWhileASceneLoadsAndOnOnceItIsThere) {
    Start();
    // The UI's master raycaster, in the UI scene that stays while levels come and go.
    raycaster_ = engine::Object::FindObjectOfType<engine::GraphicRaycaster>(true);
    ASSERT_NE(raycaster_.Get(), nullptr);
    EXPECT_EQ(raycaster_->gameObject().name(), "UiCanvas");
    flow_->QuitLevelCommand({});
    EXPECT_FALSE(UiInputOn());
    Step(10);
    EXPECT_TRUE(UiInputOn());
    flow_->PlayButtonCommand({});
    EXPECT_FALSE(UiInputOn());
    Step(10);
    EXPECT_TRUE(UiInputOn());
}

// The developer tools step out of a running level and back: a restore ends what is left of
// the level scene, loads the level again, and only then says it is done.
TEST_F(GameflowTest, ARestoreBringsTheLevelBackAndThenCompletes) {
    Start();
    auto& manager = *GameSystems::Core()->LevelManager;
    const struct {
        const char* name;
        bool stashedFirst;
    } cases[] = {{"after a stash", true}, {"over the level still loaded", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stashedFirst) {
            int stashed = 0;
            EXPECT_EQ(Run([&] { flow_->StashLoadedState([&stashed] { ++stashed; }); }), States{});
            EXPECT_EQ(stashed, 1);
            EXPECT_FALSE(manager.IsLevelLoaded());
        }
        int restored = 0;
        EXPECT_EQ(Run([&] { flow_->RestoreStashedState([&restored] { ++restored; }); }),
                  States{GameFlowState::CoreLoaded});
        EXPECT_EQ(restored, 1);
        EXPECT_TRUE(manager.IsLevelLoaded());
        EXPECT_EQ(manager.State(), CoreGameplay::Systems::LevelManagers::LevelState::Started);
    }
    // The level then ends as an ordinary one does: the quit is heard through to the bookstore.
    EXPECT_EQ(Run([&] { flow_->QuitLevelCommand({}); }),
              (States{GameFlowState::LoadingMeta, GameFlowState::MetaLoaded}));
}

TEST_F(GameflowTest, ASavedIndexAtTheBookstoreStartLevelStartsInTheBookstore) {
    const int bookstoreStart =
        engine::JsonFieldReader::LoadFile<Metagame::BookstoreParameters>(
            std::string(PLOVETS_DEFAULT_ASSETS_DIR) + "/Settings/BookstoreParameters.json")
            .BookstoreStartupLevelIndex;
    store_->SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, bookstoreStart);
    Start();
    EXPECT_EQ(heard_, (States{GameFlowState::LoadingMeta, GameFlowState::MetaLoaded}));
    EXPECT_EQ(flow_->LevelIndex(), bookstoreStart);
}

TEST_F(GameflowTest, AWonLevelRaisesTheIndexAtOnceButTheFileOnlyAtTheNextSave) {
    Start();
    store_->SaveOnPauseOrQuit();
    flow_->RequestStandardLevelIndexIncrease();
    EXPECT_EQ(flow_->LevelIndex(), 1);
    EXPECT_EQ(flow_->StandardLevelNumber(), 2);
    EXPECT_EQ(store_->GetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, -1), 1);
    EXPECT_EQ(korvel::Commons::Persistence(folder_).GetData<std::int32_t>(
                  korvel::Commons::CommonData::LevelIndex, -1),
              0);
}

}  // namespace
}  // namespace korvel::Plovets::Init::testing
