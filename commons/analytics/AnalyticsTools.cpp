// Property lists from event parameters.
#include "commons/analytics/AnalyticsTools.h"

#include <set>
#include <stdexcept>

namespace korvel::Commons::Analytics {

namespace {

// Turns an event's parameters into lists of id and value, either a JSON object with typed values
// or pairs of strings. Both converters walk the parameters in order and skip those without a
// value. The ids that remain go through ThrowOnRepeat, which relies on a set local to each
// conversion and throws when the insert finds the id already there.
void ThrowOnRepeat(std::set<std::string>& seen, const std::string& id) {
    if (!seen.insert(id).second) {
        throw std::invalid_argument("[Analytics] parameter id \"" + id +
                                    "\" appears twice in one event");
    }
}

}  // namespace

nlohmann::ordered_json AnalyticsTools::ToObjectDict(
    const std::vector<AnalyticsParameter>& parameters) {
    // Made an object explicitly, so that an event with no usable parameters gives {} and not null.
    nlohmann::ordered_json dict = nlohmann::ordered_json::object();
    std::set<std::string> seen;
    for (const auto& parameter : parameters) {
        const auto value = parameter.Get();
        if (std::holds_alternative<std::monostate>(value)) {
            continue;
        }
        // Runs after the skip, so an id may appear once without a value and once with one. Without
        // it the assignment below would overwrite the earlier value silently.
        ThrowOnRepeat(seen, parameter.Id());
        std::visit(
            [&](const auto& v) {
                // The visitor is compiled for monostate too, although the check above keeps that
                // case from arriving at run time; this branch leaves it without an assignment.
                if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
                    dict[parameter.Id()] = v;
                }
            },
            value);
    }
    return dict;
}

std::vector<std::pair<std::string, std::string>> AnalyticsTools::ToStringDict(
    const std::vector<AnalyticsParameter>& parameters) {
    std::vector<std::pair<std::string, std::string>> dict;
    std::set<std::string> seen;
    for (const auto& parameter : parameters) {
        if (std::holds_alternative<std::monostate>(parameter.Get())) {
            continue;
        }
        ThrowOnRepeat(seen, parameter.Id());
        dict.emplace_back(parameter.Id(), parameter.ValueToString());
    }
    return dict;
}

}  // namespace korvel::Commons::Analytics
