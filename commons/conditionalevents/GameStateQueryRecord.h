// The keyword set a tracking system compiles with: resolves a clause's action
// word to its keyword object (one per class, cached) and reads comparer words.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "commons/conditionalevents/ConditionError.h"
#include "commons/conditionalevents/GameEventTypes.h"
#include "commons/conditionalevents/IGameStateQueryBuilder.h"
#include "commons/conditionalevents/KeywordSet.h"
#include "commons/conditionalevents/RawConditionParameters.h"

namespace korvel::Commons::ConditionalEvents {

class GameStateQueryRecord {
public:
    GameStateQueryRecord(KeywordSet keywords, std::string actionNameSpace)
        : keywords_(std::move(keywords)), actionNameSpace(std::move(actionNameSpace)) {}

    // "at_level_start" -> the AtLevelStart keyword. An unknown word is an
    // Argument ConditionError at `offset` in the source.
    [[nodiscard]] std::shared_ptr<IGameStateQueryBuilder> GetStateQuery(
        const std::string& readableActionName, const ConditionSource& source,
        std::size_t offset);
    // Missing or empty: Equal; otherwise greater, equal, equals or lesser in
    // any letter case; anything else is a Format ConditionError.
    [[nodiscard]] static ComparerType GetComparer(const std::optional<std::string>& word,
                                                  const ConditionSource& source,
                                                  std::size_t offset);
    // The query of one split clause.
    [[nodiscard]] std::shared_ptr<GameStateQueryBase> FromParameters(
        const RawConditionParameters& parameters, const ConditionSource& source);

    // "at_level_start" and "At_Level_Start" -> "AtLevelStart"; a word with no
    // lower-case letter keeps its letters, so "AT_LEVEL_START" -> "ATLEVELSTART".
    static std::string ToClassName(const std::string& readableActionName);

    const KeywordSet& Keywords() const { return keywords_; }

private:
    KeywordSet keywords_;
    std::string actionNameSpace;
    std::map<std::string, std::shared_ptr<IGameStateQueryBuilder>> actionBuilderCache;
};

}  // namespace korvel::Commons::ConditionalEvents
