// The small enumerations of conditional events: how often an event fires,
// how a clause compares its value with its threshold, and how two operands
// of a condition are joined.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serialization/Fields.h"

namespace korvel::Commons::ConditionalEvents {

enum class EventTriggerType { Never = 0, Single = 1, Multiple = 2, Always = 99 };

enum class ComparerType { Lesser = -1, Equal = 0, Greater = 1 };

enum class OperationType { Single = 0, And = 1, Or = 2 };

// -1, 0 or 1 as `value` is below, equal to or above `threshold`.
template <class T>
constexpr int CompareValues(const T& value, const T& threshold) {
    return value < threshold ? -1 : (threshold < value ? 1 : 0);
}

template <class T>
constexpr bool Satisfies(const T& value, ComparerType comparer, const T& threshold) {
    return CompareValues(value, threshold) == static_cast<int>(comparer);
}

constexpr std::string_view ComparerName(ComparerType comparer) {
    switch (comparer) {
        case ComparerType::Lesser:
            return "Lesser";
        case ComparerType::Equal:
            return "Equal";
        case ComparerType::Greater:
            return "Greater";
    }
    return "?";
}

}  // namespace korvel::Commons::ConditionalEvents

template <>
struct engine::EnumNames<korvel::Commons::ConditionalEvents::EventTriggerType> {
    using E = korvel::Commons::ConditionalEvents::EventTriggerType;
    static constexpr std::array<std::pair<E, std::string_view>, 4> values{{
        {E::Never, "Never"},
        {E::Single, "Single"},
        {E::Multiple, "Multiple"},
        {E::Always, "Always"},
    }};
};
