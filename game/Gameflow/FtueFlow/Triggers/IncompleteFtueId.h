// Tutorial trigger keyword incomplete_ftue_id FLOWID: holds while the tutorial FLOWID is not completed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Gameflow/FtueFlow/Triggers/IncompleteFtueIdQuery.h"
#include "game/Gameflow/FtueFlow/Triggers/ThresholdText.h"
#include "game/Gameflow/FtueFlow/Triggers/TriggerKeywordBase.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

// Turns one clause into a query that asks the tutorial engine's saved record about the clause's
// object. The object is upper-cased here because the query compares exactly; a missing object
// becomes an empty id.
class IncompleteFtueId final : public TriggerKeywordBase {
public:
    static constexpr const char* USAGE = "incomplete_ftue_id FLOWID: holds while the tutorial FLOWID is not completed";

    using TriggerKeywordBase::TriggerKeywordBase;

    [[nodiscard]] std::shared_ptr<korvel::Commons::ConditionalEvents::GameStateQueryBase> Build(
        korvel::Commons::ConditionalEvents::ComparerType comparer, const std::optional<std::string>& eventObject,
        const std::optional<std::string>& threshold) override {
        (void)comparer;
        (void)threshold;
        // The record is fetched once, at build time, and the query keeps that pointer. With no
        // accessor the query gets null and then holds for whatever id it was given.
        return std::make_shared<IncompleteFtueIdQuery>(
            UpperInvariant(eventObject.value_or("")),
            context_.FtuePersistence ? context_.FtuePersistence() : nullptr);
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
