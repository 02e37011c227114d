// Converts an event's parameters into the property lists providers send.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "commons/analytics/AnalyticsParameter.h"

namespace korvel::Commons::Analytics {

class AnalyticsTools {
public:
    // Id to value in parameter order, leaving out parameters without a
    // value; a repeated id throws std::invalid_argument naming it.
    [[nodiscard]] static nlohmann::ordered_json ToObjectDict(
        const std::vector<AnalyticsParameter>& parameters);
    // The same with each value's text.
    [[nodiscard]] static std::vector<std::pair<std::string, std::string>> ToStringDict(
        const std::vector<AnalyticsParameter>& parameters);
};

}  // namespace korvel::Commons::Analytics
