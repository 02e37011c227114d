// A start-up that fails stops: whichever wave throws, the failure is kept
// with its reason, the run is asked to end, nothing more reaches the
// half-built features (no frame, no pause, no quit), and the player's save
// file is left exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "commons/Persistence/CommonData.h"
#include "engine/core/Application.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Init/StartupRecording.h"

namespace korvel::Plovets::Init::testing {
namespace {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StartupFailureTest : public StartupFixture {
protected:
    // A save the player already has, so that a write over it would show.
    void SaveProgress() {
        store_->SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 4);
        store_->Save();
        store_ = std::make_unique<korvel::Commons::Persistence>(folder_);
        saved_ = Bytes(SaveFile());
        ASSERT_FALSE(saved_.empty());
    }
    void StartGame() {
        setup_ = LoadSetup();
        GameScenes::Register(setup_);
        engine_->LoadFirstScene(GameScenes::BootScene);
    }

    GameScenes::Setup setup_;
    std::string saved_;
};

TEST_F(StartupFailureTest, AFailingWaveStopsTheRunAndReachesNothingMore) {
    const struct {
        const char* failingCall;
        const char* wave;
    } cases[] = {{"Infra.Initialize", "start wave"},
                 {"Core.UiInitialization", "main-scene wave"},
                 {"Core.SupportInitialization", "services wave"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wave);
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(platform_);
        std::filesystem::remove(SaveFile());
        store_ = std::make_unique<korvel::Commons::Persistence>(folder_);
        recording_ = Recording{};
        recording_.failAt = c.failingCall;
        SaveProgress();
        StartGame();
        // Enough frames for every wave; the frame limit of a scripted run.
        for (int i = 0; i < 120 && !setup_.startup->Failed(); ++i) {
            Step(1);
        }
        ASSERT_TRUE(setup_.startup->Failed());
        EXPECT_EQ(setup_.startup->Reason(), std::string(c.failingCall) + " broke");
        EXPECT_TRUE(engine::Application::isQuitRequested());
        EXPECT_TRUE(log_.Contains("Start-up failed"));
        EXPECT_FALSE(recording_.Has("Flux.StartGame"));

        // What a run's end sends: no feature hears of it, none is written.
        const std::size_t mark = recording_.journal.size();
        recording_.recordFrames = true;
        const int framesBefore = recording_.frameCalls;
        Step(3);
        engine_->Shutdown();
        EXPECT_EQ(recording_.frameCalls, framesBefore);
        EXPECT_EQ(recording_.Since(mark), Journal{});
        // Not even the saves the waves asked for before the failure (the
        // activity tracker saves as the services start) reach the file.
        EXPECT_EQ(Bytes(SaveFile()), saved_) << "the player's file was written over";
    }
}

TEST_F(StartupFailureTest, ACheckFailingAtCreationStopsBeforeAnyWave) {
    SaveProgress();
    setup_ = LoadSetup();
    // Past the load checks, as a record set up in code could be.
    setup_.currencySystemParameters->startingSoftCurrencyAmount = -1;
    GameScenes::Register(setup_);
    engine_->LoadFirstScene(GameScenes::BootScene);
    Step(60);
    ASSERT_TRUE(setup_.startup->Failed());
    EXPECT_NE(setup_.startup->Reason().find("StartingSoftCurrencyAmount"), std::string::npos)
        << setup_.startup->Reason();
    EXPECT_EQ(recording_.journal, Journal{}) << "no feature was created";
    engine_->Shutdown();
    EXPECT_EQ(Bytes(SaveFile()), saved_);
}

TEST_F(StartupFailureTest, ASaveWithATextUnderTheLevelIndexNeverRunsOverAHalfBuiltGame) {
    store_->SetData<std::string>(korvel::Commons::CommonData::LevelIndex, "three");
    store_->Save();
    store_ = std::make_unique<korvel::Commons::Persistence>(folder_);
    saved_ = Bytes(SaveFile());
    StartGame();
    Step(120);
    if (setup_.startup->Failed()) {
        EXPECT_TRUE(engine::Application::isQuitRequested());
        engine_->Shutdown();
        EXPECT_EQ(Bytes(SaveFile()), saved_) << "a file that stopped the start was written over";
    } else {
        // A save reader that sets the bad value aside starts the game.
        ASSERT_NE(GameSystems::Flux(), nullptr);
        EXPECT_EQ(GameSystems::Flux()->GameFlow(), Gameflow::GameFlowState::CoreLoaded);
    }
}

}  // namespace
}  // namespace korvel::Plovets::Init::testing
