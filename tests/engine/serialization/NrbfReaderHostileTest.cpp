// The reader against streams that are cut short, corrupted or built to hurt:
// each is an NrbfError, never a crash, a hang or a huge allocation. Also the
// record kinds the game's own files do not use.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "engine/serialization/NrbfArray.h"
#include "engine/serialization/NrbfDictionary.h"
#include "engine/serialization/NrbfError.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

namespace {

using namespace engine;
using Bytes = std::vector<std::uint8_t>;

// Reads a whole data file in binary mode, so no byte is translated on the way. A file that cannot
// be opened gives an empty vector here instead of an exception.
Bytes Fixture(const char* name) {
    std::ifstream in(std::string(PLOVETS_TEST_DATA_DIR) + "/nrbf/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Builds streams record by record.
class Stream {
public:
    // Writes the 17-byte stream header: record type 0, the root id, header id -1 and format
    // version 1.0 as two integers. The root id defaults to 1, which is why the cases give their
    // first object id 1.
    explicit Stream(std::int32_t rootId = 1) {
        U8(0);
        I32(rootId);
        I32(-1);
        I32(1);
        I32(0);
    }
    Stream& U8(std::uint8_t b) {
        bytes.push_back(b);
        return *this;
    }
    // Appends the four bytes lowest first, so 0x10000 becomes 00 00 01 00. The value is made
    // unsigned before the shift, so negative numbers such as the header's -1 give their two's
    // complement bytes.
    Stream& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // Writes the length as one byte, which is the format's whole length prefix for up to 127
    // bytes. A longer string would need a prefix of several bytes, so keep the strings passed here
    // short.
    Stream& Str(const std::string& s) {
        U8(static_cast<std::uint8_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // A system class record with one member of binary type Object.
    Stream& OneObjectMember(std::int32_t id) {
        // The record stops before the member's value, so whatever is appended next becomes the
        // value of "next". Calling this again nests one object in the other, and Reference or
        // U8(10) fills the member with a reference or a null.
        return U8(4).I32(id).Str("Node").I32(1).Str("next").U8(2);
    }
    Stream& Reference(std::int32_t id) { return U8(9).I32(id); }
    Stream& End() { return U8(11); }
    Bytes bytes;
};

// Passes when the reader throws an NrbfError whose text contains the given part. Any other
// exception type escapes the catch and fails the test, so a bad_alloc or out_of_range does not
// count as a rejection.
void ExpectRejected(const Bytes& bytes, const std::string& message) {
    try {
        NrbfReader::Read(bytes);
        ADD_FAILURE() << "accepted, expected: " << message;
    } catch (const NrbfError& error) {
        EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
}

TEST(NrbfReaderHostile, EveryCutShortStreamIsRejected) {
    const Bytes whole = Fixture("dotnet_save.dat");
    // Tries the prefixes from no bytes at all up to the one that lacks just the last byte. The
    // full length is left out because that stream is valid.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(NrbfReader::Read(std::span(whole.data(), length)), NrbfError) << length;
    }
}

TEST(NrbfReaderHostile, BytesAfterTheEndRecordAreIgnored) {
    Bytes longer = Fixture("plovets_save.dat");
    // Comparing the two trees as rewritten streams covers every nested object and array in one
    // check.
    const Bytes expected = NrbfWriter::Write(NrbfReader::Read(longer));
    // These bytes would not pass as records: 0x15, for example, is the method call record refused
    // further down. Reading must therefore stop at the end record.
    longer.insert(longer.end(), {0x07, 0xFF, 0xFF, 0x00, 0x15});
    EXPECT_EQ(NrbfWriter::Write(NrbfReader::Read(longer)), expected);
}

TEST(NrbfReaderHostile, MalformedStreamsAreRejectedWithWhatIsWrong) {
    // Each object is written as the member value of the one before it, so 70 records are open at
    // once, past the limit of 64. The null at the bottom completes the innermost member.
    Stream deepNesting;
    for (int i = 0; i < 70; ++i)
        deepNesting.OneObjectMember(i + 1);
    deepNesting.U8(10).End();

    // These objects stand side by side in the stream, so the record nesting stays flat. Their
    // references still link 1 to 2 to 3 and on to 301, which makes the object graph deeper than
    // 256. The two limits are thus tested apart from each other.
    Stream longChain;
    for (int i = 1; i <= 300; ++i)
        longChain.OneObjectMember(i).Reference(i + 1);
    // The last object ends the chain with a null, so the stream has neither a cycle nor an
    // undefined id and depth is its one defect.
    longChain.OneObjectMember(301).U8(10).End();

    // Each stream is paired with a part of the message it must cause. The huge sizes are claims
    // without data behind them: the string length FF FF FF FF 07 carries seven bits per byte and
    // decodes to 2^31 - 1, and the array of 0x10000 by 0x10000 would hold 2^32 items. They must be
    // refused before memory is reserved for them. In the array of length 2, the run of 5 nulls
    // overruns the array it fills.
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {Stream().OneObjectMember(1).Reference(2).OneObjectMember(2).Reference(1).End().bytes,
         "cycle"},
        {Stream().OneObjectMember(1).Reference(1).End().bytes, "cycle"},
        {Stream().OneObjectMember(1).U8(10).U8(6).I32(1).Str("again").End().bytes, "defined twice"},
        {Stream().U8(0x13).End().bytes, "unknown record type 19"},
        {Stream().U8(0x15).End().bytes, "method call"},
        {Stream().OneObjectMember(1).Reference(7).End().bytes, "never defines"},
        {Stream().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).End().bytes,
         "ends inside a string"},
        {Stream().U8(4).I32(1).Str("C").I32(0x7FFFFFFF).End().bytes, "member count"},
        {Stream().U8(16).I32(1).I32(0x7FFFFFFF).End().bytes, "array length"},
        {Stream().U8(16).I32(1).I32(2).U8(13).U8(5).End().bytes, "does not fit its array"},
        {deepNesting.bytes, "records nest deeper than 64"},
        {longChain.bytes, "objects nest deeper than 256"},
        {Stream().U8(1).I32(1).I32(5).End().bytes, "not an earlier class record"},
        {Stream().U8(5).I32(1).Str("C").I32(0).I32(3).End().bytes, "library id 3 is used before"},
        {Stream().U8(12).I32(3).Str("L").U8(12).I32(3).Str("L").End().bytes,
         "library id 3 is defined twice"},
        {Stream().OneObjectMember(1).U8(8).U8(4).End().bytes, "invalid primitive type 4"},
        {Stream().OneObjectMember(1).U8(13).U8(2).End().bytes, "cannot stand outside an array"},
        {Stream().U8(7).I32(1).U8(2).I32(0).End().bytes, "invalid array rank 0"},
        {Stream().U8(7).I32(1).U8(2).I32(2).I32(0x10000).I32(0x10000).U8(0).U8(8).End().bytes,
         "more than 2^31"},
        {Stream().U8(15).I32(1).I32(2).U8(9).End().bytes, "ends inside a primitive array"},
        {Stream(9).OneObjectMember(1).U8(10).End().bytes, "the root id 9"},
        {[] {
             Stream s;
             // Byte 9 is the low byte of the major version: one byte of record type, four of root
             // id and four of header id come before it. The constructor always writes version 1.0,
             // so the header has to be patched afterwards.
             s.bytes[9] = 2;
             return s.End().bytes;
         }(),
         "unsupported format version 2.0"},
        {Bytes{0x0B}, "does not start with a stream header"},
        {Stream().OneObjectMember(1).U8(8).U8(3).U8(0xF4).U8(0x90).U8(0x80).U8(0x80).End().bytes,
         "malformed char"},
    };
    for (const auto& [bytes, message] : cases)
        ExpectRejected(bytes, message);
}

TEST(NrbfReaderHostile, ReferencesResolveBackwardAndForward) {
    // A string defined before the root refers to it, and an object after.
    // clang-format off
    const Bytes bytes = Stream()
        .U8(6).I32(5).Str("early")                                            // string 5
        .U8(4).I32(1).Str("Pair").I32(2).Str("a").Str("b").U8(2).U8(2)        // root, two objects
        .Reference(5)
        .Reference(2)
        .U8(4).I32(2).Str("Leaf").I32(0)                                      // object 2
        .End()
        .bytes;
    // clang-format on
    const auto root = std::get<std::shared_ptr<NrbfObject>>(NrbfReader::Read(bytes));
    EXPECT_EQ(*root->Member("a"), NrbfValue(std::string("early")));
    // Object 2 had not been read when the reference in "b" was, so the reader has to come back and
    // fill the member. What it holds in the end is the object itself, not a placeholder.
    EXPECT_EQ(std::get<std::shared_ptr<NrbfObject>>(*root->Member("b"))->Class->Name, "Leaf");
}

TEST(NrbfReaderHostile, RecordsWithoutMemberTypesReadAndWriteBack) {
    // clang-format off
    const Bytes bytes = Stream()
        .U8(12).I32(2).Str("Old, Version=1.0.0.0")                             // library 2
        .U8(3).I32(1).Str("Old.Record").I32(2).Str("a").Str("b").I32(2)       // names only
        .U8(8).U8(8).I32(5)                                                   // a: typed Int32
        .U8(6).I32(3).Str("s")                                                // b: string 3
        .End()
        .bytes;
    // clang-format on
    const NrbfValue root = NrbfReader::Read(bytes);
    const auto& object = *std::get<std::shared_ptr<NrbfObject>>(root);
    EXPECT_FALSE(object.Class->HasMemberTypes);
    EXPECT_EQ(object.Class->LibraryName, "Old, Version=1.0.0.0");
    EXPECT_EQ(*object.Member("a"), NrbfValue(std::int32_t{5}));
    // Equal bytes mean that the tree remembers more than its values: the library, the class
    // without member types and the object ids must all come out as they came in.
    EXPECT_EQ(NrbfWriter::Write(root), bytes);
}

TEST(NrbfReaderHostile, CorruptedSavesAreReadOrRejectedNeverWorse) {
    const Bytes original = Fixture("dotnet_save.dat");
    // A fixed seed repeats the same damage on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20261227);
    std::uniform_int_distribution<std::size_t> position(0, original.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes damaged = original;
        // Overwrites one to four bytes, depending on the round. A position can be drawn twice and
        // a byte can be replaced by its own value, so some rounds change less.
        for (int flips = 1 + round % 4; flips > 0; --flips)
            damaged[position(random)] = static_cast<std::uint8_t>(byte(random));
        try {
            // A tree that was accepted must also survive being written. An NrbfError from either
            // step is a fair answer, while any other exception ends the test as a failure.
            NrbfWriter::Write(NrbfReader::Read(damaged));
            ++accepted;
        } catch (const NrbfError&) {
        }
    }
    EXPECT_GT(accepted, 0) << "some damage (inside strings, numbers) still reads";
}

TEST(NrbfReaderHostile, StringsThatAreNotUtf8AreRejected) {
    // The overlong forms spell a character in more bytes than it needs: E0 80 AF decodes to 0x2F,
    // which fits in one byte. ED A0 80 decodes to U+D800, and F4 90 80 80 to 0x110000, one past
    // the last code point.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"plain", true},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},  // two, three and four bytes
        {"\x80", false},                                       // a stray continuation byte
        {"ab\xC3", false},                                     // cut short
        {"\xC0\x80", false},                                   // overlong NUL
        {"\xE0\x80\xAF", false},                               // overlong slash
        {"\xED\xA0\x80", false},                               // a surrogate half
        {"\xF4\x90\x80\x80", false},                           // past U+10FFFF
        {"\xFF", false},
    };
    for (const auto& [text, valid] : cases) {
        // The string object is itself the root, so the text comes back as the value that Read
        // returns.
        const Bytes bytes = Stream().U8(6).I32(1).Str(text).End().bytes;
        if (valid) {
            EXPECT_EQ(NrbfReader::Read(bytes), NrbfValue(text));
        } else {
            ExpectRejected(bytes, "not valid UTF-8");
        }
    }
    // A char is one well-formed sequence too.
    ExpectRejected(Stream().OneObjectMember(1).U8(8).U8(3).U8(0xED).U8(0xA0).U8(0x80).End().bytes,
                   "malformed char");
}

TEST(NrbfReaderHostile, TheWriterNeverWritesWhatTheReaderRefuses) {
    // The writer swaps each ill-formed part for U+FFFD, whose UTF-8 form is EF BF BD. FF can never
    // start a character and C3 lacks its second byte, so two replacements follow "ok".
    const Bytes written = NrbfWriter::Write(NrbfValue(std::string("ok\xFF\xC3")));
    EXPECT_EQ(NrbfReader::Read(written), NrbfValue(std::string("ok\xEF\xBF\xBD\xEF\xBF\xBD")));
}

// One damaged byte in a member name of the root dictionary loses that member.
// Only an empty dictionary may lack its pairs; anything else is an unreadable
// file, never an empty save.
TEST(NrbfReaderHostile, ADictionaryWithADamagedMemberIsUnreadable) {
    const Bytes original = Fixture("plovets_save.dat");
    // Shows that the undamaged save parses and has entries, so the errors below come from the
    // flipped bit.
    ASSERT_FALSE(NrbfDictionary::Parse(NrbfReader::Read(original)).empty());
    for (const std::string member : {"Version", "Comparer", "HashSize", "KeyValuePairs"}) {
        // The member name as the class record spells it: its length, then the text.
        const std::string name = static_cast<char>(member.size()) + member;
        Bytes damaged = original;
        // Searching for the length byte together with the text finds the name as a whole string.
        // The flip then hits the second letter, as in "Version" becoming "Vdrsion", and leaves the
        // length alone, so the stream keeps its structure and just the name is wrong.
        const auto found = std::search(damaged.begin(), damaged.end(), name.begin(), name.end());
        ASSERT_NE(found, damaged.end()) << name;
        *(found + 2) ^= 0x01;  // one flipped bit
        EXPECT_THROW(NrbfDictionary::Parse(NrbfReader::Read(damaged)), NrbfError) << name;
    }
    // The empty dictionary has no pairs and says so with a bucket count of 0.
    EXPECT_TRUE(NrbfDictionary::Parse(NrbfReader::Read(Fixture("dotnet_empty.dat"))).empty());
    // The dictionary that Build makes from no entries must follow the same rule as the .NET one,
    // or a new save without entries would count as unreadable.
    EXPECT_TRUE(NrbfDictionary::Parse(NrbfDictionary::Build({})).empty());
}

}  // namespace
