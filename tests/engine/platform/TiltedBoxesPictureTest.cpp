// A small scene of boxes and a turned square painted off screen: the boxes in
// front cover the ones behind, each face in its own shade, the square's
// corners where its turn puts them. The picture is also written to the test's
// temporary folder (tilted_boxes.png) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/sdl/SoftwareScreenshot.h"
#include "engine/render/TiltedBoxes.h"

namespace engine {
namespace {

DrawColor PixelAt(const std::vector<std::uint8_t>& rgba, int width, DrawPoint p) {
    const std::size_t i =
        (static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(p.x)) * 4;
    return DrawColor{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

TEST(TiltedBoxesPictureTest, NearerBoxesCoverFartherOnesFaceByFace) {
    constexpr int kWidth = 360;
    constexpr int kHeight = 360;
    const TiltedView view({180, 250}, 30, 35, 35);
    const TiltedLight light;
    const DrawColor floor{170, 150, 120, 255};
    const DrawColor shelf{120, 80, 50, 255};
    const DrawColor crate{200, 60, 50, 255};
    std::vector<TiltedBox> boxes = {
        {Vector3(-3, -3, -0.2f), Vector3(6, 6, 0.2f), floor},
        {Vector3(-2.5f, 1.5f, 0), Vector3(5, 1, 4), shelf},  // along the north wall
        {Vector3(-0.5f, -1, 0), Vector3(1, 1, 1), crate},    // in front of the shelf
        {Vector3(1.5f, -2, 0), Vector3(0.8f, 0.8f, 2), DrawColor{60, 120, 190, 255}},
    };
    DrawList list;
    list.SetClearColor(DrawColor{30, 34, 48, 255});
    TiltedBoxes::Append(list, DrawSortKey{}, view, boxes, light);
    list.AddRotatedRect(DrawSortKey{0, 0, 1}, 300, 60, 40, 40, 45, DrawColor{240, 200, 60, 255});
    list.Sort();
    const auto rgba = SoftwareScreenshot::Render(list, kWidth, kHeight);
    const auto dir = std::filesystem::path(testing::TempDir());
    EXPECT_TRUE(SoftwareScreenshot::WritePixels((dir / "tilted_boxes.png").string(), kWidth,
                                                kHeight, rgba));

    // The middle of the crate's south face is the crate's south shade,
    // though the shelf behind it is painted over the same pixels too.
    const DrawPoint southFace = view.Project(Vector3(0, -1, 0.5f)).screen;
    EXPECT_EQ(PixelAt(rgba, kWidth, southFace),
              TiltedBoxes::Shade(crate, Vector3(0, -1, 0), light));
    const DrawPoint crateTop = view.Project(Vector3(0, -0.5f, 1)).screen;
    EXPECT_EQ(PixelAt(rgba, kWidth, crateTop),
              TiltedBoxes::Shade(crate, Vector3(0, 0, 1), light));
    // The shelf shows above the crate, and the floor beside it.
    const DrawPoint shelfFront = view.Project(Vector3(0, 1.5f, 3)).screen;
    EXPECT_EQ(PixelAt(rgba, kWidth, shelfFront),
              TiltedBoxes::Shade(shelf, Vector3(0, -1, 0), light));
    const DrawPoint floorTop = view.Project(Vector3(-2, -2, 0)).screen;
    EXPECT_EQ(PixelAt(rgba, kWidth, floorTop),
              TiltedBoxes::Shade(floor, Vector3(0, 0, 1), light));
    // The turned square: painted at its centre and along its diagonals, not
    // in the corners of its bounds.
    EXPECT_EQ(PixelAt(rgba, kWidth, {300, 60}), (DrawColor{240, 200, 60, 255}));
    EXPECT_EQ(PixelAt(rgba, kWidth, {300, 34}), (DrawColor{240, 200, 60, 255}));
    EXPECT_EQ(PixelAt(rgba, kWidth, {274, 34}), (DrawColor{30, 34, 48, 255}));
}

}  // namespace
}  // namespace engine
