// Splits one clause into its words and builds its query with the keyword
// set: keyword, [object], [comparer threshold].
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "commons/conditionalevents/ConditionError.h"
#include "commons/conditionalevents/GameStateQueryBase.h"
#include "commons/conditionalevents/GameStateQueryRecord.h"
#include "commons/conditionalevents/RawConditionParameters.h"

namespace korvel::Commons::ConditionalEvents {

class ConditionClauseParser {
public:
    explicit ConditionClauseParser(std::shared_ptr<GameStateQueryRecord> record)
        : record_(std::move(record)) {}

    // `offset` is where the clause stands in source.Text. Errors are
    // ConditionErrors; an Argument one is logged with the clause first.
    [[nodiscard]] std::shared_ptr<GameStateQueryBase> BuildFrom(std::string_view conditionClause,
                                                                const ConditionSource& source,
                                                                std::size_t offset = 0);
    // Words by count: 1 keyword; 2 keyword object; 3 keyword comparer
    // threshold; 4 keyword object comparer threshold. Consecutive spaces give
    // empty words.
    [[nodiscard]] static RawConditionParameters ParseClauseToParameters(
        std::string_view phrase, const ConditionSource& source, std::size_t offset = 0);

    const std::shared_ptr<GameStateQueryRecord>& Record() const { return record_; }

private:
    std::shared_ptr<GameStateQueryRecord> record_;
};

}  // namespace korvel::Commons::ConditionalEvents
