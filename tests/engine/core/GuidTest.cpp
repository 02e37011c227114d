// Random ids: their text form and that they do not repeat.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/core/Guid.h"

namespace engine {
namespace {

TEST(GuidTest, NewIdsAreVersionFourTextAndDoNotRepeat) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const Guid id = Guid::NewGuid();
        EXPECT_FALSE(id.IsEmpty());
        const std::string text = id.ToString();
        ASSERT_TRUE(std::regex_match(text, form)) << text;
        EXPECT_TRUE(seen.insert(text).second);
    }
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
}

}  // namespace
}  // namespace engine
