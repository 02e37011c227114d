// Builds the query tree of a parsed condition.
#pragma once

#include <memory>
#include <string>

#include "commons/conditionalevents/BinaryParameterNode.h"
#include "commons/conditionalevents/ConditionClauseParser.h"
#include "commons/conditionalevents/GameStateQueryNode.h"

namespace korvel::Commons::ConditionalEvents {

class ConditionTreeBuilder {
public:
    explicit ConditionTreeBuilder(std::shared_ptr<GameStateQueryRecord> record)
        : clauseParser_(std::move(record)) {}

    // An empty clause is a Format ConditionError "Clause cannot be empty!".
    [[nodiscard]] std::unique_ptr<GameStateQueryNode> BuildFrom(
        const BinaryParameterNode& startingNode, const ConditionSource& source);
    [[nodiscard]] std::shared_ptr<GameStateQueryBase> BuildSingle(const std::string& clause,
                                                                  const std::string& sourceName);

    ConditionClauseParser& ClauseParser() { return clauseParser_; }

private:
    ConditionClauseParser clauseParser_;
};

}  // namespace korvel::Commons::ConditionalEvents
