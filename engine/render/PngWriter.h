// Writes 8-bit RGBA pixels as a PNG file without an image library: the
// image data is one deflate block with the fixed codes, repeats of the
// pixel to the left or above sent as matches, which every PNG reader
// accepts and which keeps flat screenshots small.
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
