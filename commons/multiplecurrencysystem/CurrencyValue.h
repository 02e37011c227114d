// An amount of one currency, as costs are written. Amounts of different currencies do not
// compare: converting them first is the caller's business.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace korvel::Commons::MultipleCurrencySystem {

struct CurrencyValue {
    std::string currencyId;
    std::int64_t value = 0;

    CurrencyValue() = default;
    CurrencyValue(std::string id, std::int64_t amount) : currencyId(std::move(id)), value(amount) {}

    // Ordinal, case-sensitive id and the same value.
    friend bool operator==(const CurrencyValue&, const CurrencyValue&) = default;

    // Negative, zero or positive as this value is below, at or above the other; throws
    // std::logic_error for values of different currencies.
    [[nodiscard]] int CompareTo(const CurrencyValue& other) const {
        if (currencyId != other.currencyId) {
            throw std::logic_error("Cannot compare " + currencyId + " value to " +
                                   other.currencyId +
                                   " value. You need to convert values first.");
        }
        return value < other.value ? -1 : (value > other.value ? 1 : 0);
    }
    friend bool operator<(const CurrencyValue& a, const CurrencyValue& b) {
        return a.CompareTo(b) < 0;
    }
    friend bool operator>(const CurrencyValue& a, const CurrencyValue& b) {
        return a.CompareTo(b) > 0;
    }
    friend bool operator<=(const CurrencyValue& a, const CurrencyValue& b) {
        return a.CompareTo(b) <= 0;
    }
    friend bool operator>=(const CurrencyValue& a, const CurrencyValue& b) {
        return a.CompareTo(b) >= 0;
    }
};

}  // namespace korvel::Commons::MultipleCurrencySystem
