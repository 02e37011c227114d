// One typed parameter of an analytics event: an id and one value, a text,
// a whole number, a float or a flag. An empty text carries no value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace korvel::Commons::Analytics {

class AnalyticsParameter {
public:
    // The value as the providers see it; monostate when there is none.
    using Value = std::variant<std::monostate, std::string, std::int32_t, float, bool>;

    AnalyticsParameter(std::string id, std::string value)
        : id(std::move(id)), sValue(std::move(value)) {}
    AnalyticsParameter(std::string id, const char* value)
        : AnalyticsParameter(std::move(id), std::string(value ? value : "")) {}
    AnalyticsParameter(std::string id, bool value) : id(std::move(id)), bValue(value) {}
    AnalyticsParameter(std::string id, std::int32_t value) : id(std::move(id)), iValue(value) {}
    AnalyticsParameter(std::string id, float value) : id(std::move(id)), fValue(value) {}

    [[nodiscard]] const std::string& Id() const { return id; }
    // The text when it is not empty, else the int, the float, the flag.
    [[nodiscard]] Value Get() const;
    // "Null", the float with group separators and two decimals, the int,
    // the text, or True/False.
    [[nodiscard]] std::string ValueToString() const;
    // "<id> :: <value text>".
    [[nodiscard]] std::string ToString() const;

    bool operator==(const AnalyticsParameter&) const = default;

    std::string id;
    std::string sValue;
    std::optional<std::int32_t> iValue;
    std::optional<float> fValue;
    std::optional<bool> bValue;
};

}  // namespace korvel::Commons::Analytics
