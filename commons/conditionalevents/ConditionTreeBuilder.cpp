// Parsed condition to query tree.
#include "commons/conditionalevents/ConditionTreeBuilder.h"

namespace korvel::Commons::ConditionalEvents {

// Turns parsed nodes into a query tree, children before parents: an operator node becomes an And
// or Or node over its two built subtrees, and a clause node becomes a leaf made by the clause
// parser. An error throws out of the recursion, so no partly built tree is returned. BuildSingle
// compiles one clause without a tree.
std::unique_ptr<GameStateQueryNode> ConditionTreeBuilder::BuildFrom(
    const BinaryParameterNode& node, const ConditionSource& source) {
    if (node.Clause.empty()) {
        source.Fail(ConditionErrorKind::Format, node.Offset, "Clause cannot be empty!",
                    "a clause: keyword [object] [comparer threshold]");
    }
    if (node.IsOperator() && (node.Clause == "&" || node.Clause == "|")) {
        auto a = BuildFrom(*node.A, source);
        auto b = BuildFrom(*node.B, source);
        return std::make_unique<GameStateQueryNode>(
            node.Clause == "&" ? OperationType::And : OperationType::Or, std::move(a),
            std::move(b));
    }
    return std::make_unique<GameStateQueryNode>(
        clauseParser_.BuildFrom(node.Clause, source, node.Offset));
}

std::shared_ptr<GameStateQueryBase> ConditionTreeBuilder::BuildSingle(
    const std::string& clause, const std::string& sourceName) {
    const ConditionSource source{sourceName, clause};
    // The text is not split at operators here, so & and | are ordinary characters of the clause.
    return clauseParser_.BuildFrom(clause, source, 0);
}

}  // namespace korvel::Commons::ConditionalEvents
