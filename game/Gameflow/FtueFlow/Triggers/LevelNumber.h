// Tutorial trigger keyword level_number COMPARER N: holds while the standard level number compares with N.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Gameflow/FtueFlow/Triggers/LevelNumberCheckQuery.h"
#include "game/Gameflow/FtueFlow/Triggers/ThresholdText.h"
#include "game/Gameflow/FtueFlow/Triggers/TriggerKeywordBase.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

// Turns a clause into a query that compares the current level number with the clause's threshold.
// The threshold is parsed while building, so a missing or non-integer one throws here and not
// during a later check.
class LevelNumber final : public TriggerKeywordBase {
public:
    static constexpr const char* USAGE = "level_number COMPARER N: holds while the standard level number compares with N";

    using TriggerKeywordBase::TriggerKeywordBase;

    [[nodiscard]] std::shared_ptr<korvel::Commons::ConditionalEvents::GameStateQueryBase> Build(
        korvel::Commons::ConditionalEvents::ComparerType comparer, const std::optional<std::string>& eventObject,
        const std::optional<std::string>& threshold) override {
        (void)eventObject;
        const int value = ReadThreshold(threshold, "LevelNumber");
        auto levelIndex = context_.LevelIndex;
        // The index is zero-based, so index 4 is compared as level 5. Without an index source the
        // value is 0, which is below the first level's 1.
        return std::make_shared<LevelNumberCheckQuery>(
            comparer, value, [levelIndex] { return levelIndex ? levelIndex() + 1 : 0; });
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
