// The bookstore camera on its own: the focus zoom's in, hold and out; focus moves by type
// (validated or not, released on arrival or not); the resting point kept in the record and
// refused when outside the borders; a second finger stopping a pan; the pinch.
#include <gtest/gtest.h>

#include <stdexcept>

#include "commons/metagame/blueprint/BlueprintPersistentData.h"
#include "engine/core/GameObject.h"
#include "engine/support/EngineFixture.h"
#include "game/Metagame/Blueprint/AutoZoomHandler.h"
#include "game/Metagame/Blueprint/BookstoreCamera.h"
#include "game/Metagame/Blueprint/ManuelZoomHandler.h"

namespace korvel::Plovets::Metagame::Blueprint {
namespace {

using Plugin = korvel::Commons::MetaGame::Blueprint::CameraSettings;
using FocusType = korvel::Commons::MetaGame::Blueprint::CameraFocusType;

// Shared numbers behind the expected values below: sizes run from 4 (zoomed in) to 8 (zoomed out),
// and the hold lasts 1 s.
Plugin Settings() {
    Plugin settings;
    settings.MinCameraSize = 4.0f;
    settings.MaxCameraSize = 8.0f;
    settings.AutoZoomInSpeed = 2.0f;
    settings.AutoZoomOutSpeed = 2.0f;
    settings.AutoZoomSecondsBeforeZoomOut = 1.0f;
    settings.DampeningTime = 0.1f;
    settings.DampeningMaxSpeed = 100.0f;
    return settings;
}

TEST(AutoZoomHandlerTest, ZoomsInHoldsUntilReleasedThenWaitsAndZoomsOut) {
    const Plugin settings = Settings();
    double now = 0.0;
    // The handler reads the time from this lambda and also gets a delta in Update, so the frames
    // helper moves both by 0.1 s; otherwise the two would disagree about how long a frame is.
    AutoZoomHandler zoom(settings, [&now] { return now; });
    int done = 0;
    zoom.Begin([&done] { ++done; });
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            now += 0.1;
            zoom.Update(0.1f);
        }
    };
    // 0.6 s is enough for the whole way from 8 to 4 at speed 2, so the speed cannot mean size
    // units: 2 units a second would need 2 s, while 2 whole zooms a second need 0.5 s.
    frames(6);
    EXPECT_FLOAT_EQ(zoom.Size(), settings.MinCameraSize);
    frames(20);
    EXPECT_FLOAT_EQ(zoom.Size(), settings.MinCameraSize) << "held while the focus lasts";
    zoom.ReleaseOnFocus();
    // 0.5 s after the release is still inside the 1 s hold; the 12 frames further down bring it to
    // 1.7 s, past the 1 s hold plus 0.5 s of zooming out.
    frames(5);
    EXPECT_FLOAT_EQ(zoom.Size(), settings.MinCameraSize) << "the hold before zooming out";
    frames(12);
    EXPECT_FLOAT_EQ(zoom.Size(), settings.MaxCameraSize);
    EXPECT_FALSE(zoom.IsAutoZooming());
    EXPECT_EQ(done, 1);
    frames(3);
    EXPECT_EQ(done, 1) << "once";
}

TEST(AutoZoomHandlerTest, AHurriedZoomGoesFourTimesAsFastWithoutTheHold) {
    const Plugin settings = Settings();
    double now = 0.0;
    AutoZoomHandler zoom(settings, [&now] { return now; });
    zoom.Begin({});
    zoom.Hurry();
    zoom.ReleaseOnFocus();
    int frames = 0;
    // The cap of 100 turns a zoom that does not end into a failed check instead of a hang. A 1 s
    // hold would need 10 frames by itself, more than the 7 allowed.
    while (zoom.IsAutoZooming() && frames < 100) {
        now += 0.1;
        zoom.Update(0.1f);
        ++frames;
    }
    // In at 8 a second (2 frames), the turn, out (2 frames) and the end: no second of hold.
    EXPECT_LE(frames, 7);
    EXPECT_FLOAT_EQ(zoom.Size(), settings.MaxCameraSize);
}

TEST(ManuelZoomHandlerTest, SpreadingTwoFingersZoomsInWithinTheRange) {
    const Plugin settings = [] {
        Plugin s = Settings();
        s.ZoomSpeed = 0.01f;
        return s;
    }();
    ManuelZoomHandler pinch(settings);
    // The fingers are 200 pixels apart now and, taking back their deltas of -50 and 50, were 100
    // apart before. The growth of 100 times ZoomSpeed 0.01 takes 1 off the size: 6 becomes 5, and
    // 4.5 would become 3.5 but stops at the minimum of 4.
    const std::vector<engine::Touch> spread{{0, {100, 100}, {-50, 0}}, {1, {300, 100}, {50, 0}}};
    EXPECT_FLOAT_EQ(pinch.Update(spread, 6.0f), 6.0f) << "not allowed yet";
    pinch.ToggleZoom(true);
    EXPECT_FLOAT_EQ(pinch.Update(spread, 6.0f), 5.0f) << "100 pixels further apart";
    EXPECT_TRUE(pinch.IsZooming());
    EXPECT_FLOAT_EQ(pinch.Update(spread, 4.5f), settings.MinCameraSize);
    pinch.ToggleZoom(false);
    EXPECT_TRUE(pinch.IsZooming()) << "the flag keeps its last value";
    pinch.ToggleZoom(true);
    EXPECT_FLOAT_EQ(pinch.Update({spread[0]}, 6.0f), 6.0f);
    EXPECT_FALSE(pinch.IsZooming()) << "one finger is no pinch";
}

