// Value selection and texts of analytics parameters.
#include "commons/analytics/AnalyticsParameter.h"

#include <cmath>
#include <cstdio>

namespace korvel::Commons::Analytics {

namespace {

// "1,234.50": group separators, two decimals.
std::string GroupedTwoDecimals(float value) {
    char digits[64];
    // The sign is taken off first so that the grouping below counts digits only. The largest float
    // has 39 digits before the point, so with the point, two decimals and the terminator it needs
    // 43 of the 64 characters.
    std::snprintf(digits, sizeof digits, "%.2f", static_cast<double>(std::fabs(value)));
    std::string text(digits);
    const auto point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one with 6
        // left and one with 3 left, giving 1,234,567.
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += whole[i];
    }
    // The rounded text decides about the minus: -0.001 prints as 0.00, not -0.00, while -1234.5
    // gives -1,234.50.
    const bool negative = std::signbit(value) && text != "0.00";
    return (negative ? "-" : "") + grouped + text.substr(point);
}

}  // namespace

AnalyticsParameter::Value AnalyticsParameter::Get() const {
    // The fields are public, so more than one can be set; the order of these checks then decides
    // which one counts.
    if (!sValue.empty()) {
        return sValue;
    }
    if (iValue) {
        return *iValue;
    }
    if (fValue) {
        return *fValue;
    }
    if (bValue) {
        return *bValue;
    }
    return std::monostate{};
}

std::string AnalyticsParameter::ValueToString() const {
    // Goes through Get so that the text describes the same value the providers receive.
    const Value value = Get();
    if (std::holds_alternative<std::string>(value)) {
        return std::get<std::string>(value);
    }
    if (std::holds_alternative<std::int32_t>(value)) {
        return std::to_string(std::get<std::int32_t>(value));
    }
    if (std::holds_alternative<float>(value)) {
        return GroupedTwoDecimals(std::get<float>(value));
    }
    if (std::holds_alternative<bool>(value)) {
        return std::get<bool>(value) ? "True" : "False";
    }
    return "Null";
}

std::string AnalyticsParameter::ToString() const {
    return id + " :: " + ValueToString();
}

}  // namespace korvel::Commons::Analytics
