// The parsed shape of a condition: an operator node ("&" or "|") over two
// operands, or a clause node holding the text of one clause. Offset is where
// the clause (or the operator) stands in the whole condition text.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace korvel::Commons::ConditionalEvents {

struct BinaryParameterNode {
    std::string Clause;
    std::unique_ptr<BinaryParameterNode> A;
    std::unique_ptr<BinaryParameterNode> B;
    std::size_t Offset = 0;

    bool IsOperator() const { return A != nullptr && B != nullptr; }
};

}  // namespace korvel::Commons::ConditionalEvents
