// Parses a condition text into BinaryParameterNodes. A condition is one clause
// or two operands joined by one operator, & (and) or | (or); an operand is a
// clause or a parenthesised condition. The operators have no precedence, so a
// level with more than one operator outside parentheses is refused, as is a
// parenthesised condition followed by more words.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "commons/conditionalevents/BinaryParameterNode.h"
#include "commons/conditionalevents/ConditionError.h"

namespace korvel::Commons::ConditionalEvents {

class ConditionParameterParser {
public:
    // Throws ConditionError naming `sourceName` with the line and column.
    std::unique_ptr<BinaryParameterNode> ParseToBinaryParameterNode(
        std::string_view input, const std::string& sourceName = "condition") const;

    // Spaces removed at both ends, then one pair of enclosing parentheses when
    // the text begins with "(" and ends with ")". `offset` moves with the start.
    static std::string_view TrimInput(std::string_view input, std::size_t& offset);

private:
    std::unique_ptr<BinaryParameterNode> Parse(const ConditionSource& source,
                                               std::string_view text, std::size_t offset,
                                               int depth) const;
};

}  // namespace korvel::Commons::ConditionalEvents
