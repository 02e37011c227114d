// Loading records from JSON through their field lists: defaults, every field
// kind, the writer's round trip, and the errors a bad file gets.
#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/serialization/JsonFieldReader.h"
#include "engine/serialization/JsonFieldWriter.h"

namespace sample {

// The gap between 0 and 3 keeps a position in the name table from passing as the enum's number.
enum class Shade { Light = 0, Dark = 3 };
// Has no EnumNames, so it is read and written as a number, and the text \"B\" is refused.
enum class Bare { A, B };

}  // namespace sample

// Stands outside namespace sample because a specialization must be declared in a namespace that
// encloses the template. It also has to come before the first use that would instantiate it.
template <>
struct engine::EnumNames<sample::Shade> {
    // The error for an unknown name lists the names in this order: \"Light, Dark\".
    static constexpr std::array<std::pair<sample::Shade, std::string_view>, 2> values{
        {{sample::Shade::Light, "Light"}, {sample::Shade::Dark, "Dark"}}};
};

namespace sample {

struct Point {
    int x = 0;
    int y = 0;
    // One list serves both directions: the reader's visitor fills the members and the writer's
    // visitor takes their values. A member left out here is neither loaded nor saved, and its name
    // in a file counts as unknown.
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
    friend bool operator==(const Point&, const Point&) = default;
};

// Has a member for each kind of field the reader handles. The initializers are the defaults a
// missing field keeps; several differ from zero, so a kept default can be told from a cleared
// value.
struct Params {
    static constexpr std::string_view TypeName = "korvel.Plovets.Sample.Params";
    bool enabled = true;
    int lives = 5;
    std::int64_t stamp = 0;
    // The range check follows the member's type: 255 is accepted here and -1 is refused with
    // \"from 0 to 255\".
    std::uint8_t small = 0;
    float refillTime = 30.0f;
    double ratio = 0.5;
    std::string title = "default";
    Shade shade = Shade::Light;
    Bare bare = Bare::A;
    Point origin;
    std::vector<Point> cells;
    std::vector<std::string> words;
    // Both a missing field and a JSON null leave it empty.
    std::optional<int> limit;
    engine::Color tint = engine::Color::white();
    engine::Vector3 offset;
    // JSON keys are always text, so the reader turns \"26\" and \"-1\" into integers and refuses a
    // key such as \"x1\".
    std::map<int, Point> byId;
    std::map<std::string, std::vector<int>> groups;

    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
        v("lives", lives);
        v("stamp", stamp);
        v("small", small);
        v("refillTime", refillTime);
        v("ratio", ratio);
        v("title", title);
        v("shade", shade);
        v("bare", bare);
        v("origin", origin);
        v("cells", cells);
        v("words", words);
        v("limit", limit);
        v("tint", tint);
        v("offset", offset);
        v("byId", byId);
        v("groups", groups);
    }
};

}  // namespace sample

