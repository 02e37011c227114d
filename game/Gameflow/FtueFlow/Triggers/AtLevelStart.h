// Tutorial trigger keyword at_level_start: holds once, just after a level starts.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Gameflow/FtueFlow/Triggers/LevelStartQuery.h"
#include "game/Gameflow/FtueFlow/Triggers/ThresholdText.h"
#include "game/Gameflow/FtueFlow/Triggers/TriggerKeywordBase.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

// Creates a LevelStartQuery from the context's GameClock and leaves the whole decision of when the
// trigger holds to it. Comparer, event object and threshold are discarded, so writing them in a
// trigger has no effect here. Every Build call returns a new query, so two triggers with this
// keyword do not share one.
class AtLevelStart final : public TriggerKeywordBase {
public:
    static constexpr const char* USAGE = "at_level_start: holds once, just after a level starts";

    using TriggerKeywordBase::TriggerKeywordBase;

    [[nodiscard]] std::shared_ptr<korvel::Commons::ConditionalEvents::GameStateQueryBase> Build(
        korvel::Commons::ConditionalEvents::ComparerType comparer, const std::optional<std::string>& eventObject,
        const std::optional<std::string>& threshold) override {
        (void)comparer;
        (void)eventObject;
        (void)threshold;
        return std::make_shared<LevelStartQuery>(context_.GameClock);
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
