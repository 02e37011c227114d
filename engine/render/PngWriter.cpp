// Minimal PNG encoding: signature, IHDR, one IDAT of stored deflate blocks, IEND.
#include "engine/render/PngWriter.h"

#include <array>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

// Turns RGBA pixels into PNG bytes and can write them to a file. Encode puts a filter byte before
// each row, has Deflate compress the result through BitWriter, adds the zlib checksum and wraps
// the pieces with PutChunk. Deflate chooses between literals and matches, which Symbol and Match
// turn into fixed Huffman codes. Two checksums are involved: a CRC for each chunk, and one over
// the uncompressed rows at the end of the zlib data.
std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            // This is the bit-reversed form of the CRC-32 polynomial, hence the right shifts. For
            // n = 128, seven plain shifts leave 1 and the eighth step gives 0xEDB88320.
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

// Returns the running value without the final inversion, which PutChunk applies. The table is
// built once, on the first call.
std::uint32_t Crc(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xFFFFFFFFu) {
    static const std::array<std::uint32_t, 256> table = MakeCrcTable();
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    }
    return crc;
}

// Most significant byte first, as PNG and the zlib trailer require: 258 is written as 0, 0, 1, 2.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4],
              const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an offset, not a pointer, because the inserts below may reallocate the buffer.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and the data but not the length field. An empty chunk such as IEND
    // still gets a CRC over its four type bytes.
    const std::uint32_t crc = Crc(out.data() + typeAt, 4 + data.size()) ^ 0xFFFFFFFFu;
    PutU32(out, crc);
}

// Writes deflate's bit stream: fields least significant bit first, Huffman
// codes most significant bit first.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    // Value must have no bits set above count, or they would mix with the next field. Whole bytes
    // go out at once, so fewer than 8 bits stay pending between calls.
    void Bits(std::uint32_t value, int count) {
        accumulator_ |= static_cast<std::uint64_t>(value) << filled_;
        filled_ += count;
        while (filled_ >= 8) {
            out_.push_back(static_cast<std::uint8_t>(accumulator_));
            accumulator_ >>= 8;
            filled_ -= 8;
        }
    }
    // Bits sends the lowest bit first, so the code is mirrored beforehand: 110 of length 3 is
    // passed on as 011.
    void Code(std::uint32_t code, int length) {
        std::uint32_t reversed = 0;
        for (int i = 0; i < length; ++i) {
            reversed |= ((code >> i) & 1u) << (length - 1 - i);
        }
        Bits(reversed, length);
    }
    // Pads the last partial byte with zero bits. Call it only after the final symbol, as padding
    // in mid-stream would be read as codes.
    void Flush() {
        if (filled_ > 0) {
            out_.push_back(static_cast<std::uint8_t>(accumulator_));
        }
        accumulator_ = 0;
        filled_ = 0;
    }

private:
    std::vector<std::uint8_t>& out_;
    std::uint64_t accumulator_ = 0;
    int filled_ = 0;
};

// The fixed literal/length code of deflate.
void Symbol(BitWriter& bits, int symbol) {
    // Literal 65 becomes 0x71 in 8 bits, literal 144 becomes 0x190 in 9 bits, and the end mark 256
    // is seven zero bits.
    if (symbol < 144) {
        bits.Code(0x30u + static_cast<std::uint32_t>(symbol), 8);
    } else if (symbol < 256) {
        bits.Code(0x190u + static_cast<std::uint32_t>(symbol - 144), 9);
    } else if (symbol < 280) {
        bits.Code(static_cast<std::uint32_t>(symbol - 256), 7);
    } else {
        bits.Code(0xC0u + static_cast<std::uint32_t>(symbol - 280), 8);
    }
}

// Each base is the shortest length of its code, and the matching entry in kLengthExtra says how
// many bits carry the remainder. The distance tables work the same way.
constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                   33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                   1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Expects a length from 3 to 258 and a distance from 1 to 32768. Searching from the top finds the
// largest base that fits: length 20 takes base 19, so symbol 269 is sent with remainder 1 in 2
// bits.
void Match(BitWriter& bits, int length, int distance) {
    int l = 28;
    while (kLengthBase[l] > length)
        --l;
    Symbol(bits, 257 + l);
    bits.Bits(static_cast<std::uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
    int d = 29;
    while (kDistanceBase[d] > distance)
        --d;
    // Distance codes are a plain 5 bits. Distance 401, the row stride of a picture 100 pixels
    // wide, is code 17 with remainder 16 in 7 bits.
    bits.Code(static_cast<std::uint32_t>(d), 5);
    bits.Bits(static_cast<std::uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// One fixed-code block. Flat pictures repeat the pixel to the left or the
// one above, so those two distances are the only matches looked for: cheap,
// and screenshots shrink many times over.
void Deflate(const std::vector<std::uint8_t>& raw, std::size_t stride,
             std::vector<std::uint8_t>& out) {
    BitWriter bits(out);
    bits.Bits(1, 1);  // last block
    bits.Bits(1, 2);  // fixed codes
    // Four bytes back is the pixel to the left; one stride back is the same column in the row
    // above.
    const std::size_t candidates[2] = {4, stride};
    const std::size_t n = raw.size();
    std::size_t i = 0;
    while (i < n) {
        std::size_t bestLength = 0;
        std::size_t bestDistance = 0;
        for (std::size_t distance : candidates) {
            // Skips distances that reach before the start of the data or beyond deflate's
            // 32768-byte window. From a width of 8192 pixels the stride is too long, so only the
            // left pixel is tried.
            if (distance > i || distance > 32768) {
                continue;
            }
            std::size_t length = 0;
            // A match may run past its own starting point: 258 equal bytes can be copied from a
            // distance of 4, because the decoder reads bytes it has just produced.
            while (length < 258 && i + length < n &&
                   raw[i + length] == raw[i + length - distance]) {
                ++length;
            }
            // On a tie the nearer candidate stays, as it is tried first.
            if (length > bestLength) {
                bestLength = length;
                bestDistance = distance;
            }
        }
        // Deflate has no match shorter than 3 bytes.
        if (bestLength >= 3) {
            Match(bits, static_cast<int>(bestLength), static_cast<int>(bestDistance));
            i += bestLength;
        } else {
            Symbol(bits, raw[i]);
            ++i;
        }
    }
    Symbol(bits, 256);  // end of block
    bits.Flush();
}

}  // namespace

std::vector<std::uint8_t> PngWriter::Encode(int width, int height,
                                            const std::vector<std::uint8_t>& rgba) {
    // The sign tests come first, so the casts never see a negative size.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("[PngWriter] pixel buffer does not match the image size");
    }
    // Each row is prefixed with filter type 0 (none).
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * y);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }

    // The zlib header; Deflate appends its stream straight after these two bytes.
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    Deflate(raw, rowBytes + 1, zlib);
    // Adler-32 over the unfiltered-size data, filter bytes included. Reducing at each step keeps
    // both sums below 65521, so each fits in 16 bits when packed.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    PutU32(zlib, (b << 16) | a);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", {});
    return png;
}

bool PngWriter::Write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba) {
    // Encoding comes before opening, so a mismatched buffer throws before an existing file is
    // truncated.
    const std::vector<std::uint8_t> bytes = Encode(width, height, rgba);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace engine