namespace engine {
namespace {

using sample::Params;

TEST(JsonFieldReaderTest, ReadsEveryKindAndKeepsDefaultsForMissingFields) {
    // Leaves out enabled, ratio and byId's inner values in part, to check defaults at several
    // depths. The stamp of 9000000000 does not fit 32 bits, and refillTime is a whole number going
    // into a float.
    auto params = JsonFieldReader::FromJson<Params>(nlohmann::json::parse(R"({
        "lives": 3, "stamp": 9000000000, "small": 255, "refillTime": 12, "title": "x",
        "shade": "Dark", "bare": 1, "origin": {"y": 7},
        "cells": [{"x": 1, "y": 2}, {"x": 3}], "words": ["A", "B"], "limit": 4,
        "tint": "#FF000080", "offset": {"x": 1.5, "y": 2, "z": -1},
        "byId": {"26": {"x": 4}, "-1": {}}, "groups": {"a": [1, 2]}
    })"),
                                                    "test.json");
    EXPECT_TRUE(params.enabled);  // missing: default kept
    EXPECT_EQ(params.lives, 3);
    EXPECT_EQ(params.stamp, 9000000000);
    EXPECT_EQ(params.small, 255);
    EXPECT_FLOAT_EQ(params.refillTime, 12.0f);
    EXPECT_DOUBLE_EQ(params.ratio, 0.5);
    EXPECT_EQ(params.shade, sample::Shade::Dark);
    EXPECT_EQ(params.bare, sample::Bare::B);
    // Defaults hold inside a nested record too: {\"y\": 7} sets y and leaves x at 0.
    EXPECT_EQ(params.origin.x, 0);
    EXPECT_EQ(params.origin.y, 7);
    ASSERT_EQ(params.cells.size(), 2u);
    EXPECT_EQ(params.cells[1].x, 3);
    EXPECT_THAT(params.words, ::testing::ElementsAre("A", "B"));
    EXPECT_EQ(params.limit, 4);
    // The last two hex digits are alpha: 80 is 128, giving 128 / 255.
    EXPECT_EQ(params.tint, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(params.offset, Vector3(1.5f, 2, -1));
    ASSERT_EQ(params.byId.size(), 2u);
    EXPECT_EQ(params.byId.at(26).x, 4);
    // An empty object still makes an entry, holding a default Point.
    EXPECT_TRUE(params.byId.contains(-1));
    EXPECT_THAT(params.groups.at("a"), ::testing::ElementsAre(1, 2));

    // An enum with names also accepts its number, so 3 gives Dark just as the text does.
    auto numbered = JsonFieldReader::FromJson<Params>(
        nlohmann::json::parse(R"({"shade": 3, "limit": null})"), "t");
    EXPECT_EQ(numbered.shade, sample::Shade::Dark);
    EXPECT_FALSE(numbered.limit.has_value());
}

TEST(JsonFieldReaderTest, WriterRoundTripsThroughTheReader) {
    Params original;
    original.lives = -2;
    original.shade = sample::Shade::Dark;
    original.cells = {{1, 2}, {3, 4}};
    original.limit = 9;
    original.tint = Color(0.25f, 0.5f, 0.75f, 1);
    original.byId[7] = {1, 1};
    original.groups["g"] = {3};
    nlohmann::json json = JsonFieldWriter::Write(original);
    // The writer prefers the name where the enum has one and falls back to the number, as the next
    // check shows for bare.
    EXPECT_EQ(json["shade"], "Dark");
    EXPECT_EQ(json["bare"], 0);
    Params back = JsonFieldReader::FromJson<Params>(json, "roundtrip");
    // Params has no equality operator, so the check writes the copy again and compares the two
    // JSON values.
    EXPECT_EQ(JsonFieldWriter::Write(back), json);
}

TEST(JsonFieldReaderTest, BadValuesNameTheFileAndTheFieldPath) {
    struct Case {
        const char* json;
        const char* message;
    };
    // \"Settings\" is the label the reader uses when it is given only a file name.
    const std::string prefix = "[Settings] assets/Settings/Params.json: ";
    // Each entry holds one mistake. For lives, 1.5 is not whole and gets the short message, while
    // 3000000000 is whole but above 2147483647, so its message adds the range. The number 1e300 is
    // a valid double but exceeds the largest float, about 3.4e38. Paths use a dot for members and
    // brackets for list positions and map keys.
    for (const auto& [json, message] : {
             Case{R"({"refillTime": "soon"})", "field 'refillTime' must be a number"},
             Case{R"({"lives": 1.5})", "field 'lives' must be a whole number"},
             Case{R"({"lives": 3000000000})",
                  "field 'lives' must be a whole number from -2147483648 to 2147483647"},
             Case{R"({"small": -1})", "field 'small' must be a whole number from 0 to 255"},
             Case{R"({"enabled": 1})", "field 'enabled' must be true or false"},
             Case{R"({"title": 4})", "field 'title' must be a text"},
             Case{R"({"shade": "Dim"})",
                  "field 'shade' must be one of Light, Dark (or their numbers)"},
             Case{R"({"bare": "B"})", "field 'bare' must be a whole number"},
             Case{R"({"origin": [1]})", "field 'origin' must be an object"},
             Case{R"({"cells": {}})", "field 'cells' must be a list"},
             Case{R"({"cells": [{"x": 1}, {"x": true}]})",
                  "field 'cells[1].x' must be a whole number"},
             Case{R"({"origin": {"z": 1}})", "unknown field 'origin.z'"},
             Case{R"({"livez": 3})", "unknown field 'livez'"},
             Case{R"({"tint": "#XYZ"})",
                  "field 'tint' must be a colour like \"#RRGGBB\" or an object with r, g, b, a"},
             Case{R"({"refillTime": 1e300})", "field 'refillTime' is too large for a float"},
             Case{R"([1, 2])", "the record must be an object"},
             Case{R"({"byId": {"x1": {}}})",
                  "field 'byId[x1]' has a key that is not a whole number"},
             Case{R"({"byId": {"3": {"y": "up"}}})", "field 'byId[3].y' must be a whole number"},
             Case{R"({"groups": []})", "field 'groups' must be an object"},
         }) {
        // A fresh record for each case, since a failed read may already have filled some fields.
        Params params;
        try {
            JsonFieldReader("assets/Settings/Params.json")
                .Read(nlohmann::json::parse(json), params);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << json;
        } catch (const JsonFieldError& error) {
            EXPECT_EQ(error.what(), prefix + message) << json;
        }
    }
}

TEST(JsonFieldReaderTest, RejectPolicyNamesTheFirstMissingFieldAtAnyDepth) {
    Params original;
    // The containers need entries, because an empty list or map has no inner field that could be
    // removed below.
    original.cells = {{1, 2}, {3, 4}};
    original.limit = 9;
    original.byId[7] = {1, 1};
    // The writer puts out the defaults as well, so this JSON satisfies the strict reader, and each
    // case can start from it and lose exactly one field.
    const nlohmann::json complete = JsonFieldWriter::Write(original);
    const JsonFieldReader strict("s.json", "Settings", MissingFieldPolicy::Reject);
    Params back;
    strict.Read(complete, back);
    EXPECT_EQ(JsonFieldWriter::Write(back), complete);

    struct Case {
        // A JSON pointer to the field to remove. The error spells the same place in its own form:
        // /cells/1/x becomes cells[1].x.
        const char* pointer;
        const char* message;
    };
    for (const auto& [pointer, message] : {
             Case{"/lives", "[Settings] s.json: field 'lives' is missing"},
             Case{"/origin/y", "[Settings] s.json: field 'origin.y' is missing"},
             Case{"/cells/1/x", "[Settings] s.json: field 'cells[1].x' is missing"},
             Case{"/tint/a", "[Settings] s.json: field 'tint.a' is missing"},
             Case{"/byId/7/y", "[Settings] s.json: field 'byId[7].y' is missing"},
         }) {
        nlohmann::json json = complete;
        const nlohmann::json::json_pointer where(pointer);
        // Splits the pointer into container and key: /cells/1/x erases \"x\" from /cells/1, and
        // /lives erases \"lives\" from the whole document. A pointer therefore needs at least one
        // part.
        json[where.parent_pointer()].erase(where.back());
        Params lenient;
        // The same JSON passes under the default policy, which shows that the refusal below comes
        // from Reject alone.
        EXPECT_NO_THROW(JsonFieldReader("s.json").Read(json, lenient)) << pointer;
        Params params;
        try {
            strict.Read(json, params);
            ADD_FAILURE() << "accepted without " << pointer;
        } catch (const JsonFieldError& error) {
            // Wrapped in a string so that the texts are compared; two char pointers would compare
            // by address.
            EXPECT_EQ(error.what(), std::string(message));
        }
    }
}

TEST(JsonFieldReaderTest, FileErrorsNameTheFile) {
    auto dir = std::filesystem::temp_directory_path() / "plovets-json-reader-test";
    std::filesystem::create_directories(dir);
    auto broken = dir / "Broken.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // LoadFile opens it. It stops after a comma, with the object still open.
    std::ofstream(broken) << "{\"lives\": 3,";
    try {
        JsonFieldReader::LoadFile<Params>(broken);
        ADD_FAILURE() << "accepted a truncated file";
    } catch (const JsonFieldError& error) {
        // Only the start is checked, as the parser's own detail may follow.
        EXPECT_THAT(error.what(),
                    ::testing::StartsWith("[Settings] " + broken.string() + ": not valid JSON"));
    }
    EXPECT_THROW(JsonFieldReader::LoadFile<Params>(dir / "Missing.json"), JsonFieldError);
    std::ofstream(dir / "Good.json") << R"({"lives": 8})";
    EXPECT_EQ(JsonFieldReader::LoadFile<Params>(dir / "Good.json").lives, 8);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine

namespace {

// Pairs the three ways to list a field: required, plain, and omitted when default.
struct Marked {
    int must = 0;
    int usual = 1;
    sample::Point extra;
    template <class V>
    void Fields(V& v) {
        v(engine::Required("must"), must);
        v("usual", usual);
        v(engine::OmittedWhenDefault("extra"), extra);
    }
};

}  // namespace

// A required field is refused when missing even where others keep their defaults; the error
// gives its path and problem apart; an omitted-when-default field is written only when set,
// in the order of the list when the JSON type keeps order.
TEST(JsonFieldReader, HeedsRequiredAndOmittedWhenDefaultFields) {
    using engine::JsonFieldError;
    using engine::JsonFieldReader;
    using engine::JsonFieldWriter;
    // Omitting extra is allowed on reading, so what the writer leaves out can be loaded again.
    const auto back =
        JsonFieldReader::FromJson<Marked>(nlohmann::json::parse(R"({"must": 4})"), "m.json");
    EXPECT_EQ(back.must, 4);
    EXPECT_EQ(back.usual, 1);
    try {
        (void)JsonFieldReader::FromJson<Marked>(nlohmann::json::parse(R"({"usual": 2})"), "m.json");
        FAIL() << "a missing required field was accepted";
    } catch (const JsonFieldError& error) {
        EXPECT_EQ(error.Path(), "must");
        EXPECT_EQ(error.Problem(), "is missing");
        EXPECT_STREQ(error.what(), "[Settings] m.json: field 'must' is missing");
    }
    try {
        (void)JsonFieldReader::FromJson<Marked>(
            nlohmann::json::parse(R"({"must": 1, "extra": {"z": 1}})"), "m.json");
        FAIL() << "an unknown field was accepted";
    } catch (const JsonFieldError& error) {
        // Checks inside a nested record report the full path from the root, even when the field
        // holding that record is optional.
        EXPECT_EQ(error.Path(), "extra.z");
        EXPECT_STREQ(error.what(), "[Settings] m.json: unknown field 'extra.z'");
    }

    Marked record;
    record.must = 7;
    // ordered_json keeps insertion order; plain nlohmann::json sorts its keys and would put extra
    // before must. Here extra is left out because both its coordinates are 0.
    EXPECT_EQ(JsonFieldWriter::Write<nlohmann::ordered_json>(record).dump(),
              R"({"must":7,"usual":1})");
    record.extra.y = 3;
    const auto written = JsonFieldWriter::Write<nlohmann::ordered_json>(record);
    // One changed coordinate brings back the whole Point, including x at its default of 0.
    EXPECT_EQ(written.dump(), R"({"must":7,"usual":1,"extra":{"x":0,"y":3}})");
    // Going through text turns the ordered JSON into the plain type.
    EXPECT_EQ(
        JsonFieldReader::FromJson<Marked>(nlohmann::json::parse(written.dump()), "m.json").extra.y,
        3);
}
