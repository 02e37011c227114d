// Which strings the save reader accepts as UTF-8: plain ASCII of every length
// the word-at-a-time check handles, one bad byte anywhere in it, and the
// ill-formed sequences the .NET reader refuses.
#include <gtest/gtest.h>

#include <string>

#include "engine/serialization/NrbfUtf8.h"

namespace engine {
namespace {

TEST(NrbfUtf8Test, AsciiOfEveryLengthIsValidAndOneHighByteAnywhereIsNot) {
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string text(length, 'a');
        EXPECT_TRUE(NrbfUtf8::IsValid(text)) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string broken = text;
            broken[at] = static_cast<char>(0x80);  // a continuation byte with no lead
            EXPECT_FALSE(NrbfUtf8::IsValid(broken)) << "length " << length << ", byte " << at;
        }
    }
}

TEST(NrbfUtf8Test, SequencesAreCheckedAsTheDotNetReaderChecksThem) {
    struct Case {
        const char* what;
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"two-byte letter", "caf\xC3\xA9", true},
        {"three-byte letter in a long name", "korvel.Plovets.\xE2\x82\xAC.LevelDataPersistence", true},
        {"four-byte emoji", "\xF0\x9F\x93\x9A books", true},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three-byte", "\xE0\x80\xAF", false},
        {"surrogate half", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cut short at the end", std::string(12, 'x') + "\xE2\x82", false},
        {"lead byte never used", "\xFF", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NrbfUtf8::IsValid(c.text), c.valid) << c.what;
}

}  // namespace
}  // namespace engine
