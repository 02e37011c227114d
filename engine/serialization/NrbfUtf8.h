// UTF-8 as the .NET stream reader accepts it: no stray or missing continuation
// bytes, no overlong forms, no surrogate halves, nothing past U+10FFFF. The
// reader refuses strings that break these rules; the writer mends them, as the
// .NET writer can only ever produce well-formed text.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

struct NrbfUtf8 {
    // The length of the well-formed sequence at the start of `text`, or 0.
    static std::size_t SequenceLength(const unsigned char* text, std::size_t size) {
        const unsigned char lead = text[0];
        if (lead < 0x80)
            return 1;
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;  // overlong below U+0800
            if (lead == 0xED)
                high = 0x9F;  // surrogate halves
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;  // overlong below U+10000
            if (lead == 0xF4)
                high = 0x8F;  // past U+10FFFF
        } else {
            return 0;
        }
        if (size < length || text[1] < low || text[1] > high)
            return 0;
        for (std::size_t i = 2; i < length; ++i) {
            if ((text[i] & 0xC0) != 0x80)
                return 0;
        }
        return length;
    }

    static bool IsValid(std::string_view text) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        std::size_t at = 0;
        const std::size_t size = text.size();
        // Nearly every string of a save (type, member and item names) is
        // plain ASCII: all its bytes at once, without a branch per word.
        if (IsAscii(bytes, size))
            return true;
        while (at < size) {
            // Plain ASCII, 32 and then eight bytes at a time.
            if (at + 32 <= size) {
                std::uint64_t words[4];
                std::memcpy(words, bytes + at, 32);
                if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ull) == 0) {
                    at += 32;
                    continue;
                }
            }
            if (at + 8 <= size) {
                std::uint64_t word;
                std::memcpy(&word, bytes + at, 8);
                if ((word & 0x8080808080808080ull) == 0) {
                    at += 8;
                    continue;
                }
            }
            const std::size_t length = SequenceLength(bytes + at, size - at);
            if (length == 0)
                return false;
            at += length;
        }
        return true;
    }

    static bool IsAscii(const unsigned char* bytes, std::size_t size) {
        constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
        if (size < 8) {
            unsigned char any = 0;
            for (std::size_t i = 0; i < size; ++i)
                any |= bytes[i];
            return (any & 0x80) == 0;
        }
        std::uint64_t any = 0;
        std::uint64_t word;
        for (std::size_t i = 0; i + 8 <= size; i += 8) {
            std::memcpy(&word, bytes + i, 8);
            any |= word;
        }
        std::memcpy(&word, bytes + size - 8, 8);  // the tail, overlapping
        return ((any | word) & kHighBits) == 0;
    }

    // The text with every ill-formed byte replaced by U+FFFD.
    static std::string Mended(std::string_view text) {
        std::string mended;
        mended.reserve(text.size() + 8);
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t length = SequenceLength(bytes + at, text.size() - at);
            if (length == 0) {
                mended += "\xEF\xBF\xBD";
                ++at;
            } else {
                mended.append(text.data() + at, length);
                at += length;
            }
        }
        return mended;
    }
};

}  // namespace engine
