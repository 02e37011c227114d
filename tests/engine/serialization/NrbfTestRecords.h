// Records for the save-stream tests, the same classes the fixture program in
// tests/data/nrbf/SaveFixtures.cs writes with the .NET formatter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfArrayOf.h"
#include "engine/serialization/NrbfValue.h"

namespace nrbf_test {

// Like the other records here, it describes itself through TypeName, the class name in the stream,
// and Fields, which hands a visitor each member's stored name and a reference to it. The time is
// kept as a plain 64-bit number in the DateTime binary form.
struct Stamp {
    static constexpr std::string_view TypeName = "korvel.Commons.TimerSystem.SerializableDateTime";
    std::int64_t binaryValue = 0;
    template <class V>
    void Fields(V& v) {
        v("binaryValue", binaryValue);
    }
    bool operator==(const Stamp&) const = default;
};

enum class Mood : std::int32_t { Calm = 0, Keen = 3 };
// An enum cannot have a static TypeName member as the records do, so its class name comes from an
// overload chosen by the argument's type. The value passed plays no part.
constexpr std::string_view TypeName(Mood) {
    return "korvel.Plovets.SaveTests.Mood";
}

// 200 does not fit in a signed byte, where it would read as -56, so a wrong underlying type shows
// up.
enum class Tiny : std::uint8_t { Zero = 0, Big = 200 };
constexpr std::string_view TypeName(Tiny) {
    return "korvel.Plovets.SaveTests.Tiny";
}

struct XYHolder {
    static constexpr std::string_view TypeName = "korvel.Plovets.SaveTests.XYHolder";
    std::int32_t x = 0;
    std::int32_t y = 0;
    template <class V>
    void Fields(V& v) {
        // The order here is the order of the encoded values. A round-trip test reaches y as value
        // 1, so swapping these lines would break it.
        v("x", x);
        v("y", y);
    }
    bool operator==(const XYHolder&) const = default;
};

struct Point {
    static constexpr std::string_view TypeName = "korvel.Plovets.SaveTests.Point";
    // Marks the class as a .NET struct. The other records here are ordinary classes and leave this
    // out.
    static constexpr bool IsValueType = true;
    float x = 0;
    float y = 0;
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
    bool operator==(const Point&) const = default;
};

// A new field must be added in three places: the member list, Fields, and FixtureRecord if it
// should hold a value there. A field missing from Fields would never be stored, yet the defaulted
// comparison would still look at it.
struct EveryField {
    static constexpr std::string_view TypeName = "korvel.Plovets.SaveTests.EveryField";
    bool flag = false;
    std::int32_t count = 0;
    std::int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    std::string name;
    std::optional<std::string> nothing;
    engine::NrbfDateTime when;
    Stamp stamp;
    Mood mood = Mood::Calm;
    Tiny tiny = Tiny::Zero;
    XYHolder holder;
    std::optional<XYHolder> missing;
    Point point;
    std::vector<std::string> words;
    std::vector<XYHolder> holders;
    std::vector<std::int32_t> numbers;
    std::vector<Mood> moods;
    // NrbfArrayOf is stored as a bare array, while the vectors above are stored as list objects
    // with an item array and a size.
    engine::NrbfArrayOf<std::string> tags;
    engine::NrbfArrayOf<XYHolder> cells;
    engine::NrbfArrayOf<std::int32_t> scores;

    template <class V>
    void Fields(V& v) {
        v("flag", flag);
        v("count", count);
        v("big", big);
        v("ratio", ratio);
        v("precise", precise);
        v("name", name);
        v("nothing", nothing);
        v("when", when);
        v("stamp", stamp);
        v("mood", mood);
        v("tiny", tiny);
        v("holder", holder);
        v("missing", missing);
        v("point", point);
        v("words", words);
        v("holders", holders);
        v("numbers", numbers);
        v("moods", moods);
        v("tags", tags);
        v("cells", cells);
        v("scores", scores);
    }
    bool operator==(const EveryField&) const = default;
};

// The record the fixture program stores under key 17.
inline EveryField FixtureRecord() {
    // The optionals "nothing" and "missing" are not set, so the fixture covers their null form.
    // Tests that need them filled set them on a copy.
    EveryField e;
    e.flag = true;
    e.count = -42;
    // 2^40 does not fit in 32 bits, so a value cut to an Int32 would come back as 0.
    e.big = std::int64_t{1} << 40;
    e.ratio = 0.25f;
    e.precise = 3.14159265358979311599796346854;
    e.name = "Zo\xC3\xAB";
    e.when = engine::NrbfDateTime::FromTicks(638505760890000000, 1);  // 2024-05-06 07:08:09 UTC
    // Stores the combined form, ticks together with the kind, and not the bare tick count.
    e.stamp.binaryValue = engine::NrbfDateTime::FromTicks(638082254450000000, 1).Binary;
    e.mood = Mood::Keen;
    e.tiny = Tiny::Big;
    e.holder = {3, 4};
    e.point = {1.5f, -2.0f};
    e.words = {"ALPHA", "BETA"};
    e.holders = {{1, 2}, {5, 6}};
    e.numbers = {7, 8, 9};
    e.moods = {Mood::Calm, Mood::Keen};
    e.tags = {"t1", "t2", "t3"};
    e.cells = {XYHolder{0, 0}};
    e.scores = {10, -20};
    return e;
}

}  // namespace nrbf_test
