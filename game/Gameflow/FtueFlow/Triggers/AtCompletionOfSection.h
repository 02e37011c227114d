// Tutorial trigger keyword at_completion_of_section SECTION: holds once the bookstore section SECTION is completed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Gameflow/FtueFlow/Triggers/AtCompletionOfSectorQuery.h"
#include "game/Gameflow/FtueFlow/Triggers/ThresholdText.h"
#include "game/Gameflow/FtueFlow/Triggers/TriggerKeywordBase.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

// Builds a query that listens to the bookstore and compares the last completed section with the
// one named in the trigger. Comparer and threshold are ignored, since the query fixes its
// comparison to Equal.
class AtCompletionOfSection final : public TriggerKeywordBase {
public:
    static constexpr const char* USAGE = "at_completion_of_section SECTION: holds once the bookstore section SECTION is completed";

    using TriggerKeywordBase::TriggerKeywordBase;

    [[nodiscard]] std::shared_ptr<korvel::Commons::ConditionalEvents::GameStateQueryBase> Build(
        korvel::Commons::ConditionalEvents::ComparerType comparer, const std::optional<std::string>& eventObject,
        const std::optional<std::string>& threshold) override {
        (void)comparer;
        (void)threshold;
        // The query stores this name as it is given and converts just the completed section's
        // name, so the conversion has to happen here. A trigger written with "Garden" is stored as
        // "GARDEN" and matches a section named "garden".
        const std::string section = UpperInvariant(eventObject.value_or(""));
        return std::make_shared<AtCompletionOfSectorQuery>(section, context_.Bookstore);
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
