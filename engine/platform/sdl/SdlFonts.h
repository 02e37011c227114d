// The DejaVu fonts opened through SDL_ttf, one TTF_Font per pixel size and
// weight, and text measuring with them for layout.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/ITextMeasurer.h"

struct _TTF_Font;

namespace engine {

class SdlFonts final : public ITextMeasurer {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Throws when SDL_ttf cannot start or the regular font is missing.
    SdlFonts();
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // The font for a pixel size (rounded, limited to a sane range) and face;
    // bold falls back to regular when the bold file is missing, and a face
    // whose file is missing or will not open falls back to DejaVu (warned
    // once per face).
    _TTF_Font* Font(float size, bool bold, FontFace face = FontFace::Body);
    static int PixelSize(float size);

    float Width(std::string_view text, float size, bool bold, FontFace face) override;
    float LineHeight(float size, bool bold, FontFace face) override;
    float Ascent(float size, bool bold, FontFace face) override;

private:
    struct FontCloser {
        void operator()(_TTF_Font* font) const;
    };
    _TTF_Font* OpenFaceFont(int px, bool bold, FontFace face);

    std::map<std::tuple<int, bool, FontFace>, std::unique_ptr<_TTF_Font, FontCloser>> fonts_;
    std::map<FontFace, bool> warned_;
    bool haveBold_ = true;
};

}  // namespace engine
