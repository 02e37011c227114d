// Condition texts compiled with a test keyword set: the tree each valid text
// gives, and for each invalid one the error's kind, message, line and column.
#include <gtest/gtest.h>

#include <string>

#include "commons/conditionalevents/ConditionError.h"
#include "commons/conditionalevents/ConditionParameterParser.h"
#include "commons/conditionalevents/ConditionTreeBuilder.h"
#include "commons/conditionalevents/GameStateQueryRecord.h"
#include "tests/commons/conditionalevents/TestKeywords.h"

namespace {

using namespace conditions_test;

// The tree as text: leaves by name, object and comparer; nodes as (A op B).
std::string Shape(const GameStateQueryNode& node) {
    // Recurses down to the leaves. An operator node has both operands, so A and B are followed
    // without a null check, while a Single node has only its leaf. The parentheses written here
    // come from the tree and not from the text: "flag a&flag b" gives "(Flag:a:Equal &
    // Flag:b:Equal)".
    switch (node.Operation()) {
        case OperationType::Single: {
            const auto& leaf = *node.Leaf();
            return leaf.Name() + ":" + leaf.EventObject() + ":" +
                   std::string(ComparerName(leaf.Comparer()));
        }
        case OperationType::And:
            return "(" + Shape(*node.A()) + " & " + Shape(*node.B()) + ")";
        case OperationType::Or:
            return "(" + Shape(*node.A()) + " | " + Shape(*node.B()) + ")";
    }
    return "?";
}

// Keeps one parser and one builder for all the texts of a test, so a text refused earlier in a
// table must not disturb the ones after it.
class ConditionCompilerTest : public ::testing::Test {
protected:
    // Compiles in two stages: the parser splits the text into a binary tree of parameter nodes,
    // then the builder turns their words into queries. Both are given the text's event name, so an
    // error from either stage can carry it. Invalid text leaves here as a ConditionError.
    std::unique_ptr<GameStateQueryNode> Compile(const std::string& text) {
        const ConditionSource source{"EVENT_X", text};
        const auto parsed = parser.ParseToBinaryParameterNode(text, "EVENT_X");
        return builder.BuildFrom(*parsed, source);
    }

