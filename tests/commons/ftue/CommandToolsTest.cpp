// The script commands' readers and helpers: how numbers and true/false words
// are read, how a line splits, the colour helpers and the flow look-up.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "commons/ftue/Commands/CommandTools.h"
#include "commons/ftue/FtueCommandLine.h"
#include "commons/ftue/FtueDataHolder.h"

namespace {

using korvel::Commons::Ftue::FtueCommandLine;
using korvel::Commons::Ftue::FtueDataHolder;
using korvel::Commons::Ftue::Commands::CommandTools;

TEST(CommandToolsTest, NumbersAreReadInTheInvariantFormatWithEveryStyle) {
    // Trailing signs and parentheses both negate, so 1.5- gives -1.5 and (3) gives -3. The literal
    // holding 4 is split in two because a hex escape takes every hex digit that follows it and
    // would swallow the 4. Text that cannot be read, like 1e99, which is beyond the range of a
    // float, gives nullopt and not zero or infinity.
    const std::pair<std::string, std::optional<float>> floats[] = {
        {"0.5", 0.5F},      {" 2 ", 2.0F},         {"-1.5", -1.5F},     {"1.5-", -1.5F},
        {"(3)", -3.0F},     {"1,000.25", 1000.25F}, {"2e1", 20.0F},      {"\xC2\xA4" "4", 4.0F},
        {".5", 0.5F},       {"", std::nullopt},     {"soon", std::nullopt}, {"1,5.0,0", std::nullopt},
        {"--1", std::nullopt}, {"nan", std::nullopt}, {"1e99", std::nullopt},
    };
    for (const auto& [text, expected] : floats) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CommandTools::ParseFloat(text), expected);
    }
    // Spaces around the number and one leading sign are accepted. A decimal point is refused even
    // when the value is whole, and 99999999999 exceeds a 32-bit int, so it yields nullopt and not
    // a wrapped number.
    const std::pair<std::string, std::optional<int>> ints[] = {
        {"2", 2}, {" +3 ", 3}, {"-4", -4}, {"2.0", std::nullopt}, {"99999999999", std::nullopt},
        {"+-1", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, expected] : ints) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CommandTools::ParseInt(text), expected);
    }
    EXPECT_EQ(CommandTools::ParseBool(" True"), true);
    EXPECT_EQ(CommandTools::ParseBool("FALSE "), false);
    EXPECT_EQ(CommandTools::ParseBool("yes"), std::nullopt);
}

TEST(CommandToolsTest, ALineSplitsAtEverySpaceAndKeepsItsColumns) {
    // Columns count from 1. Two leading spaces put the 15-letter name at columns 3 to 17, and the
    // space at 18 separates it. The second space at 19 therefore closes an empty parameter, Hint
    // begins at 20, and the tab at the end is trimmed.
    const auto line = FtueCommandLine::Extract("  DisplayUiTarget  Hint\t");
    EXPECT_EQ(line.Name, "DisplayUiTarget");
    EXPECT_EQ(line.NameColumn, 3);
    EXPECT_EQ(line.Parameters, (std::vector<std::string>{"", "Hint"}));
    EXPECT_EQ(line.ParameterColumns, (std::vector<int>{19, 20}));
    EXPECT_EQ(line.JoinedParameters(), "_Hint");
    EXPECT_EQ(FtueCommandLine::Extract("EndFlow").Parameters.size(), 0U);
}

TEST(CommandToolsTest, ColourHelpersScaleInvertAndPickAContrast) {
    const auto scaled = CommandTools::ToTovikColor(255, 0, 51, 255);
    EXPECT_FLOAT_EQ(scaled.r, 1.0F);
    EXPECT_FLOAT_EQ(scaled.b, 0.2F);
    const auto red = CommandTools::Invert({1.0F, 0.0F, 0.0F, 1.0F});  // h 0, s 1, v 1
    // h 0.5, s 0.5, v 0.5: a half-bright, half-saturated cyan.
    EXPECT_NEAR(red.r, 0.25F, 1e-5F);
    // At h 0.5 green and blue both equal v, which is 0.5, while red is v * (1 - s) = 0.5 * 0.5 =
    // 0.25.
    EXPECT_NEAR(red.g, 0.5F, 1e-5F);
    EXPECT_NEAR(red.b, 0.5F, 1e-5F);
    EXPECT_FLOAT_EQ(CommandTools::VInvert({0.9F, 0.9F, 0.9F, 1.0F}).r, 1.0F);
    EXPECT_FLOAT_EQ(CommandTools::VInvert({0.1F, 0.2F, 0.1F, 1.0F}).g, 0.0F);
}

TEST(FtueDataHolderTest, FindsTheFirstFlowOfAnIdOrSaysItIsMissing) {
    FtueDataHolder holder;
    holder.ftueElements.resize(3);
    holder.ftueElements[0].id = "A";
    holder.ftueElements[1].id = "B";
    holder.ftueElements[2].id = "B";
    // Addresses are compared, so the look-up has to return a reference into the holder's own
    // vector and, of two equal ids, the earlier one.
    EXPECT_EQ(&holder.GetFtueById("B"), &holder.ftueElements[1]);
    try {
        (void)holder.GetFtueById("b");
        // Reached when nothing was thrown. Ids are case-sensitive, so b must not match B.
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Ftue named b couldn't be found.");
    }
}

}  // namespace
