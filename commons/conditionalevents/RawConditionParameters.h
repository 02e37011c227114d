// One clause split into its words, with where each word starts in the whole
// condition text (for messages).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace korvel::Commons::ConditionalEvents {

struct RawConditionParameters {
    std::optional<std::string> Action;
    std::optional<std::string> Obj;
    std::optional<std::string> Comparer;
    std::optional<std::string> Threshold;

    std::size_t ActionOffset = 0;
    std::size_t ObjOffset = 0;
    std::size_t ComparerOffset = 0;
    std::size_t ThresholdOffset = 0;
    // Just past the clause's last word: where a missing word would go.
    std::size_t EndOffset = 0;
};

}  // namespace korvel::Commons::ConditionalEvents
