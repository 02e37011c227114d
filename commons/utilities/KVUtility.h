// Identifier generation and enum parsing for the foundation.
#pragma once

#include <cctype>
#include <charconv>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/services/DateTime.h"
#include "engine/services/IDeviceClock.h"

namespace korvel::Commons::Utility {

class KVUtility {
public:
    static engine::DateTime UnixEpoch() {
        return engine::DateTime::FromParts(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    }
    // Compared with the local clock, so it carries no zone.
    static engine::DateTime Epoch() {
        return engine::DateTime::FromParts(2012, 9, 5, 0, 0, 0, engine::DateTimeKind::Unspecified);
    }

    // A random number 0..9999 followed directly by the milliseconds from
    // Epoch to the local time now: unique in practice, not guaranteed.
    static std::string GenerateId(const engine::IDeviceClock& clock);
    static std::string GenerateId(int randomPart, const engine::DateTime& localNow);

    // The value whose name (ignoring case) or number matches the text;
    // throws std::invalid_argument otherwise.
    template <class T>
    static T ParseEnum(std::string_view value,
                       std::initializer_list<std::pair<std::string_view, T>> names) {
        for (const auto& [name, item] : names) {
            if (EqualsIgnoreCase(name, value)) {
                return item;
            }
        }
        long long number = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), number);
        if (error == std::errc() && end == value.data() + value.size()) {
            for (const auto& [name, item] : names) {
                if (static_cast<long long>(item) == number) {
                    return item;
                }
            }
        }
        throw std::invalid_argument("[KVUtility] '" + std::string(value) +
                                    "' is not a value of the enumeration");
    }

private:
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i]))) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace korvel::Commons::Utility
