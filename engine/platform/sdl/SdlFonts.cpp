// Font loading and measuring with SDL_ttf.
#include "engine/platform/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/FontFaces.h"

namespace engine {

// Opens fonts on first use, keeps them for the life of the object and measures text with them.
// Width, LineHeight and Ascent ask Font for a font at the rounded pixel size and scale the result
// back to the requested size. Font looks in fonts_ first, then tries the face's own file and then
// DejaVu. The constructor starts SDL_ttf, and the destructor closes the fonts before shutting it
// down.
void SdlFonts::FontCloser::operator()(_TTF_Font* font) const {
    TTF_CloseFont(font);
}

SdlFonts::SdlFonts() {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("[SdlFonts] SDL_ttf did not start: ") +
                                 TTF_GetError());
    }
    if (!std::filesystem::exists(kRegularPath)) {
        // The destructor does not run when a constructor throws, so SDL_ttf has to be shut down
        // here.
        TTF_Quit();
        throw std::runtime_error(std::string("[SdlFonts] font file missing: ") + kRegularPath +
                                 " (install fonts-dejavu-core)");
    }
    haveBold_ = std::filesystem::exists(kBoldPath);
}

SdlFonts::~SdlFonts() {
    // Members are destroyed after this body, so without the clear the fonts would be closed after
    // TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

// Rounds to the nearest whole pixel and stays within 4 to 400: 13.6 gives 14, and 2 gives 4.
int SdlFonts::PixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 4, 400);
}

TTF_Font* SdlFonts::Font(float size, bool bold, FontFace face) {
    const int px = PixelSize(size);
    auto key = std::make_tuple(px, bold, face);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        return it->second.get();
    }
    TTF_Font* font = face == FontFace::Body ? nullptr : OpenFaceFont(px, bold, face);
    if (font == nullptr) {
        const bool useBold = bold && haveBold_;
        font = TTF_OpenFont(useBold ? kBoldPath : kRegularPath, px);
    }
    if (font == nullptr) {
        throw std::runtime_error(std::string("[SdlFonts] cannot open font: ") + TTF_GetError());
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A DejaVu fallback is stored under the face that was asked for, so a failed face is not tried
    // again at the same size and weight.
    fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

// A null result tells Font to fall back to DejaVu.
TTF_Font* SdlFonts::OpenFaceFont(int px, bool bold, FontFace face) {
    const FontFaces* faces = FontFaces::Current();
    const std::string path = faces != nullptr ? faces->PathFor(face, bold) : std::string();
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), px);
    if (font == nullptr && !warned_[face]) {
        warned_[face] = true;
        Debug::LogWarning(
            std::string("[SdlFonts] ") + (face == FontFace::Icons ? "icon" : "display") + " font " +
            (path.empty() ? std::string("not found") : "'" + path + "' will not open") +
            "; DejaVu is used instead");
    }
    return font;
}

float SdlFonts::Width(std::string_view text, float size, bool bold, FontFace face) {
    if (text.empty()) {
        return 0.0f;
    }
    int w = 0;
    int h = 0;
    // TTF_SizeUTF8 needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    if (TTF_SizeUTF8(Font(size, bold, face), copy.c_str(), &w, &h) != 0) {
        return 0.0f;
    }
    // Sizes are measured at the rounded pixel size; scale to the asked size
    // so layout stays proportional for fractional sizes.
    return static_cast<float>(w) * size / static_cast<float>(PixelSize(size));
}

float SdlFonts::LineHeight(float size, bool bold, FontFace face) {
    return static_cast<float>(TTF_FontLineSkip(Font(size, bold, face))) * size /
           static_cast<float>(PixelSize(size));
}

float SdlFonts::Ascent(float size, bool bold, FontFace face) {
    return static_cast<float>(TTF_FontAscent(Font(size, bold, face))) * size /
           static_cast<float>(PixelSize(size));
}

}  // namespace engine
