// The PNG encoder's container: chunk layout, checksums and stored blocks.
#include "engine/render/PngWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
}

TEST(PngWriterTest, HeaderChunksAndStoredBlocksAreWellFormed) {
    // 200 x 100 RGBA: 80100 bytes of rows, more than one stored block holds.
    const int w = 200, h = 100;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 0x7F);
    const std::vector<std::uint8_t> png = PngWriter::Encode(w, h, rgba);
    ASSERT_GT(png.size(), 8u + 25u + 12u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    EXPECT_EQ(U32(png, 8), 13u);
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(U32(png, 16), 200u);
    EXPECT_EQ(U32(png, 20), 100u);
    EXPECT_EQ(png[24], 8);  // bit depth
    EXPECT_EQ(png[25], 6);  // RGBA
    // The IEND chunk is constant, checksum included.
    EXPECT_EQ(std::vector<std::uint8_t>(png.end() - 12, png.end()),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
    // IDAT: zlib header, then stored blocks of at most 65535 bytes whose
    // lengths add up to the filtered rows (one filter byte per row).
    const std::size_t idat = 8 + 25;
    EXPECT_EQ(std::string(png.begin() + idat + 4, png.begin() + idat + 8), "IDAT");
    std::size_t at = idat + 8 + 2;
    std::size_t total = 0;
    bool last = false;
    while (!last) {
        last = (png[at] & 1) != 0;
        const std::size_t len = png[at + 1] | (png[at + 2] << 8);
        const std::size_t nlen = png[at + 3] | (png[at + 4] << 8);
        EXPECT_EQ(len ^ 0xFFFF, nlen);
        total += len;
        at += 5 + len;
    }
    EXPECT_EQ(total, static_cast<std::size_t>(h) * (w * 4 + 1));
}

TEST(PngWriterTest, RejectsABufferThatDoesNotMatchTheSize) {
    EXPECT_THROW(PngWriter::Encode(2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
    EXPECT_THROW(PngWriter::Encode(0, 2, {}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
