// Tutorial trigger keyword at_success_level_number COMPARER N: holds after a won level whose number compares with N.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Gameflow/FtueFlow/Triggers/LevelSuccessCheckQuery.h"
#include "game/Gameflow/FtueFlow/Triggers/ThresholdText.h"
#include "game/Gameflow/FtueFlow/Triggers/TriggerKeywordBase.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

// Creates a LevelSuccessCheckQuery from the trigger's comparer and its threshold text, and leaves
// the check itself to that query. The event object is ignored, because the level number is
// compared with the threshold alone.
class AtSuccessLevelNumber final : public TriggerKeywordBase {
public:
    static constexpr const char* USAGE = "at_success_level_number COMPARER N: holds after a won level whose number compares with N";

    using TriggerKeywordBase::TriggerKeywordBase;

    [[nodiscard]] std::shared_ptr<korvel::Commons::ConditionalEvents::GameStateQueryBase> Build(
        korvel::Commons::ConditionalEvents::ComparerType comparer, const std::optional<std::string>& eventObject,
        const std::optional<std::string>& threshold) override {
        (void)eventObject;
        // The text is turned into a number before the query exists, so a threshold that makes
        // ReadThreshold throw yields no query at all.
        return std::make_shared<LevelSuccessCheckQuery>(
            comparer, ReadThreshold(threshold, "AtSuccessLevelNumber"));
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
