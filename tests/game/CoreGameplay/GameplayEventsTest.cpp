// The core game's event hub and the play-area borders.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/support/EngineFixture.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/Systems/GameplayAreaSystem.h"

namespace {

using korvel::Plovets::CoreGameplay::AreaBorders;
using korvel::Plovets::CoreGameplay::GameplayEvents;
using korvel::Plovets::CoreGameplay::LevelType;
using korvel::Plovets::CoreGameplay::Systems::GameplayAreaSystem;

TEST(GameplayEvents, TriggersWithoutListenersDoNothingAndEachSubscriptionIsCalled) {
    // The events are static, so triggers can run before any listener exists, for example outside a
    // level. Each of them has to accept that quietly.
    EXPECT_NO_THROW({
        GameplayEvents::TriggerLevelStarted({});
        GameplayEvents::TriggerLevelResulted({}, {});
        GameplayEvents::TriggerLevelDestroyed();
        GameplayEvents::TriggerWordConstructed({});
        GameplayEvents::TriggerValidWordsCountUpdated(1, 2);
        GameplayEvents::TriggerStageStarted(LevelType::Standard, 1, 2);
        GameplayEvents::TriggerStageCompleted(LevelType::Standard, 1, 2);
        GameplayEvents::TriggerBoosterPurchased({});
        GameplayEvents::TriggerAllGridLettersHighlighted(true);
        GameplayEvents::TriggerRestartStageButtonPressed();
        GameplayEvents::TriggerSkipLevelRVWatched();
        GameplayEvents::TriggerLevelTimeRunOut();
        GameplayEvents::TriggerLevelFreezeTimeStatusChanged(true);
    });

    std::vector<int> heard;
    // Packs both arguments into one number, so 1 found of 3 becomes 13 and swapped arguments would
    // show as 31.
    const auto listener = [&](int found, int total) { heard.push_back(found * 10 + total); };
    // The same callable is added twice on purpose. Each subscription has its own handle, and those
    // handles are what tell the two apart later.
    const auto first = GameplayEvents::OnValidWordsCountUpdated.Subscribe(listener);
    const auto second = GameplayEvents::OnValidWordsCountUpdated.Subscribe(listener);
    GameplayEvents::TriggerValidWordsCountUpdated(1, 3);
    EXPECT_EQ(heard, (std::vector<int>{13, 13})) << "a listener added twice runs twice";
    // Removing the first handle leaves the second one working: 2 of 3 adds a single 23.
    GameplayEvents::OnValidWordsCountUpdated.Unsubscribe(first);
    GameplayEvents::TriggerValidWordsCountUpdated(2, 3);
    EXPECT_EQ(heard, (std::vector<int>{13, 13, 23}));
    // The event outlives this test, while the listener refers to a local list. Left subscribed, it
    // would write to a destroyed list at the next trigger.
    GameplayEvents::OnValidWordsCountUpdated.Unsubscribe(second);
}

TEST(GameplayAreaSystem, OffsetsMoveBordersInwardsByPercentOfTheFullView) {
    GameplayAreaSystem area;
    // The borders are given as left, right, top, bottom, which makes a view 10 wide and 16 high.
    area.Initialize({-5.0f, 5.0f, 8.0f, -8.0f});
    EXPECT_EQ(area.GetGameplayAreaBorders({}), (AreaBorders{-5.0f, 5.0f, 8.0f, -8.0f}));
    // Percentages in the same order, taken from the full size and not from the half: left is -5 +
    // 1 = -4, top is 8 - 4 = 4 and bottom is -8 + 8 = 0.
    const auto borders = area.GetGameplayAreaBorders({10.0f, 0.0f, 25.0f, 50.0f});
    EXPECT_FLOAT_EQ(borders.leftPos, -4.0f) << "a tenth of the full width of 10";
    EXPECT_FLOAT_EQ(borders.rightPos, 5.0f);
    EXPECT_FLOAT_EQ(borders.topPos, 4.0f) << "a quarter of the full height of 16";
    EXPECT_FLOAT_EQ(borders.bottomPos, 0.0f);
    // The width is that of the full view; the offsets asked for above are not remembered.
    EXPECT_FLOAT_EQ(area.GetGameplayAreaWidth(), 10.0f);
    EXPECT_EQ(borders.ToString(), "LP:-4 RP:5 TP:4 BP:0");
}

// Before Initialize there is no view to measure, so both queries throw instead of giving borders
// of zero.
TEST(GameplayAreaSystem, AskingBeforeTheViewIsKnownIsAnError) {
    GameplayAreaSystem area;
    EXPECT_THROW(area.GetGameplayAreaBorders({}), std::logic_error);
    EXPECT_THROW(area.GetGameplayAreaWidth(), std::logic_error);
}

}  // namespace

namespace {

class GameplayAreaCameraTest : public engine::testing::EngineFixture {};

TEST_F(GameplayAreaCameraTest, TheMainCamerasViewGivesTheRawBorders) {
    auto& object = engine::GameObject::Create("Main Camera");
    object.SetTag(engine::Camera::kMainCameraTag);
    // The orthographic size is half the view's height, so a camera at height 2 with size 8 sees
    // from -6 to 10.
    object.transform().SetPosition({1.0f, 2.0f, -10.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(8.0f);

    GameplayAreaSystem area;
    area.Initialize();
    const auto borders = area.GetGameplayAreaBorders({});
    EXPECT_NEAR(borders.topPos, 10.0f, 1e-4f);
    EXPECT_NEAR(borders.bottomPos, -6.0f, 1e-4f);
    // The width follows from the height of 16 and the camera's aspect, which is read from the
    // camera because the test does not set it.
    EXPECT_NEAR(borders.rightPos - borders.leftPos, 16.0f * camera.aspect(), 1e-3f);
    EXPECT_NEAR(area.GetGameplayAreaWidth(), 16.0f * camera.aspect(), 1e-3f);

    engine::Object::Destroy(object);
    // The destroyed camera is gone after a frame. The area must then throw and not go on answering
    // from the last view it saw.
    Step();
    EXPECT_THROW(area.GetGameplayAreaBorders({}), std::logic_error);
}

TEST_F(GameplayAreaCameraTest, ASceneWithoutAMainCameraCannotGiveAPlayArea) {
    GameplayAreaSystem area;
    // Initialize itself accepts a scene without a main camera. The lack shows in HasCamera, and as
    // an error once borders are asked for.
    area.Initialize();
    EXPECT_FALSE(area.HasCamera());
    EXPECT_THROW(area.GetGameplayAreaBorders({}), std::logic_error);
}

}  // namespace
