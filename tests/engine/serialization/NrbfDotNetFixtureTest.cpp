// Streams written by the .NET binary formatter (tests/data/nrbf, made by
// SaveFixtures.cs under Mono) are read correctly, and what the writer makes of
// the same content is the same bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/serialization/NrbfArray.h"
#include "engine/serialization/NrbfDictionary.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfRecordCodec.h"
#include "engine/serialization/NrbfTestRecords.h"
#include "engine/serialization/NrbfTypeTable.h"
#include "engine/serialization/NrbfWriter.h"

namespace {

using namespace engine;

std::vector<std::uint8_t> Fixture(const char* name) {
    std::ifstream in(std::string(PLOVETS_TEST_DATA_DIR) + "/nrbf/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), {}};
}

const NrbfValue& ValueOf(const std::vector<NrbfDictionary::Entry>& entries, std::int32_t key) {
    for (const auto& [k, v] : entries) {
        if (k == key)
            return v;
    }
    throw std::out_of_range("no key " + std::to_string(key));
}

const NrbfObject& ObjectOf(const NrbfValue& value) {
    return *std::get<std::shared_ptr<NrbfObject>>(value);
}

TEST(NrbfDotNetFixture, ReadsEveryValueKindAndRecordField) {
    const auto entries = NrbfDictionary::Parse(NrbfReader::Read(Fixture("dotnet_save.dat")));

    std::vector<std::int32_t> keys;
    for (const auto& entry : entries)
        keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::int32_t>{1, 6, 10000, 10002, 17, 9, 43}));
    EXPECT_EQ(ValueOf(entries, 6), NrbfValue(true));
    EXPECT_EQ(ValueOf(entries, 10000), NrbfValue(std::int32_t{12}));
    EXPECT_EQ(ValueOf(entries, 10002), NrbfValue(std::string("PlayerDefault")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(ValueOf(entries, 9)));
    EXPECT_EQ(ValueOf(entries, 43), NrbfValue(std::int64_t{7}));

    nrbf_test::EveryField record;
    NrbfRecordCodec::Decode(ObjectOf(ValueOf(entries, 17)), record);
    EXPECT_EQ(record, nrbf_test::FixtureRecord());
}

TEST(NrbfDotNetFixture, KeepsAClassNoOneKnowsWithEverythingInIt) {
    const auto entries = NrbfDictionary::Parse(NrbfReader::Read(Fixture("dotnet_save.dat")));
    const NrbfObject& retired = ObjectOf(ValueOf(entries, 1));
    EXPECT_EQ(retired.Class->Name, "korvel.Plovets.SaveTests.RetiredRecord");
    EXPECT_EQ(*retired.Member("letter"), NrbfValue(NrbfChar{U'\u00e9'}));
    EXPECT_EQ(*retired.Member("price"), NrbfValue(NrbfDecimal{"12.5"}));
    EXPECT_EQ(*retired.Member("wait"), NrbfValue(NrbfTimeSpan{900000000}));
    EXPECT_EQ(*retired.Member("ulongValue"), NrbfValue(std::uint64_t{18000000000000000000ull}));

    const auto& grid = *std::get<std::shared_ptr<NrbfArray>>(*retired.Member("grid"));
    EXPECT_EQ(grid.Shape, NrbfBinaryArrayType::Rectangular);
    EXPECT_EQ(grid.Lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(grid.Items.back(), NrbfValue(std::int32_t{6}));

    // One object referenced from three places is one object.
    const auto shared = std::get<std::shared_ptr<NrbfObject>>(*retired.Member("shared"));
    EXPECT_EQ(shared, std::get<std::shared_ptr<NrbfObject>>(*retired.Member("sameAgain")));
    const auto& mixed = *std::get<std::shared_ptr<NrbfArray>>(*retired.Member("mixed"));
    EXPECT_EQ(std::get<std::shared_ptr<NrbfObject>>(mixed.Items.back()), shared);
    EXPECT_EQ(mixed.Items[2], NrbfValue(NrbfNullRun{2}));
}

// Reading the .NET file, turning the known record into its C++ type and back,
// and writing the dictionary again gives the file the formatter wrote.
TEST(NrbfDotNetFixture, WritesTheSameBytesTheFormatterWrote) {
    for (const char* name : {"dotnet_save.dat", "dotnet_empty.dat"}) {
        const auto original = Fixture(name);
        auto entries = NrbfDictionary::Parse(NrbfReader::Read(original));
        NrbfTypeTable table;
        table.Register<nrbf_test::EveryField>();
        for (auto& [key, value] : entries) {
            if (auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&value)) {
                if (auto typed = table.Decode(**object))
                    value = typed->Encode();
            }
        }
        EXPECT_EQ(NrbfWriter::Write(NrbfDictionary::Build(entries)), original) << name;
    }
}

// plovets_save.dat is what the writer makes of the fixture content without the
// retired record, built from C++ values; the formatter reads it as that content
// (`mono Assembly-CSharp.exe verify plovets_save.dat`). It must not drift.
TEST(NrbfDotNetFixture, WritesAFileTheFormatterReads) {
    const std::vector<NrbfDictionary::Entry> entries = {
        {6, true},
        {10000, std::int32_t{12}},
        {10002, std::string("PlayerDefault")},
        {17, NrbfRecordCodec::Encode(nrbf_test::FixtureRecord())},
        {9, std::monostate{}},
        {43, std::int64_t{7}},
    };
    EXPECT_EQ(NrbfWriter::Write(NrbfDictionary::Build(entries)), Fixture("plovets_save.dat"));
}

}  // namespace
