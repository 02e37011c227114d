// The PNG encoder: chunk layout, checksums, and image data that reads back.
#include "engine/render/PngWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Encodes a made-up picture and takes the PNG apart again to compare it with the pixels. U32 reads
// the big-endian numbers of the chunks, and FixedInflater unpacks the image data into rows, each
// led by a filter byte. The inflater must run before its byte position is asked for, because that
// is where the checksum of the rows is found. A second test checks that sizes and buffers that do
// not fit are refused.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
}

// Just enough inflate to read back what the writer makes: one block with
// the fixed codes.
class FixedInflater {
public:
    // Takes a byte offset but counts in bits from the start of the data. It keeps only a
    // reference, so the data must outlive the inflater.
    explicit FixedInflater(const std::vector<std::uint8_t>& data, std::size_t at)
        : data_(data), bit_(at * 8) {}

    // Decodes symbols until the end mark: below 256 a symbol is a byte to output, 256 ends the
    // block, and anything above starts a copy of earlier output.
    std::vector<std::uint8_t> Run() {
        EXPECT_EQ(Bits(1), 1u);  // last block
        EXPECT_EQ(Bits(2), 1u);  // fixed codes
        static constexpr int kLengthBase[29] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static constexpr int kDistanceBase[30] = {
            1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
            193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        static constexpr int kDistanceExtra[30] = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                   4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                   9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        std::vector<std::uint8_t> out;
        for (;;) {
            const int symbol = Symbol();
            if (symbol < 256) {
                out.push_back(static_cast<std::uint8_t>(symbol));
                continue;
            }
            if (symbol == 256) {
                return out;
            }
            const int l = symbol - 257;
            // The symbol picks a base length and a number of extra bits to add. Symbol 265 gives
            // index 8: base 11 and one extra bit, so a length of 11 or 12.
            const std::size_t length = kLengthBase[l] + Bits(kLengthExtra[l]);
            // The distance code arrives with its highest bit first, so it is built bit by bit; a
            // single Bits(5) would give it reversed.
            std::uint32_t d = 0;
            for (int i = 0; i < 5; ++i)
                d = (d << 1) | Bits(1);
            const std::size_t distance = kDistanceBase[d] + Bits(kDistanceExtra[d]);
            // A copy may not reach back before the start of the output.
            EXPECT_LE(distance, out.size());
            // Copying byte by byte matters because a match may overlap its own output: distance 1
            // and length 4 repeat the last byte four times.
            for (std::size_t k = 0; k < length; ++k) {
                out.push_back(out[out.size() - distance]);
            }
        }
    }
    // Rounds up to a whole byte, since the block may end inside one and the checksum starts at the
    // next: bit 17 gives byte 3, bit 16 gives byte 2.
    std::size_t bytePosition() const { return (bit_ + 7) / 8; }

private:
    // Takes bits from the lowest of each byte upward, and the first one read becomes the lowest of
    // the result. A count of 0 reads nothing and gives 0; reading past the data throws through
    // at().
    std::uint32_t Bits(int count) {
        std::uint32_t v = 0;
        for (int i = 0; i < count; ++i, ++bit_) {
            v |= static_cast<std::uint32_t>((data_.at(bit_ / 8) >> (bit_ % 8)) & 1u) << i;
        }
        return v;
    }
    // Codes are 7, 8 or 9 bits long. The shorter ones must be ruled out before another bit is
    // taken, or that bit would be lost to the next symbol.
    int Symbol() {
        std::uint32_t code = 0;
        for (int i = 0; i < 7; ++i)
            code = (code << 1) | Bits(1);
        // Seven bits up to 0x17 are the symbols 256 to 279, so seven zero bits are the end mark.
        if (code <= 0x17)
            return 256 + static_cast<int>(code);
        code = (code << 1) | Bits(1);
        // Eight bits from 0x30 to 0xBF are the bytes 0 to 143.
        if (code >= 0x30 && code <= 0xBF)
            return static_cast<int>(code - 0x30);
        if (code >= 0xC0 && code <= 0xC7)
            return 280 + static_cast<int>(code - 0xC0);
        code = (code << 1) | Bits(1);
        // What is left has nine bits, from 0x190 for 144 up to 0x1FF for 255.
        return 144 + static_cast<int>(code - 0x190);
    }

    const std::vector<std::uint8_t>& data_;
    std::size_t bit_;
};

TEST(PngWriterTest, ChunksAndImageDataReadBack) {
    // Flat areas (long matches), a gradient (literals, vertical repeats) and
    // a noisy stretch, as screenshots have.
    const int w = 150, h = 90;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    std::uint32_t noise = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            // Unsigned arithmetic wraps, so the sequence is well defined and the same on every
            // run.
            noise = noise * 1103515245u + 12345u;
            const bool flat = x < 60;
            p[0] = flat ? 40 : static_cast<std::uint8_t>(x);
            p[1] = flat ? 50 : static_cast<std::uint8_t>(y * 2);
            // The top byte is used because the low bits of such a generator repeat after a short
            // period.
            p[2] = x > 120 ? static_cast<std::uint8_t>(noise >> 24) : 72;
            p[3] = 255;
        }
    }
    const std::vector<std::uint8_t> png = PngWriter::Encode(w, h, rgba);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    // The first chunk follows the 8 signature bytes: its length at 8, its name at 12, then width
    // at 16 and height at 20.
    EXPECT_EQ(U32(png, 8), 13u);
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(U32(png, 16), 150u);
    EXPECT_EQ(U32(png, 20), 90u);
    EXPECT_EQ(png[24], 8);  // bit depth
    EXPECT_EQ(png[25], 6);  // RGBA
    EXPECT_EQ(std::vector<std::uint8_t>(png.end() - 12, png.end()),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));

    // The header chunk takes 25 bytes: 4 for the length, 4 for the name, 13 of data and 4 for the
    // checksum.
    const std::size_t idat = 8 + 25;
    EXPECT_EQ(std::string(png.begin() + idat + 4, png.begin() + idat + 8), "IDAT");
    const std::size_t zlibStart = idat + 8;
    EXPECT_EQ(png[zlibStart], 0x78);
    // Skips the two zlib header bytes, which are not part of the block.
    FixedInflater inflater(png, zlibStart + 2);
    const std::vector<std::uint8_t> raw = inflater.Run();
    // A row is its filter byte and 150 * 4 bytes of pixels, 601 in all, so 90 rows make 54090.
    ASSERT_EQ(raw.size(), static_cast<std::size_t>(h) * (w * 4 + 1));
    for (int y = 0; y < h; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * (w * 4 + 1);
        ASSERT_EQ(raw[row], 0) << "filter byte of row " << y;
        ASSERT_TRUE(std::equal(raw.begin() + row + 1, raw.begin() + row + 1 + w * 4,
                               rgba.begin() + static_cast<std::ptrdiff_t>(y) * w * 4))
            << "row " << y;
    }
    // The checksum after the block is Adler-32 of the rows.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    // The position counts from the start of the file, not of the block, so it can index png
    // directly.
    EXPECT_EQ(U32(png, inflater.bytePosition()), (b << 16) | a);
    EXPECT_LT(png.size(), rgba.size() / 2);  // the flat part compresses
}

TEST(PngWriterTest, RejectsABufferThatDoesNotMatchTheSize) {
    // A 2 by 2 picture needs 16 bytes, so 15 is one short.
    EXPECT_THROW(PngWriter::Encode(2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
    // The empty buffer does match a width of 0, so it is the zero size itself that must be
    // refused.
    EXPECT_THROW(PngWriter::Encode(0, 2, {}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
