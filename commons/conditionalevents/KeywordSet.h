// The closed table of one set of condition keywords: keyword class names
// (such as "LevelNumber") to the factory of their one object. Conditions can
// name only what a set lists; nothing is ever created from a name read from
// a file otherwise.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/conditionalevents/IGameStateQueryBuilder.h"

namespace korvel::Commons::ConditionalEvents {

class KeywordSet {
public:
    using Factory = std::function<std::shared_ptr<IGameStateQueryBuilder>()>;

    // A class name already present throws std::invalid_argument.
    void Add(const std::string& className, Factory factory);
    // Null when the set has no such class.
    [[nodiscard]] const Factory* Find(const std::string& className) const;
    // The condition words of every keyword ("level_number"), sorted.
    [[nodiscard]] std::vector<std::string> Words() const;

    // "LevelNumber" -> "level_number".
    static std::string WordOf(const std::string& className);

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace korvel::Commons::ConditionalEvents
