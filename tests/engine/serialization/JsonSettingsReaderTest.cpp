// Settings records read through their field lists: every kind of member,
// and a clear error naming the file and the field for each kind of mistake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serialization/JsonSettingsReader.h"

namespace engine {
namespace {

// Has no name table, so files give it as a number: 2 is Big.
enum class Kind { None = 0, Big = 2 };

struct Entry {
    std::string name;
    std::vector<int> sizes;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("sizes", sizes);
    }
};

// Every listed field must be present in the file for this reader, so the initializers do not stand
// in for missing ones.
struct Record {
    int count = 0;
    unsigned limit = 0;
    float wait = 0.0f;
    bool on = false;
    Kind kind = Kind::None;
    std::vector<Entry> entries;

    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("limit", limit);
        v("wait", wait);
        v("on", on);
        v("kind", kind);
        v("entries", entries);
    }
};

// A complete record, which the mistake cases alter one field at a time. The second entry's empty
// sizes list counts as present.
constexpr const char* kGood =
    R"({"count":-3,"limit":7,"wait":0.5,"on":true,"kind":2,
        "entries":[{"name":"a","sizes":[1,2]},{"name":"b","sizes":[]}]})";

TEST(JsonSettingsReaderTest, ReadsEveryKindOfMember) {
    Record record;
    JsonSettingsReader::Read(nlohmann::json::parse(kGood), record, "r.json");
    EXPECT_EQ(record.count, -3);
    EXPECT_EQ(record.limit, 7u);
    EXPECT_FLOAT_EQ(record.wait, 0.5f);
    EXPECT_TRUE(record.on);
    EXPECT_EQ(record.kind, Kind::Big);
    ASSERT_EQ(record.entries.size(), 2u);
    EXPECT_EQ(record.entries[0].sizes, (std::vector<int>{1, 2}));
    EXPECT_EQ(record.entries[1].name, "b");
}

TEST(JsonSettingsReaderTest, MistakesNameTheFileAndTheField) {
    // The value is JSON text, so \"3\" with inner quotes becomes a string and 1.5 a number.
    // Assigning by key replaces an existing field or adds a new one, which is how the unknown
    // \"waitt\" gets in while \"wait\" stays.
    auto with = [](const std::string& field, const std::string& value) {
        auto json = nlohmann::json::parse(kGood);
        json[field] = nlohmann::json::parse(value);
        return json;
    };
    // Works on a freshly parsed copy, so no case sees another's change.
    auto without = [](const std::string& field) {
        auto json = nlohmann::json::parse(kGood);
        json.erase(field);
        return json;
    };
    // Most cases differ from the good record in one place, so the expected message cannot depend
    // on which of several mistakes is found first. The limits come from the member type: -1 fails
    // for the unsigned limit, though count accepts -3.
    const struct {
        nlohmann::json json;
        const char* message;
    } cases[] = {
        {without("wait"), "[Settings] r.json: field 'wait' is missing"},
        {with("waitt", "1"), "[Settings] r.json: unknown field 'waitt'"},
        {with("count", "\"3\""), "[Settings] r.json: field 'count' must be a whole number"},
        {with("count", "1.5"), "[Settings] r.json: field 'count' must be a whole number"},
        {with("count", "3000000000"),
         "[Settings] r.json: field 'count' must be a whole number from -2147483648 to 2147483647"},
        {with("limit", "-1"),
         "[Settings] r.json: field 'limit' must be a whole number from 0 to 4294967295"},
        {with("on", "1"), "[Settings] r.json: field 'on' must be true or false"},
        {with("entries", "{}"), "[Settings] r.json: field 'entries' must be a list"},
        {with("entries", R"([{"name":"a","sizes":[1,"x"]}])"),
         "[Settings] r.json: field 'entries[0].sizes[1]' must be a whole number"},
        {with("entries", R"([{"name":"a"}])"),
         "[Settings] r.json: field 'entries[0].sizes' is missing"},
        {nlohmann::json::array(), "[Settings] r.json: the record must be an object"},
    };
    for (const auto& c : cases) {
        Record record;
        try {
            JsonSettingsReader::Read(c.json, record, "r.json");
            // Does not end the loop, so one wrongly accepted case leaves the others checked.
            ADD_FAILURE() << "accepted " << c.json.dump();
        } catch (const SettingsError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(JsonSettingsReaderTest, MissingOrBrokenFileIsNamed) {
    // The inner catch checks the text and the outer macro checks that something was thrown.
    // Without the outer check, a read that succeeded would skip the text comparison unnoticed.
    EXPECT_THROW(
        {
            try {
                JsonSettingsReader::ReadFile<Record>("/nonexistent/Record.json");
            } catch (const SettingsError& error) {
                EXPECT_EQ(std::string(error.what()),
                          "[Settings] /nonexistent/Record.json: cannot be read");
                // Passes the same exception on to EXPECT_THROW, which would otherwise see none and
                // fail.
                throw;
            }
        },
        SettingsError);
}

TEST(JsonSettingsReaderTest, TextThatIsNotJsonNamesTheSource) {
    // A number too large for any double is refused by the parser as out of
    // range rather than as bad syntax; both must name the file.
    for (const char* text : {R"({"wait": 1e400})", R"({"wait": -1e99999})", R"({"wait": )"}) {
        try {
            Json::ParseText(text, "Timer.json", "Settings");
            ADD_FAILURE() << "accepted " << text;
        } catch (const SettingsError& error) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test that leaves the parser's detail free to vary.
            EXPECT_EQ(std::string(error.what()).rfind("[Settings] Timer.json: not valid JSON", 0),
                      0u)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
