// Condition text to operator and clause nodes.
#include "commons/conditionalevents/ConditionParameterParser.h"

#include <vector>

namespace korvel::Commons::ConditionalEvents {

namespace {

// Nested parentheses deeper than this are refused rather than recursed into.
constexpr int MaxDepth = 64;

// Turns condition text into a tree by recursion over views of that text: Parse finds the one
// operator outside parentheses, trims both sides with TrimInput and calls itself on each. Text
// without & or | ends the recursion as a clause node. An offset travels with each view and grows
// by what is cut from its front, so nodes and errors refer to the whole text. For "a & (b | c)"
// the root is & at offset 2 and its right child is | at offset 7.
std::string_view TrimSpaces(std::string_view text, std::size_t& offset) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
        ++offset;
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::string_view ConditionParameterParser::TrimInput(std::string_view input,
                                                     std::size_t& offset) {
    input = TrimSpaces(input, offset);
    // Only one pair goes here. An operand "((x | y))" becomes "(x | y)", and Parse removes the
    // second pair when it finds no operator outside parentheses.
    if (input.size() >= 2 && input.front() == '(' && input.back() == ')') {
        input = input.substr(1, input.size() - 2);
        ++offset;
    }
    return input;
}

std::unique_ptr<BinaryParameterNode> ConditionParameterParser::ParseToBinaryParameterNode(
    std::string_view input, const std::string& sourceName) const {
    // The source views the whole input, so nested calls report positions in it and not in their
    // own fragment.
    const ConditionSource source{sourceName, input};
    return Parse(source, input, 0, 0);
}

std::unique_ptr<BinaryParameterNode> ConditionParameterParser::Parse(
    const ConditionSource& source, std::string_view text, std::size_t offset, int nesting) const {
    // Authored text decides how deep the recursion goes, so this bounds the call stack. The
    // outermost call has nesting 0; 64 still passes and 65 is refused.
    if (nesting > MaxDepth) {
        source.Fail(ConditionErrorKind::Format, offset, "Condition is nested too deeply",
                    "at most " + std::to_string(MaxDepth) + " levels of parentheses");
    }
    // The clause is copied as it stands, spaces included; ConditionClauseParser trims it later.
    // Empty input also ends here, as a node with an empty clause, which ConditionTreeBuilder
    // refuses.
    if (text.find_first_of("&|") == std::string_view::npos) {
        auto node = std::make_unique<BinaryParameterNode>();
        node->Clause = std::string(text);
        node->Offset = offset;
        return node;
    }

    int depth = 0;
    // A stack of the parentheses still open; its size equals depth.
    std::vector<std::size_t> openings;
    std::vector<std::size_t> operators;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            ++depth;
            openings.push_back(i);
        } else if (c == ')') {
            --depth;
            // Tested before pop_back, which must not run on an empty vector.
            if (depth < 0) {
                source.Fail(ConditionErrorKind::Format, offset + i,
                            "Error! Clause has uneven count of open/closed paranthesis!: " +
                                std::string(source.Text),
                            "no \")\" without its \"(\"");
            }
            openings.pop_back();
        } else if ((c == '&' || c == '|') && depth == 0) {
            // Operators inside parentheses are left for a deeper call to find.
            operators.push_back(i);
        }
    }
    if (depth != 0) {
        // The innermost parenthesis still open is reported: for "((a & b)" the inner one has been
        // popped, which leaves index 0.
        source.Fail(ConditionErrorKind::Format, offset + openings.back(),
                    "Error! Clause has uneven count of open/closed paranthesis!: " +
                        std::string(source.Text),
                    "a \")\" closing this \"(\"");
    }

    if (operators.empty()) {
        // Every operator lies inside parentheses: the whole text must be one
        // parenthesised condition.
        std::size_t innerOffset = offset;
        const std::string_view trimmed = TrimSpaces(text, innerOffset);
        std::size_t close = 0;
        if (!trimmed.empty() && trimmed.front() == '(') {
            int level = 0;
            // Finds the parenthesis that closes the first one. In "(a & b) c" it stands at index 6
            // while the size is 9, so the text is refused with the error at index 7.
            for (close = 0; close < trimmed.size(); ++close) {
                level += trimmed[close] == '(' ? 1 : (trimmed[close] == ')' ? -1 : 0);
                if (level == 0) {
                    break;
                }
            }
        }
        // The opening parenthesis must close at the very end, not early as in
        // "(a & b) c", and the text must begin with it, unlike "a (b & c)".
        if (trimmed.empty() || trimmed.front() != '(' || close + 1 != trimmed.size()) {
            const std::size_t at = trimmed.empty() || trimmed.front() != '(' ? 0 : close + 1;
            source.Fail(ConditionErrorKind::Format, innerOffset + at,
                        "Condition mixes a parenthesised condition with other words",
                        "& or | between a parenthesised condition and the next operand");
        }
        const std::string_view inner = trimmed.substr(1, trimmed.size() - 2);
        innerOffset += 1;
        return Parse(source, inner, innerOffset, nesting + 1);
    }

    const std::size_t at = operators.front();
    // Without precedence "a & b | c" could be grouped two ways, so it is refused at its second
    // operator, offset 6.
    if (operators.size() > 1) {
        source.Fail(ConditionErrorKind::Format, offset + operators[1],
                    "Condition has more than one operator at one level",
                    "parentheses around each operand, one & or | per level");
    }

    auto node = std::make_unique<BinaryParameterNode>();
    node->Clause = std::string(1, text[at]);
    node->Offset = offset + at;
    // Both offsets start at the untrimmed operand, the right one just past the operator, and
    // TrimInput moves them on to the text it keeps.
    std::size_t leftOffset = offset;
    std::size_t rightOffset = offset + at + 1;
    const std::string_view left = TrimInput(text.substr(0, at), leftOffset);
    const std::string_view right = TrimInput(text.substr(at + 1), rightOffset);
    // Empty parentheses count as a missing operand too, since TrimInput reduces "()" to nothing.
    if (left.empty()) {
        source.Fail(ConditionErrorKind::OutOfRange, offset + at,
                    "Operator " + node->Clause + " has no left operand",
                    "a clause or a parenthesised condition before " + node->Clause);
    }
    if (right.empty()) {
        source.Fail(ConditionErrorKind::OutOfRange, offset + at,
                    "Operator " + node->Clause + " has no right operand",
                    "a clause or a parenthesised condition after " + node->Clause);
    }
    node->A = Parse(source, left, leftOffset, nesting + 1);
    node->B = Parse(source, right, rightOffset, nesting + 1);
    return node;
}

}  // namespace korvel::Commons::ConditionalEvents
