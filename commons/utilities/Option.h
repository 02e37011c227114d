// A value that may be absent. Reading the value of an empty option gives
// the type's default, as callers that ask HasValue first expect.
#pragma once

#include <utility>

namespace korvel::Commons::Utility::OptionalValues {

template <class T>
struct Option {
    T value{};
    bool hasValue = false;

    Option() = default;
    explicit Option(T v) : value(std::move(v)), hasValue(true) {}
    static Option None() { return Option(); }

    const T& Value() const { return value; }
    bool HasValue() const { return hasValue; }
};

}  // namespace korvel::Commons::Utility::OptionalValues
