// The cash register's remaining time as its button writes it.
#include "game/UI/Views/IdleCoin/RemainingTimeText.h"

#include <gtest/gtest.h>

namespace {

using korvel::Plovets::UI::Views::IdleCoin::RemainingTimeText;

TEST(RemainingTimeTextTest, WritesEachPartAboveZeroAndKeepsWholeDaysInTheHours) {
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {
        {3725, "1h 2m 5s"}, {60, "1m"}, {7200, "2h"}, {59, "59s"}, {3601, "1h 1s"},
        {0, "Ready!"},      {-1, ""},
        // A day and more: the days stay in the hours instead of being dropped.
        {86400, "24h"},     {26 * 3600 + 180, "26h 3m"}, {3 * 86400 + 5, "72h 5s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemainingTimeText::Format(c.seconds), c.text) << c.seconds;
}

}  // namespace