    // Must stay above builder: members are initialised in declaration order, and builder's
    // initialiser hands world to the keyword set.
    std::shared_ptr<WorldState> world = std::make_shared<WorldState>();
    ConditionParameterParser parser;
    ConditionTreeBuilder builder{
        std::make_shared<GameStateQueryRecord>(TestKeywordSet(world), Namespace)};
};

TEST_F(ConditionCompilerTest, ValidTextsGiveTheirTrees) {
    struct Case {
        std::string text;
        std::string shape;
    };
    // The middle part of a Count leaf is its threshold, because CountQuery passes that number to
    // its base as the event object. So "count x greater 2" shows 2 and not x. Comparer words are
    // read in any case and Equals is another word for Equal. Doubled parentheses around an
    // operator are accepted.
    const Case cases[] = {
        {"flag a", "Flag:a:Equal"},
        {"count greater 3", "Count:3:Greater"},
        {"count Equals 3", "Count:3:Equal"},
        {"count LESSER -2", "Count:-2:Lesser"},
        {"Count equal 0", "Count:0:Equal"},
        {"  flag a  ", "Flag:a:Equal"},
        {"flag a & count greater 1", "(Flag:a:Equal & Count:1:Greater)"},
        {"(flag a & flag b)", "(Flag:a:Equal & Flag:b:Equal)"},
        {"((flag a | flag b))", "(Flag:a:Equal | Flag:b:Equal)"},
        {"flag a & (flag b | count lesser 5)", "(Flag:a:Equal & (Flag:b:Equal | Count:5:Lesser))"},
        {"(flag a | flag b) & (flag c | flag d)",
         "((Flag:a:Equal | Flag:b:Equal) & (Flag:c:Equal | Flag:d:Equal))"},
        {"flag a&flag b", "(Flag:a:Equal & Flag:b:Equal)"},
        {"count x greater 2", "Count:2:Greater"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Shape(*Compile(c.text)), c.shape);
    }
}

// Each case gives one bad text with the parts of the error it must produce. Messages and
// expectations are compared as substrings, kind and column exactly.
TEST_F(ConditionCompilerTest, InvalidTextsNameTheEventThePositionAndWhatWasExpected) {
    struct Case {
        std::string text;
        ConditionErrorKind kind;
        std::string message;  // a part of the message
        // Counts from 1. In "flag a) & (flag b" the stray parenthesis is the seventh character. A
        // missing word is placed just past the end, so "count" gives 6; a surplus one is placed at
        // its start, so the fifth word of "flag a b c d" gives 12.
        int column;
        std::string expected;  // a part of what was expected
    };
    // Some refusals are easy to miss. "flag a) & (flag b" has as many closing as opening
    // parentheses, but one closes before it was opened. Repeating the same operator on one level
    // is refused just like mixing two. Parentheses around a single condition, as in "(flag a)",
    // are no group: the opening one ends up in the command word.
    const Case cases[] = {
        {"(flag a & flag b", ConditionErrorKind::Format, "uneven count of open/closed", 1, "\")\""},
        {"flag a) & (flag b", ConditionErrorKind::Format, "uneven count", 7, "no \")\""},
        {"flag a &", ConditionErrorKind::OutOfRange, "no right operand", 8, "after &"},
        {"| flag a", ConditionErrorKind::OutOfRange, "no left operand", 1, "before |"},
        {"flag a & | flag b", ConditionErrorKind::Format, "more than one operator", 10,
         "parentheses"},
        {"flag a & flag b & flag c", ConditionErrorKind::Format, "more than one operator", 17,
         "one & or | per level"},
        {"(flag a & flag b) flag c", ConditionErrorKind::Format, "mixes a parenthesised", 18,
         "& or |"},
        {"(flag a)", ConditionErrorKind::Argument,
         "(flag command name is null. Bad command, check your syntax.", 1, "count, flag"},
        {"flag (a & b)", ConditionErrorKind::Format, "mixes a parenthesised", 1, "& or |"},
        {"flag a & ((flag b))", ConditionErrorKind::Argument, "(flag command name is null", 11,
         "a keyword"},
        {"count bigger 3", ConditionErrorKind::Format,
         "BIGGER is not registered as a valid condition comparer.", 7, "greater, equal"},
        {"count greater three", ConditionErrorKind::Argument,
         "Count requires a threshold of integer number", 15, "integer threshold"},
        {"count", ConditionErrorKind::Argument, "Count requires a threshold", 6, "integer"},
        {"flag", ConditionErrorKind::Argument, "Flag requires a flag name", 5, "object word"},
        {"flag a b c d", ConditionErrorKind::Format, "Cannot transcribe condition flag a b c d",
         12, "one to four words"},
        {"AT_LEVEL & flag a", ConditionErrorKind::Argument, "AT_LEVEL command name is null", 1,
         "a keyword"},
        {"flag a & no_query", ConditionErrorKind::Application,
         "The type $conditions_test.Keywords.NoQuery does not implement IAction", 10,
         "a keyword class"},
        {"test_game_state_query_builder", ConditionErrorKind::Argument,
         "test_game_state_query_builder builds no query", 1, "watches game state"},
        {"", ConditionErrorKind::Format, "Clause cannot be empty!", 1, "a clause"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Compile(c.text);
            // Records the failure and goes on, so one text that wrongly compiles does not hide the
            // cases after it.
            ADD_FAILURE() << "compiled";
        } catch (const ConditionError& error) {
            EXPECT_EQ(error.Kind(), c.kind);
            EXPECT_EQ(error.Source(), "EVENT_X");
            EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.what();
            EXPECT_NE(error.Expected().find(c.expected), std::string::npos) << error.what();
            if (c.column > 0) {
                // The texts in the table have no line breaks, so the line is 1 throughout.
                EXPECT_EQ(error.Line(), 1);
                EXPECT_EQ(error.Column(), c.column) << error.what();
            }
            const std::string what = error.what();
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for the prefix.
            EXPECT_EQ(what.rfind("[Conditions] EVENT_X:", 0), 0U) << what;
        }
    }
}

// The indentation counts towards the column: two spaces, "count", a space, "greater" and a space
// fill columns 1 to 16 of the second line, so x stands at 17.
TEST_F(ConditionCompilerTest, APositionOnALaterLineCountsLinesAndColumns) {
    try {
        Compile("flag a &\n  count greater x");
        FAIL() << "compiled";
    } catch (const ConditionError& error) {
        EXPECT_EQ(error.Line(), 2);
        EXPECT_EQ(error.Column(), 17);
    }
}

// The trees are built once and the state is changed afterwards; the leaves look at the shared
// state at every call, so nothing is compiled again.
TEST_F(ConditionCompilerTest, AndAsksItsSecondOperandOnlyWhenTheFirstHoldsAndOrTheReverse) {
    auto both = Compile("flag a & flag b");
    auto either = Compile("flag a | count greater 0");
    EXPECT_FALSE(both->IsValid());
    world->flags["a"] = true;
    EXPECT_FALSE(both->IsValid());
    EXPECT_TRUE(either->IsValid());
    world->flags["b"] = true;
    EXPECT_TRUE(both->IsValid());
    EXPECT_FLOAT_EQ(both->CompletionPercentage(), 1.0F);
    world->flags["a"] = false;
    // Only b is still up, so the And node is at the mean of 0 and 1.
    EXPECT_FLOAT_EQ(both->CompletionPercentage(), 0.5F);
    EXPECT_FALSE(either->IsValid());
    // Flag a is down by now, so the Or node holds through its second operand alone.
    world->counter = 1;
    EXPECT_TRUE(either->IsValid());
}

// Only the first letter of each part between underscores is raised and the others stay as written.
// AT_LEVEL_START therefore becomes ATLEVELSTART, a different class name from AtLevelStart. WordOf
// goes the other way, from class name to keyword.
TEST(ConditionKeywordNames, ActionWordsBecomeClassNamesByTitleCase) {
    EXPECT_EQ(GameStateQueryRecord::ToClassName("at_level_start"), "AtLevelStart");
    EXPECT_EQ(GameStateQueryRecord::ToClassName("At_Level_Start"), "AtLevelStart");
    EXPECT_EQ(GameStateQueryRecord::ToClassName("AT_LEVEL_START"), "ATLEVELSTART");
    EXPECT_EQ(KeywordSet::WordOf("LevelStageNumber"), "level_stage_number");
}

TEST(ConditionTreeText, OperatorTreesWriteAndReadTheirLeavesText) {
    auto world = std::make_shared<WorldState>();
    ConditionParameterParser parser;
    ConditionTreeBuilder builder(
        std::make_shared<GameStateQueryRecord>(TestKeywordSet(world), Namespace));
    const std::string text = "flag a & (flag b | flag c)";
    auto tree = builder.BuildFrom(*parser.ParseToBinaryParameterNode(text), {"T", text});
    // The text holds the progress of the leaves and not the condition: flag names are absent, and
    // an And node is written with the same "|" between its operands as an Or node. It can be read
    // back only into a tree already built from the condition.
    EXPECT_EQ(tree->SerializeData(), "([Flag]|([Flag]|[Flag]))");
    tree->DeserializeData(tree->SerializeData());
    // An operator node has to split its text between two operands, so a text without a separator
    // is refused.
    EXPECT_THROW(tree->DeserializeData("no separator"), std::invalid_argument);
}

}  // namespace
