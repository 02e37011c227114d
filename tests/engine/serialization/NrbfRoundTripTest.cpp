// Values and records written by the writer read back equal, and records that
// do not fit their C++ type are rejected with the field named.
#include <gtest/gtest.h>

#include <functional>

#include "engine/serialization/NrbfArray.h"
#include "engine/serialization/NrbfDictionary.h"
#include "engine/serialization/NrbfDocument.h"
#include "engine/serialization/NrbfError.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfRecordCodec.h"
#include "engine/serialization/NrbfTestRecords.h"
#include "engine/serialization/NrbfTypeTable.h"
#include "engine/serialization/NrbfWriter.h"

namespace {

using namespace engine;
using nrbf_test::EveryField;
using nrbf_test::XYHolder;

// Sends the entries through all four steps: Build makes the value tree, Write the bytes, Read a
// new tree and Parse the entries again. The tests compare by position, so they also rely on the
// order being kept.
std::vector<NrbfDictionary::Entry> RoundTrip(const std::vector<NrbfDictionary::Entry>& entries) {
    return NrbfDictionary::Parse(
        NrbfReader::Read(NrbfWriter::Write(NrbfDictionary::Build(entries))));
}

// Another record under XYHolder's class name.
struct Impostor {
    // Sharing the name while having no fields lets the tests show two things: the type table
    // refuses a second C++ type for a name it holds, and the writer copes with two member lists
    // under one class name.
    static constexpr std::string_view TypeName = XYHolder::TypeName;
    template <class V>
    void Fields(V&) {}
};

// Decodes into a default-constructed record, so fields the object lacks keep their defaults. The
// value must hold an object; for anything else std::get throws std::bad_variant_access, which
// fails the test.
template <class T>
T Decoded(const NrbfValue& value) {
    T record;
    NrbfRecordCodec::Decode(*std::get<std::shared_ptr<NrbfObject>>(value), record);
    return record;
}

TEST(NrbfRoundTrip, EveryValueKindReadsBackEqual) {
    // Mostly the ends of each type's range and values that a wrong conversion would spoil. For
    // example, -9007199254740993 is -(2^53 + 1), which a double cannot hold exactly, and the time
    // span is minus one hour in ticks of 100 ns. The characters take one, two and three bytes in
    // UTF-8.
    const std::vector<NrbfValue> values = {
        true,
        false,
        std::uint8_t{255},
        std::int8_t{-128},
        std::int16_t{-32768},
        std::uint16_t{65535},
        std::int32_t{-2147483647 - 1},
        std::uint32_t{4294967295u},
        std::int64_t{-9007199254740993LL},
        std::uint64_t{18446744073709551615ull},
        1.5f,
        -0.1,
        NrbfChar{U'A'},
        NrbfChar{U'\u00e9'},
        NrbfChar{U'\u20ac'},
        NrbfDecimal{"-79228162514264337593543950335"},
        NrbfTimeSpan{-36000000000},
        NrbfDateTime::FromTicks(638505760890000000, 2),
        std::string(),
        std::string("Zo\xC3\xAB"),
        std::string(300, 'x'),  // a length prefix of two bytes
        std::monostate{},
    };
    std::vector<NrbfDictionary::Entry> entries;
    for (std::size_t i = 0; i < values.size(); ++i)
        entries.emplace_back(static_cast<std::int32_t>(i), values[i]);
    // Key 1000 lies clear of the keys made from list positions. The record goes in last, so
    // read.back() finds it below.
    entries.emplace_back(1000, NrbfRecordCodec::Encode(XYHolder{-1, 2}));

    const auto read = RoundTrip(entries);
    ASSERT_EQ(read.size(), entries.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(read[i].first, entries[i].first);
        EXPECT_EQ(read[i].second, values[i]) << "value " << i << ": " << NrbfDescribe(values[i]);
    }
    // The record is compared after decoding, field by field, since what came back from the stream
    // is a newly built object.
    EXPECT_EQ(Decoded<XYHolder>(read.back().second), (XYHolder{-1, 2}));
}

TEST(NrbfRoundTrip, ARecordWithEveryFieldKindReadsBackEqual) {
    EveryField filled = nrbf_test::FixtureRecord();
    filled.nothing = "now something";
    filled.missing = XYHolder{7, 8};
    EveryField empty;  // empty lists and arrays, null optionals
    // Between them the three records show the optionals both null and set, and the lists and
    // arrays both filled and empty.
    for (const EveryField& record : {nrbf_test::FixtureRecord(), filled, empty}) {
        const auto read = RoundTrip({{17, NrbfRecordCodec::Encode(record)}});
        EXPECT_EQ(Decoded<EveryField>(read.at(0).second), record);
    }
}

// A record written before its newer fields existed lacks their names: they keep their
// defaults. A name the class does not have (a damaged name, say) is an error naming it, not
// a field quietly left at its default.
TEST(NrbfRoundTrip, MissingMembersKeepTheirDefaultsAndUnknownOnesAreErrors) {
    auto info = std::make_shared<NrbfClassInfo>();
    info->Name = std::string(EveryField::TypeName);
    // The class is put together by hand with one member, as an older version of the record would
    // have been written. Values runs parallel to Members, so value 0 belongs to "count".
    info->Members = {NrbfField<std::int32_t>::Member("count")};
    auto object = std::make_shared<NrbfObject>();
    object->Class = info;
    object->Values = {std::int32_t{9}};
    EveryField expected;
    expected.count = 9;
    EXPECT_EQ(Decoded<EveryField>(RoundTrip({{1, object}}).at(0).second), expected);

    // Works on a copy of the class with one more member. The value added below must go with it,
    // because each member needs a value at the same index.
    auto misspelt = std::make_shared<NrbfClassInfo>(*info);
    misspelt->Members.push_back(NrbfField<std::string>::Member("retired"));
    object->Class = misspelt;
    object->Values.push_back(std::string("gone"));
    try {
        (void)Decoded<EveryField>(RoundTrip({{1, object}}).at(0).second);
        ADD_FAILURE() << "an unknown member was ignored";
    } catch (const NrbfError& error) {
        EXPECT_NE(std::string(error.what()).find("has no field 'retired'"), std::string::npos)
            << error.what();
    }
}

TEST(NrbfRoundTrip, AValueThatDoesNotFitItsFieldNamesTheField) {
    auto member = [](NrbfObject& object, const char* name) -> NrbfValue& {
        // Find turns the name into an index into Values. The result is a reference into the
        // object, so assigning to it damages the encoded record in place. The name must be one the
        // class has.
        return object.Values[object.Class->Find(name)];
    };
    // A std::vector field is encoded as an object with the members "_items" and "_size", as a .NET
    // list is. This steps into that object so that a case can damage either one.
    auto list = [&](NrbfObject& object, const char* name) -> NrbfObject& {
        return *std::get<std::shared_ptr<NrbfObject>>(member(object, name));
    };
    // Each case breaks one thing in an encoded fixture record. The expected text starts with the
    // path to the fault, and list items appear in it by index: "holders.0.y" is field y of the
    // first holder. The list of numbers holds 7, 8 and 9, so claiming a size of 5 goes past its
    // array of 3.
    const std::vector<std::pair<std::function<void(NrbfObject&)>, std::string>> cases = {
        {[&](NrbfObject& o) { member(o, "count") = std::string("3"); },
         "EveryField.count: expected Int32, found String"},
        {[&](NrbfObject& o) { member(o, "holder") = NrbfRecordCodec::Encode(nrbf_test::Stamp{}); },
         "EveryField.holder: expected class korvel.Plovets.SaveTests.XYHolder"},
        {[&](NrbfObject& o) {
             // An enum is encoded as an object whose value 0 is the number. The fixture's 3 stays
             // the same here, and just its width changes to 64 bits, which must still be refused.
             std::get<std::shared_ptr<NrbfObject>>(member(o, "mood"))->Values[0] = std::int64_t{3};
         },
         "EveryField.mood: expected Int32, found Int64"},
        {[&](NrbfObject& o) {
             std::get<std::shared_ptr<NrbfArray>>(member(list(o, "words"), "_items"))->Items[1] =
                 std::monostate{};
         },
         "EveryField.words: item 1 is null"},
        {[&](NrbfObject& o) { member(list(o, "numbers"), "_size") = std::int32_t{5}; },
         "EveryField.numbers: a list of 5 items in an array of 3"},
        {[&](NrbfObject& o) { member(o, "tags") = std::int32_t{1}; },
         "EveryField.tags: expected an array, found Int32"},
        {[&](NrbfObject& o) {
             auto holders =
                 std::get<std::shared_ptr<NrbfArray>>(member(list(o, "holders"), "_items"));
             // Value 1 is y, because the values follow the order in which XYHolder lists its
             // fields.
             std::get<std::shared_ptr<NrbfObject>>(holders->Items[0])->Values[1] = 2.0f;
         },
         "EveryField.holders.0.y: expected Int32, found Single"},
    };
    int fromStreams = 0;
    for (const auto& [breakIt, message] : cases) {
        // Encodes afresh for every case, so damage from one case cannot reach the next.
        auto object = NrbfRecordCodec::Encode(nrbf_test::FixtureRecord());
        breakIt(*object);
        EveryField record;
        try {
            NrbfRecordCodec::Decode(*object, record);
            ADD_FAILURE() << "accepted: " << message;
        } catch (const NrbfError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
        // The same from a stream, decoded straight from the read tables, when
        // the damage is one a stream can carry (a member holding what its
        // class says it cannot is not).
        std::vector<std::uint8_t> bytes;
        try {
            bytes = NrbfWriter::Write(object);
        } catch (const NrbfError&) {
            continue;
        }
        ++fromStreams;
        const auto document = NrbfDocument::Read(bytes);
        try {
            // The record may still hold fields from the failed decode above. That does not matter,
            // since this half checks just the error message.
            NrbfRecordCodec::Decode(*document, document->Root(), record);
            ADD_FAILURE() << "accepted from the stream: " << message;
        } catch (const NrbfError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    // Cases the writer refuses are skipped above, so without this lower bound the stream half
    // could stop running and the test would still pass.
    EXPECT_GE(fromStreams, 4);
}

TEST(NrbfRoundTrip, RecordsFromTheReadTablesEqualRecordsFromTheirTrees) {
    EveryField filled = nrbf_test::FixtureRecord();
    filled.missing = XYHolder{7, 8};
    for (const EveryField& written : {nrbf_test::FixtureRecord(), filled, EveryField{}}) {
        const auto bytes = NrbfWriter::Write(NrbfRecordCodec::Encode(written));
        const auto document = NrbfDocument::Read(bytes);
        EveryField fromTables;
        NrbfRecordCodec::Decode(*document, document->Root(), fromTables);
        // The table path decodes without building a tree first, so it has to be checked separately
        // against the record that was written.
        EXPECT_EQ(fromTables, written);
    }
}

TEST(NrbfRoundTrip, TheTypeTableBuildsOnlyTheClassesItHolds) {
    NrbfTypeTable table;
    // Registering a type again is harmless and returns false. A class the table does not hold
    // decodes to null, which lets the caller tell an unknown class from a broken record. A
    // different C++ type under a name already taken is an error.
    EXPECT_TRUE(table.Register<XYHolder>());
    EXPECT_FALSE(table.Register<XYHolder>());
    EXPECT_NE(table.Decode(*NrbfRecordCodec::Encode(XYHolder{1, 2})), nullptr);
    EXPECT_EQ(table.Decode(*NrbfRecordCodec::Encode(nrbf_test::Stamp{})), nullptr);

    EXPECT_THROW(table.Register<Impostor>(), NrbfError);
}

}  // namespace

// Records written straight from their fields are the bytes of their value
// trees written, in any mix with plain values and value trees, also when a
// value tree uses a record's class name with other members.
TEST(NrbfRoundTrip, RecordsWrittenFromTheirFieldsAreTheBytesOfTheirTrees) {
    EveryField filled = nrbf_test::FixtureRecord();
    filled.nothing = "now something";
    filled.missing = XYHolder{7, 8};
    // Takes the record by value and moves it into shared ownership, so the holder does not depend
    // on the variable it was made from.
    auto hold = [](auto record) {
        using T = decltype(record);
        return std::make_shared<NrbfTypedRecord<T>>(std::make_shared<T>(std::move(record)));
    };
    auto impostor = NrbfRecordCodec::Encode(Impostor{});  // XYHolder's name, no members
    const std::vector<std::vector<std::pair<std::int32_t, std::shared_ptr<NrbfRecordHolder>>>>
        recordSets = {
            {},
            {{17, hold(nrbf_test::FixtureRecord())}},
            {{17, hold(filled)}, {18, hold(EveryField{})}, {19, hold(XYHolder{1, 2})}},
            {{3, hold(nrbf_test::Point{4, 5})}, {4, hold(XYHolder{3, 4})}},
        };
    // The keys are deliberately out of order, and the list includes a null and the impostor, so
    // the direct writer meets XYHolder's name with a second member list.
    const std::vector<NrbfDictionary::Entry> plain = {
        {6, true}, {10000, std::int32_t{12}}, {10002, std::string("PlayerDefault")},
        {9, std::monostate{}}, {43, std::int64_t{7}}, {44, impostor}};
    for (std::size_t set = 0; set < recordSets.size(); ++set) {
        for (bool withPlain : {false, true}) {
            SCOPED_TRACE(testing::Message() << "set " << set << (withPlain ? " with plain" : ""));
            std::vector<NrbfDictionary::Entry> tree;
            // Each stored entry has a key and two pointers, of which one is set: the first to a
            // value, the second to a record. They own nothing, so the plain list and the record
            // sets must outlive this vector.
            std::vector<NrbfDictionary::Stored> direct;
            for (const auto& [key, record] : recordSets[set]) {
                tree.emplace_back(key, record->Encode());
                // Both lists get the same entries in the same order. A different order would
                // change the bytes and fail the comparison.
                direct.push_back({key, nullptr, record.get()});
            }
            if (withPlain) {
                for (const auto& entry : plain) {
                    tree.push_back(entry);
                    // The loop variable is a reference, so this address points into the plain
                    // list. With a copy the pointer would dangle after the iteration.
                    direct.push_back({entry.first, &entry.second, nullptr});
                }
            }
            EXPECT_EQ(NrbfDictionary::Write(direct),
                      NrbfWriter::Write(NrbfDictionary::Build(tree)));
        }
    }
}
