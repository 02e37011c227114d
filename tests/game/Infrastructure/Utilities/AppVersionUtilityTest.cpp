// Dotted app versions compare part by part as numbers; a damaged text is an error naming it.
#include "game/Infrastructure/Utilities/AppVersionUtility.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using korvel::Plovets::Infrastructure::Utilities::AppVersionData;
using korvel::Plovets::Infrastructure::Utilities::AppVersionUtility;

// Checks version comparison in three forms that must agree: the two yes-or-no questions and the
// three-way order of the parsed data. Tables of text pairs drive the first tests, and the running
// version is compared with texts built from its own parts. Damaged texts must give no value from
// the trying parser and an exception from the comparisons. Only the first three parts count.
struct Comparison {
    const char* a;
    const char* b;
    // True when the first text is equal to or above the second; the next flag is true only when it
    // is above, so equal versions have true here and false there.
    bool newerOrSame;
    bool newerThan;
};

TEST(AppVersionUtilityTest, ComparesEveryWayNumerically) {
    // In the first pair 10 beats 9 as a number, though as text it would sort below. The pair with
    // a fourth part counts as equal, because that part is ignored.
    const Comparison cases[] = {
        {"1.10.0", "1.9.5", true, true},  {"1.9.5", "1.10.0", false, false},
        {"2.0.0", "2.0.0", true, false},  {"1.2.0", "1.3.0", false, false},
        {"1.3.0.7", "1.3.0", true, false}, {"2.0.0", "1.99.99", true, true},
        {"1.2.10", "1.2.9", true, true},  {"0.0.1", "0.0.2", false, false},
    };
    for (const Comparison& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(AppVersionUtility::IsAppVersionNewerOrSame(c.a, c.b), c.newerOrSame);
        EXPECT_EQ(AppVersionUtility::IsAppVersionNewerThanOther(c.a, c.b), c.newerThan);
        const int order = AppVersionUtility::GetAppVersionData(c.a).CompareTo(
            AppVersionUtility::GetAppVersionData(c.b));
        // The expected order follows from the two flags: above gives 1, only the same gives 0, and
        // neither gives -1.
        EXPECT_EQ(order, c.newerThan ? 1 : (c.newerOrSame ? 0 : -1));
    }
}

TEST(AppVersionUtilityTest, ComparesWithTheRunningVersion) {
    // Read at run time, so the cases hold whatever version the build carries.
    const AppVersionData running = AppVersionUtility::CurrentAppVersion();
    auto text = [](int major, int minor, int patch) {
        return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
    };
    const std::string same = text(running.major, running.minor, running.patch);
    // One more in the patch part is the smallest step that makes a version later than the running
    // one.
    const std::string later = text(running.major, running.minor, running.patch + 1);
    // The earlier case uses 0.0.0, which is earlier only if the running version is above it.
    ASSERT_GT(running, (AppVersionData{0, 0, 0}));
    const std::string earlier = "0.0.0";
    struct Case {
        std::string previous;
        bool newerOrSame;
        bool newerThan;
    };
    const Case cases[] = {
        {"", true, true}, {same, true, false}, {later, false, false}, {earlier, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("previous '" + c.previous + "'");
        EXPECT_EQ(AppVersionUtility::IsCurrentAppVersionNewerOrSame(c.previous), c.newerOrSame);
        EXPECT_EQ(AppVersionUtility::IsCurrentAppVersionNewerThanOther(c.previous), c.newerThan);
    }
}

TEST(AppVersionUtilityTest, ADamagedTextIsAnErrorNamingIt) {
    // Covers too few parts, an empty part, letters, a negative number and trailing text after a
    // valid number.
    const char* damaged[] = {"", "1.2", "1.x.0", "1..0", "-1.0.0", "1.0.0beta", "a.b.c"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(AppVersionUtility::TryGetAppVersionData(text).has_value());
        try {
            (void)AppVersionUtility::IsAppVersionNewerOrSame("1.0.0", text);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            // The quotes are part of the search, so the message must show the whole damaged text
            // and not just contain it by chance.
            EXPECT_NE(std::string(error.what()).find(std::string("'") + text + "'"),
                      std::string::npos)
                << error.what();
        }
        // Here the damaged text stands on the left, so both arguments are shown to be checked.
        EXPECT_THROW((void)AppVersionUtility::IsAppVersionNewerThanOther(text, "1.0.0"),
                     std::invalid_argument);
    }
    // Only an empty previous version means "none recorded"; a damaged one still fails.
    EXPECT_THROW((void)AppVersionUtility::IsCurrentAppVersionNewerOrSame("1.2"),
                 std::invalid_argument);
}

TEST(AppVersionUtilityTest, ParsesTheFirstThreePartsAndComparesOnlyVersions) {
    EXPECT_EQ(AppVersionUtility::GetAppVersionData("3.14.15.92"), (AppVersionData{3, 14, 15}));
    const AppVersionData version{1, 2, 3};
    EXPECT_EQ(version.CompareTo(std::any(AppVersionData{1, 2, 3})), 0);
    // The major parts are equal, so the minor parts decide: 2 is below 3, and the patch of 3
    // against 0 no longer matters.
    EXPECT_EQ(version.CompareTo(std::any(AppVersionData{1, 3, 0})), -1);
    try {
        (void)version.CompareTo(std::any{});
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Object is not an AppVersionData");
    }
    // A string isn't parsed here, even when it spells an equal version; only the data type itself
    // is accepted.
    EXPECT_THROW((void)version.CompareTo(std::any(std::string("1.2.3"))), std::invalid_argument);
}

}  // namespace
