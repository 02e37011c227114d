// Text checks for names and passwords. Lengths count UTF-16 units, as the
// limits were chosen for.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvel::Commons::Utility {

class FormatUtility {
public:
    // True for text that is empty after trimming white space.
    static bool IsNullOrEmptyString(std::string_view value);
    static std::string ReturnEmptyStringIfNull(const std::string* value) {
        return value == nullptr ? std::string() : *value;
    }
    static bool IsUsernameValid(std::string_view username, std::size_t minLength,
                                std::size_t maxLength) {
        return IsLengthBetweenLimits(username, minLength, maxLength);
    }
    static bool IsLengthBetweenLimits(std::string_view s, std::size_t minLength,
                                      std::size_t maxLength) {
        const auto length = Utf16Length(s);
        return minLength <= length && length <= maxLength;
    }
    static bool IsPasswordValid(std::string_view password, std::size_t minLength) {
        return password.find(' ') == std::string_view::npos && Utf16Length(password) >= minLength;
    }
    static bool IsLengthEqualOrLongerThan(std::string_view s, std::size_t minLength) {
        return Utf16Length(s) >= minLength;
    }
    static bool IsLengthEqualOrShorterThan(std::string_view s, std::size_t maxLength) {
        return Utf16Length(s) <= maxLength;
    }
    // UTF-16 units of UTF-8 text: two for characters beyond the basic plane.
    static std::size_t Utf16Length(std::string_view utf8);
};

}  // namespace korvel::Commons::Utility
