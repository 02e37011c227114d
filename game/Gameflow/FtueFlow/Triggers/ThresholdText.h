// Reads the integer threshold of a numeric trigger keyword.
#pragma once

#include <charconv>
#include <optional>
#include <string>

#include "commons/Exceptions/ArgumentException.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

// A decimal 32-bit integer; anything else (also none) throws an
// ArgumentException "<keyword> requires a threshold of integer number".
inline int ReadThreshold(const std::optional<std::string>& threshold, const std::string& keyword) {
    int value = 0;
    if (threshold && !threshold->empty()) {
        const char* begin = threshold->data();
        const char* end = begin + threshold->size();
        if (*begin == '+' && end - begin > 1 && begin[1] != '-') {
            ++begin;
        }
        const auto [stop, error] = std::from_chars(begin, end, value);
        if (error == std::errc() && stop == end) {
            return value;
        }
    }
    throw korvel::Commons::ArgumentException(keyword + " requires a threshold of integer number",
                                             "threshold");
}

// Upper case by invariant rules (ASCII letters only change).
inline std::string UpperInvariant(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