class BookstoreCameraTest : public engine::testing::EngineFixture {
protected:
    struct NoAnimations final : korvel::Commons::MetaGame::Blueprint::IExpeditableAnimationController {
        void Expedite() override { ++expedited; }
        int expedited = 0;
    };

    // Leaves Initialize to the test, so a saved position can be put into the record first. A fade
    // of 0 s lets dragging start at once; the borders allow x from -5 to 5 and z from -2 to 2,
    // with the starting point at the origin.
    BookstoreCamera& Make() {
        BookstoreView view;
        view.moves = Settings();
        view.fadeInSeconds = 0.0f;
        auto& camera = engine::GameObject::Create("Camera").AddComponent<BookstoreCamera>();
        camera.Configure(view, {-5, 5, -2, 2}, {0, 0, 0});
        return camera;
    }

    korvel::Commons::MetaGame::Blueprint::BlueprintPersistentData record;
    NoAnimations animations;
};

TEST_F(BookstoreCameraTest, FocusMovesByTypeAndUnknownTypesAreRefused) {
    auto& camera = Make();
    camera.Initialize(Settings(), record, animations);
    ASSERT_TRUE(camera.CanDrag());

    // A section outside the borders: as near as the borders let it, then released on arrival.
    camera.SetCameraFocusOn({9, 0, 0}, FocusType::Section);
    EXPECT_FALSE(camera.CanDrag());
    // x is cut from 9 to the border at 5.
    EXPECT_EQ(camera.Target(), engine::Vector3(5, 0, 0));
    Step(60);
    EXPECT_TRUE(camera.CanDrag()) << "released when it arrived";
    EXPECT_FALSE(camera.CurrentFocus().has_value());

    // An item is not validated, zooms in and holds until released.
    camera.SetCameraFocusOn({1, 2, 3}, FocusType::Item);
    // z stays at 3 although the border is at 2, while the height is dropped to 0.
    EXPECT_EQ(camera.Target(), engine::Vector3(1, 0, 3));
    Step(60);
    EXPECT_FALSE(camera.CanDrag()) << "an item focus waits for its release";
    EXPECT_FLOAT_EQ(camera.Size(), Settings().MinCameraSize);
    camera.OnPointerDown();
    EXPECT_EQ(animations.expedited, 1) << "a tap during the zoom finishes the item's animation";
    // Only the release brings z back from 3 to 2, and that point, not the item's, is what ends up
    // in the record.
    camera.ReleaseFocus();
    EXPECT_EQ(camera.Target(), engine::Vector3(1, 0, 2)) << "back inside the borders";
    Step(120);
    EXPECT_FLOAT_EQ(camera.Size(), Settings().MaxCameraSize);
    ASSERT_TRUE(record.LastCameraPosition().has_value());
    EXPECT_EQ(*record.LastCameraPosition(), engine::Vector3(1, 0, 2));

    try {
        camera.SetCameraFocusOn({0, 0, 0}, static_cast<FocusType>(7));
        ADD_FAILURE() << "an unknown focus type was taken";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("type"), std::string::npos);
    }
}

TEST_F(BookstoreCameraTest, ASavedRestingPointIsUsedOnlyWithinTheBorders) {
    record.SetLastCameraPosition({3, 0, 1});
    auto& inside = Make();
    inside.Initialize(Settings(), record, animations);
    EXPECT_EQ(inside.Position(), engine::Vector3(3, 0, 1));

    record.SetLastCameraPosition({30, 0, 1});
    auto& outside = Make();
    outside.Initialize(Settings(), record, animations);
    // A saved x of 30 is dropped altogether rather than cut to 5 as a section focus would be.
    EXPECT_EQ(outside.Position(), engine::Vector3(0, 0, 0)) << "where the scene put it";
}

TEST_F(BookstoreCameraTest, ASecondFingerStopsThePanAndNothingPansBeforeTheFadeEnds) {
    auto& camera = Make();
    camera.Initialize(Settings(), record, animations);
    camera.OnBeginDrag();
    EXPECT_TRUE(camera.IsDragging());
    camera.OnBeginDrag();
    EXPECT_FALSE(camera.IsDragging()) << "a second finger";
    // Moves after the cancelled pan leave the target alone; the two OnEndDrag calls then match the
    // two begins, and the second must be accepted with no pan running.
    camera.OnDrag({100, 0});
    EXPECT_EQ(camera.Target(), engine::Vector3(0, 0, 0));
    camera.OnEndDrag();
    camera.OnEndDrag();

    BookstoreView slow;
    slow.moves = Settings();
    slow.fadeInSeconds = 1.0f;
    auto& fading = engine::GameObject::Create("Fading").AddComponent<BookstoreCamera>();
    fading.Configure(slow, {-5, 5, -2, 2}, {0, 0, 0});
    fading.Initialize(Settings(), record, animations);
    EXPECT_FALSE(fading.CanDrag());
    EXPECT_FLOAT_EQ(fading.FadeAlpha(), 1.0f);
    // A full drag and a scroll during the fade must leave both target and size as they were.
    fading.OnBeginDrag();
    fading.OnDrag({100, 0});
    fading.OnEndDrag();
    fading.OnScroll(2.0f);
    EXPECT_EQ(fading.Target(), engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(fading.Size(), Settings().MaxCameraSize);
    Step(70);
    EXPECT_TRUE(fading.CanDrag());
    EXPECT_FLOAT_EQ(fading.FadeAlpha(), 0.0f);
}

}  // namespace
}  // namespace korvel::Plovets::Metagame::Blueprint
