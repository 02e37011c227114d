// The layer table and masks built from it.
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"

namespace engine {
namespace {

// Names two layers, then checks lookup in both directions, mask building and the range limit. The
// name table is shared static state, so the reset at the end keeps these names from leaking into
// other tests.
TEST(LayerMaskTest, NamesMasksAndRange) {
    LayerMask::SetLayerName(8, "Plovet");
    LayerMask::SetLayerName(9, "GridCell");
    EXPECT_EQ(LayerMask::NameToLayer("Plovet"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(9), "GridCell");
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // An unknown name adds no bit, so this is 256 | 512 = 768.
    EXPECT_EQ(LayerMask::GetMask({"Plovet", "GridCell", "Nothing"}), (1 << 8) | (1 << 9));
    LayerMask mask = LayerMask::GetMask({"Plovet"});
    EXPECT_TRUE(mask.Contains(8));
    EXPECT_FALSE(mask.Contains(9));
    EXPECT_FALSE(mask.Contains(40));
    EXPECT_THROW(LayerMask::SetLayerName(32, "Too far"), std::out_of_range);
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Plovet"), -1);
}

}  // namespace
}  // namespace engine
