// Font faces: the configured files are used, and a face whose file is
// missing is drawn in DejaVu instead of failing.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlFonts.h"
#include "engine/render/FontFaces.h"

namespace engine {
namespace {

// Checks which font file each face uses and that measured text follows it. A test puts a pair of
// files, regular then bold, into the engine's FontFaces service and reads back the path it
// resolves to. It then measures text through an SdlFonts made after that setup, which takes the
// faces without being handed the engine.
constexpr const char* kQuicksand = "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf";

TEST(FontFacesTest, AMissingFaceFileFallsBackToTheBodyFont) {
    HeadlessPlatform platform(100, 100);
    Engine engine(platform);
    auto& faces = engine.Service<FontFaces>();
    faces.Set(FontFace::Display, {"/nonexistent/Display.ttf", ""});
    EXPECT_EQ(faces.PathFor(FontFace::Display, false), "");
    EXPECT_EQ(faces.PathFor(FontFace::Icons, true), "");

    SdlFonts fonts;
    const float body = fonts.Width("Plovets", 32, false, FontFace::Body);
    EXPECT_GT(body, 0.0f);
    // Equal widths stand in for "same font": the missing Display file must measure as the body
    // font does.
    EXPECT_FLOAT_EQ(fonts.Width("Plovets", 32, false, FontFace::Display), body);
    EXPECT_FLOAT_EQ(fonts.LineHeight(32, true, FontFace::Icons),
                    fonts.LineHeight(32, true, FontFace::Body));
}

TEST(FontFacesTest, AConfiguredFaceIsDrawnWithItsOwnFile) {
    if (!FontFaces::FileExists(kQuicksand)) {
        GTEST_SKIP() << "fonts-quicksand is not installed";
    }
    HeadlessPlatform platform(100, 100);
    Engine engine(platform);
    // The bold file does not exist, so asking for bold below must give the regular file.
    engine.Service<FontFaces>().Set(FontFace::Display, {kQuicksand, "/nonexistent/Bold.ttf"});
    EXPECT_EQ(engine.Service<FontFaces>().PathFor(FontFace::Display, true), kQuicksand);
    SdlFonts fonts;
    EXPECT_NE(fonts.Width("Plovets words", 32, false, FontFace::Display),
              fonts.Width("Plovets words", 32, false, FontFace::Body));
}

}  // namespace
}  // namespace engine
