// Tutorial trigger keyword level_stage_number COMPARER N: holds while the level's stage number compares with N.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Gameflow/FtueFlow/Triggers/LevelStageCheckQuery.h"
#include "game/Gameflow/FtueFlow/Triggers/ThresholdText.h"
#include "game/Gameflow/FtueFlow/Triggers/TriggerKeywordBase.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

// Turns a clause into a query that compares the running level's stage with the clause's threshold.
// The threshold is fixed at build time, while the stage comes through a callback the query holds.
class LevelStageNumber final : public TriggerKeywordBase {
public:
    static constexpr const char* USAGE = "level_stage_number COMPARER N: holds while the level's stage number compares with N";

    using TriggerKeywordBase::TriggerKeywordBase;

    [[nodiscard]] std::shared_ptr<korvel::Commons::ConditionalEvents::GameStateQueryBase> Build(
        korvel::Commons::ConditionalEvents::ComparerType comparer, const std::optional<std::string>& eventObject,
        const std::optional<std::string>& threshold) override {
        (void)eventObject;
        // Throws an ArgumentException when the text is absent or not a whole integer: "3" and "+3"
        // give 3, "3a" throws.
        const int value = ReadThreshold(threshold, "LevelStageNumber");
        auto stage = context_.LevelStage;
        // The stage is passed on as it is, with no offset as level numbers have; without a source
        // it counts as 0.
        return std::make_shared<LevelStageCheckQuery>(comparer, value,
                                                      [stage] { return stage ? stage() : 0; });
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
