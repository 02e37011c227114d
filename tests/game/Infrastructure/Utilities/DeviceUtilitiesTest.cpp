// Tablet screens are told by shape and size; the advertising id comes from the platform.
#include "game/Infrastructure/Utilities/DeviceUtilities.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/services/DesktopAdvertisingIdService.h"
#include "engine/services/FakeAdvertisingIdService.h"
#include "tests/game/support/TempFolder.h"

namespace {

using korvel::Plovets::Infrastructure::Utilities::DeviceUtilities;

// Covers two separate helpers: telling a tablet from width, height and dots per inch, and fetching
// an advertising id from a platform service. The screen cases vary shape and size apart from each
// other, so neither alone decides. The id tests cover a known id, a missing one, and one that is
// kept in a folder.
TEST(DeviceUtilitiesTest, TellsTabletsByRatioAndDiagonal) {
    struct Case {
        int width, height;
        float dpi;
        bool tablet;
    };
    // The square case measures about 1697 pixels across, or 6.8 inches at 250 dots per inch. A
    // screen of zero size is simply not a tablet.
    const Case cases[] = {
        {2400, 1080, 400.0f, false},  // ratio 2.22: a phone however large
        {1080, 2400, 100.0f, false},  // the same standing up
        {2048, 1536, 264.0f, true},   // about 9.7 inches, ratio 1.33
        {1280, 720, 326.0f, false},   // ratio 1.78 but 4.5 inches
        {1200, 1200, 250.0f, true},
        {0, 0, 96.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(DeviceUtilities::IsDeviceTablet(c.width, c.height, c.dpi), c.tablet);
    }
    // The diagonal is 2560 pixels, and 2560 / 264 is about 9.697.
    EXPECT_NEAR(DeviceUtilities::DeviceDiagonalSizeInInches(2048, 1536, 264.0f), 9.697f, 0.01f);
}

TEST(DeviceUtilitiesTest, AdvertisingIdReportsWhetherItSucceeded) {
    bool ok = false;
    engine::FakeAdvertisingIdService known(std::string("38400000-8cf0-11bd-b23e-10b96e40000d"));
    EXPECT_EQ(DeviceUtilities::GetAndroidAdvertiserId(known, ok),
              "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_TRUE(ok);
    engine::FakeAdvertisingIdService unknown;
    // The flag is still true from the call before, so reading false afterwards proves that a
    // failure clears it.
    EXPECT_EQ(DeviceUtilities::GetAndroidAdvertiserId(unknown, ok), "");
    EXPECT_FALSE(ok);
}

TEST(DeviceUtilitiesTest, ADesktopKeepsOneMadeUpIdAcrossRuns) {
    game_test::TempFolder folder;
    const auto first = engine::DesktopAdvertisingIdService(folder.Path()).AdvertisingId();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size(), 36u);
    // A second service object on the same folder returns the same id, so it must come from the
    // folder and not from the object.
    EXPECT_EQ(engine::DesktopAdvertisingIdService(folder.Path()).AdvertisingId(), first);
}

}  // namespace
