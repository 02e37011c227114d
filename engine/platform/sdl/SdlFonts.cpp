// Font loading and measuring with SDL_ttf.
#include "engine/platform/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

void SdlFonts::FontCloser::operator()(_TTF_Font* font) const {
    TTF_CloseFont(font);
}

SdlFonts::SdlFonts() {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("[SdlFonts] SDL_ttf did not start: ") +
                                 TTF_GetError());
    }
    if (!std::filesystem::exists(kRegularPath)) {
        TTF_Quit();
        throw std::runtime_error(std::string("[SdlFonts] font file missing: ") + kRegularPath +
                                 " (install fonts-dejavu-core)");
    }
    haveBold_ = std::filesystem::exists(kBoldPath);
}

SdlFonts::~SdlFonts() {
    fonts_.clear();
    TTF_Quit();
}

int SdlFonts::PixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 4, 400);
}

TTF_Font* SdlFonts::Font(float size, bool bold) {
    const int px = PixelSize(size);
    const bool useBold = bold && haveBold_;
    auto key = std::make_pair(px, useBold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        return it->second.get();
    }
    TTF_Font* font = TTF_OpenFont(useBold ? kBoldPath : kRegularPath, px);
    if (font == nullptr) {
        throw std::runtime_error(std::string("[SdlFonts] cannot open font: ") + TTF_GetError());
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

float SdlFonts::Width(std::string_view text, float size, bool bold) {
    if (text.empty()) {
        return 0.0f;
    }
    int w = 0;
    int h = 0;
    const std::string copy(text);
    if (TTF_SizeUTF8(Font(size, bold), copy.c_str(), &w, &h) != 0) {
        return 0.0f;
    }
    // Sizes are measured at the rounded pixel size; scale to the asked size
    // so layout stays proportional for fractional sizes.
    return static_cast<float>(w) * size / static_cast<float>(PixelSize(size));
}

float SdlFonts::LineHeight(float size, bool bold) {
    return static_cast<float>(TTF_FontLineSkip(Font(size, bold))) * size /
           static_cast<float>(PixelSize(size));
}

float SdlFonts::Ascent(float size, bool bold) {
    return static_cast<float>(TTF_FontAscent(Font(size, bold))) * size /
           static_cast<float>(PixelSize(size));
}

}  // namespace engine
