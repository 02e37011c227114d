// The running game posts the come-back notice when it goes into the background and takes it
// back when it returns; the notice lands in the notification table of the data folder.
#include <gtest/gtest.h>

#include <memory>

#include "commons/Persistence/Persistence.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/InputScript.h"
#include "engine/services/FakeDeviceClock.h"
#include "engine/services/RecordingNotificationService.h"
#include "engine/ui/UiModule.h"
#include "game/Init/GameSystems.h"
#include "tests/game/support/GameLaunch.h"
#include "tests/game/support/TempFolder.h"

namespace {

TEST(ComeBackNotificationGameTest, PauseSchedulesAndResumeCancels) {
    game_test::TempFolder folder;
    game_test::TempFolder settings;
    game_test::WriteLevelSettings(settings.Path());
    engine::HeadlessPlatform platform;
    platform.SetInputScript(engine::InputScript::Parse("120 pause\n240 resume\n"));
    korvel::Commons::Persistence store(folder.Path());
    engine::Engine engine(platform,
                          engine::EngineOptions{folder.Path().string(), PLOVETS_DEFAULT_ASSETS_DIR});
    engine.Service<engine::UiModule>();
    game_test::StartGame(engine, store, settings.Path());

    // What the device's table holds, as a later start would read it.
    auto pending = [&] {
        auto clock = std::make_shared<engine::FakeDeviceClock>(
            engine::DateTime::FromParts(2000, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
        return engine::RecordingNotificationService(
                   clock, folder.Path() / engine::ScheduledNotificationTable::FileName)
            .Pending();
    };
    for (int frame = 0; frame < 119; ++frame)
        engine.Step();
    ASSERT_NE(korvel::Plovets::Init::GameSystems::Infra(), nullptr);
    EXPECT_TRUE(pending().empty());
    engine.Step();
    engine.Step();
    ASSERT_EQ(pending().size(), 1u);
    const engine::LocalNotification notice = pending().begin()->second;
    EXPECT_EQ(notice.id, 1001);
    EXPECT_EQ(notice.title, "The bookstore misses you");
    EXPECT_EQ(notice.channel, "plovets_reminders");
    for (int frame = 0; frame < 125; ++frame)
        engine.Step();
    EXPECT_TRUE(pending().empty());
}

}  // namespace

#include "commons/Persistence/CommonData.h"
#include "game/DeveloperMenu/DeveloperKeyBindings.h"

namespace {

// With a life missing, going into the background also posts the lives-full notice, due when
// the last life is back; coming back takes it away.
TEST(LivesFullNotificationGameTest, ALostLifePostsTheLivesFullNoticeInTheBackground) {
    game_test::TempFolder folder;
    game_test::TempFolder settings;
    game_test::WriteLevelSettings(settings.Path());
    engine::HeadlessPlatform platform;
    korvel::Commons::Persistence store(folder.Path());
    store.SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 5);
    engine::Engine engine(platform,
                          engine::EngineOptions{folder.Path().string(), PLOVETS_DEFAULT_ASSETS_DIR});
    engine.Service<engine::UiModule>();
    game_test::StartGame(engine, store, settings.Path());
    for (int frame = 0; frame < 240; ++frame)
        engine.Step();
    auto clock = std::make_shared<engine::FakeDeviceClock>(
        engine::DateTime::FromParts(2000, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    auto pending = [&] {
        return engine::RecordingNotificationService(
                   clock, folder.Path() / engine::ScheduledNotificationTable::FileName)
            .Pending();
    };
    EXPECT_EQ(pending().count(1004), 0u);
    // The level given up on its clock costs a life.
    game_test::RunningLevelManager()->GetStageController().OnPlayerRejectTimeOffer();
    engine.Step();
    EXPECT_EQ(pending().count(1004), 0u);
    platform.QueuePause(true);
    engine.Step();
    ASSERT_EQ(pending().count(1004), 1u);
    EXPECT_EQ(pending().at(1004).title, "Lives are full");
    EXPECT_EQ(pending().count(1001), 1u);
    platform.QueuePause(false);
    engine.Step();
    EXPECT_TRUE(pending().empty());
}

}  // namespace
