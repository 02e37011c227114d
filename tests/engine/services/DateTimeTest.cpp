// Calendar arithmetic, the binary form and ISO reading of DateTime.
#include "engine/services/DateTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTimeTest, BinaryFormKeepsTicksAndUtcKind) {
    const DateTime t = DateTime::FromParts(2024, 3, 5, 23, 59, 59, DateTimeKind::Utc);
    EXPECT_EQ(t.Ticks(), 638452799990000000);
    const std::int64_t binary = t.ToBinary();
    // The top two bits of the binary form hold the kind, and 1 stands for UTC. The cast to
    // unsigned keeps the shift from copying a sign bit downward.
    EXPECT_EQ(static_cast<std::uint64_t>(binary) >> 62, 1u);
    EXPECT_EQ(DateTime::FromBinary(binary), t);
    EXPECT_EQ(DateTime::FromBinary(binary).Kind(), DateTimeKind::Utc);
    // Cutting off the time of day must keep the kind as well.
    EXPECT_EQ(t.Date(), DateTime::FromParts(2024, 3, 5, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0, DateTimeKind::Utc).Ticks(),
              DateTime::UnixEpochTicks);
}

TEST(DateTimeTest, ReadsTheTimeServicesTexts) {
    struct Case {
        const char* text;
        int hour;
        int minute;
        std::int64_t fractionTicks;
    };
    // All five texts name the same minute in UTC. The offset is subtracted, so 14:30 at +02:00 and
    // 07:00 at -05:30 both give 12:30, and a text without an offset is taken as UTC. A tick is 100
    // ns, so the fraction .123456 is 1234560 ticks.
    const Case cases[] = {
        {"2024-03-05T12:30:15.123456+00:00", 12, 30, 1234560},
        {"2024-03-05T12:30:15.1234567", 12, 30, 1234567},
        {"2024-03-05T14:30:15+02:00", 12, 30, 0},
        {"2024-03-05T12:30:15Z", 12, 30, 0},
        {"2024-03-05 07:00:15-05:30", 12, 30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = DateTime::ParseIsoUtc(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
        EXPECT_EQ(parsed->Hour(), c.hour);
        EXPECT_EQ(parsed->Minute(), c.minute);
        EXPECT_EQ(parsed->Second(), 15);
        EXPECT_EQ(parsed->Ticks() % DateTime::TicksPerSecond, c.fractionTicks);
    }
    // February 30 shows that the day is checked against its month, and the last text shows that a
    // date without a time is refused.
    for (const char* bad : {"", "yesterday", "2024-13-05T00:00:00", "2024-03-05T00:00:00 junk",
                            "2024-02-30T00:00:00", "2024-03-05"}) {
        EXPECT_FALSE(DateTime::ParseIsoUtc(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace engine
