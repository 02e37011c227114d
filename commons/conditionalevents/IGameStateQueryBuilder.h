// A condition keyword: builds the query of one clause from its comparer,
// object word and threshold word (each may be absent).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "commons/conditionalevents/GameEventTypes.h"
#include "commons/conditionalevents/GameStateQueryBase.h"

namespace korvel::Commons::ConditionalEvents {

class IGameStateQueryBuilder {
public:
    virtual ~IGameStateQueryBuilder() = default;
    // A keyword that refuses its words throws korvel::Commons::ArgumentException
    // whose parameter name is "object" or "threshold".
    [[nodiscard]] virtual std::shared_ptr<GameStateQueryBase> Build(
        ComparerType comparer, const std::optional<std::string>& eventObject,
        const std::optional<std::string>& threshold) = 0;
    [[nodiscard]] virtual const std::string& Id() const = 0;
};

}  // namespace korvel::Commons::ConditionalEvents
