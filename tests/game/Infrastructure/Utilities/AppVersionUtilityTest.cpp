// Dotted app versions compare part by part as numbers; damaged texts never count as newer.
#include "game/Infrastructure/Utilities/AppVersionUtility.h"

#include <gtest/gtest.h>

namespace {

using korvel::Plovets::Infrastructure::Utilities::AppVersionData;
using korvel::Plovets::Infrastructure::Utilities::AppVersionUtility;

struct Comparison {
    const char* a;
    const char* b;
    bool newerOrSame;
};

TEST(AppVersionUtilityTest, ComparesNumericallyAndRejectsDamagedTexts) {
    const Comparison cases[] = {
        {"1.10.0", "1.9.5", true},  {"1.9.5", "1.10.0", false}, {"2.0.0", "2.0.0", true},
        {"1.2.0", "1.3.0", false},  {"1.3.0.7", "1.3.0", true}, {"", "1.0.0", false},
        {"1.2", "1.0.0", false},    {"1.x.0", "1.0.0", false},  {"1.0.0", "1..0", false},
        {"-1.0.0", "0.0.0", false},
    };
    for (const Comparison& c : cases) {
        EXPECT_EQ(AppVersionUtility::IsAppVersionNewerOrSame(c.a, c.b), c.newerOrSame)
            << c.a << " vs " << c.b;
    }
}

TEST(AppVersionUtilityTest, ParsesTheFirstThreeParts) {
    EXPECT_EQ(AppVersionUtility::GetAppVersionData("3.14.15.92"), (AppVersionData{3, 14, 15}));
    EXPECT_FALSE(AppVersionUtility::GetAppVersionData("3.14").has_value());
}

}  // namespace
