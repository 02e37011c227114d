// Off-screen painting: what the software renderer puts where.
#include "engine/platform/sdl/SoftwareScreenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/RichText.h"

namespace engine {
namespace {

DrawColor PixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return DrawColor{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

TEST(SoftwareScreenshotTest, PaintsShapesInListOrderOverTheClearColour) {
    DrawList list;
    list.SetClearColor(DrawColor{10, 20, 30, 255});
    DrawSortKey key;
    list.AddShape(key, DrawRect{10, 10, 40, 40}, ShapeKind::Rect, DrawColor{255, 0, 0, 255});
    // Later in the list, so painted over the red square where they overlap.
    list.AddShape(key, DrawRect{30, 30, 40, 40}, ShapeKind::Rect, DrawColor{0, 0, 255, 255});
    DrawItem half;
    half.rect = DrawRect{60, 0, 40, 20};
    half.color = DrawColor{0, 255, 0, 255};
    half.fill = ShapeFill{FillMethod::Horizontal, 0.5f, FillOrigin::Left, true};
    list.Add(half);

    const auto rgba = SoftwareScreenshot::Render(list, 100, 80);
    EXPECT_EQ(PixelAt(rgba, 100, 1, 1), (DrawColor{10, 20, 30, 255}));
    EXPECT_EQ(PixelAt(rgba, 100, 15, 15), (DrawColor{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(rgba, 100, 40, 40), (DrawColor{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(rgba, 100, 65, 10), (DrawColor{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(rgba, 100, 90, 10), (DrawColor{10, 20, 30, 255}));
}

TEST(SoftwareScreenshotTest, ClipRectKeepsPaintInside) {
    DrawList list;
    list.SetClearColor(DrawColor{0, 0, 0, 255});
    DrawItem item;
    item.rect = DrawRect{0, 0, 100, 100};
    item.color = DrawColor{255, 255, 255, 255};
    item.clip = DrawRect{20, 20, 10, 10};
    list.Add(item);
    const auto rgba = SoftwareScreenshot::Render(list, 50, 50);
    EXPECT_EQ(PixelAt(rgba, 50, 25, 25), (DrawColor{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(rgba, 50, 35, 25), (DrawColor{0, 0, 0, 255}));
}

TEST(SoftwareScreenshotTest, LargeRoundedShapesPaintWithoutSeams) {
    // An opaque rounded rectangle over a contrasting one: every pixel well
    // inside must be the top colour (no gaps between the pieces it is
    // painted in), and its corners must stay rounded.
    DrawList list;
    list.SetClearColor(DrawColor{0, 0, 0, 255});
    DrawSortKey key;
    list.AddShape(key, DrawRect{0, 0, 200, 160}, ShapeKind::Rect, DrawColor{255, 0, 0, 255});
    list.AddShape(key, DrawRect{20.4f, 10.6f, 150.3f, 120.7f}, ShapeKind::RoundedRect,
                  DrawColor{0, 200, 0, 255}, 30.2f);
    const auto rgba = SoftwareScreenshot::Render(list, 200, 160);
    for (int y = 13; y < 129; ++y) {
        for (int x = 23; x < 168; ++x) {
            const bool inCorner = (x < 51 || x > 140) && (y < 41 || y > 101);
            if (!inCorner) {
                ASSERT_EQ(PixelAt(rgba, 200, x, y), (DrawColor{0, 200, 0, 255})) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(PixelAt(rgba, 200, 22, 12), (DrawColor{255, 0, 0, 255}));  // outside the rounding
    EXPECT_EQ(PixelAt(rgba, 200, 40, 30), (DrawColor{0, 200, 0, 255}));  // inside the arc
}

TEST(SoftwareScreenshotTest, ALargePillHasNoGapBetweenItsSoftEdgeAndItsBody) {
    // A button wide enough to be painted in bands, at every part of a pixel: down its middle
    // column, once the soft top edge starts, the page never shows through again before the
    // body, and the same going up from the bottom.
    const DrawColor page{255, 253, 248, 255};
    const DrawColor body{47, 125, 109, 255};
    for (const float top : {20.0f, 20.25f, 20.5f, 20.75f, 20.9f}) {
        SCOPED_TRACE(top);
        DrawList list;
        list.SetClearColor(page);
        list.AddShape(DrawSortKey{}, DrawRect{10.3f, top, 300.0f, 88.0f}, ShapeKind::RoundedRect,
                      body, 44.0f);
        const auto rgba = SoftwareScreenshot::Render(list, 320, 140);
        for (const int step : {1, -1}) {
            int y = step > 0 ? 0 : 139;
            while (PixelAt(rgba, 320, 160, y) == page)
                y += step;
            for (; PixelAt(rgba, 320, 160, y) != body; y += step)
                ASSERT_NE(PixelAt(rgba, 320, 160, y), page) << "a gap at row " << y;
            EXPECT_NEAR(y, step > 0 ? top : top + 88.0f, 2.0f);
        }
    }
}

TEST(SoftwareScreenshotTest, WritesPngAndBmpFiles) {
    const auto dir = std::filesystem::temp_directory_path() / "plovets_shot_test";
    std::filesystem::create_directories(dir);
    DrawList list;
    list.AddText(DrawSortKey{}, DrawRect{0, 0, 64, 32},
                 RichText::Parse("<b>Hi</b>", RichTextStyle{DrawColor{}, 20.0f, 1.0f, false}),
                 TextAlignment::Center);
    for (const char* name : {"a.png", "a.bmp"}) {
        const auto path = dir / name;
        ASSERT_TRUE(SoftwareScreenshot::Write(list, 64, 32, path.string())) << name;
        std::ifstream file(path, std::ios::binary);
        char magic[2] = {};
        file.read(magic, 2);
        EXPECT_EQ(std::string(magic, 2), std::string(name).ends_with("png") ? "\x89P" : "BM");
    }
    if (const char* keep = std::getenv("PLOVETS_KEEP_SHOTS"); keep == nullptr) {
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
}  // namespace engine
