// Writes 8-bit RGBA pixels as a PNG file. The image data is stored without
// compression (deflate "stored" blocks), which every PNG reader accepts and
// which needs no image library; screenshots are small enough for that.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngWriter {
public:
    // `rgba` holds width*height*4 bytes, rows top to bottom. Returns false
    // when the file cannot be written.
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba);
    static std::vector<std::uint8_t> Encode(int width, int height,
                                            const std::vector<std::uint8_t>& rgba);
};

}  // namespace engine
