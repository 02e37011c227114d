// Script names of the tutorial enumerations: a value is named by its
// enumerator's name, matched exactly (letter case counts), and the names are
// listed in value order.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace korvel::Plovets::Gameflow::FtueFlow::Domain {

template <class Enum, std::size_t N>
[[nodiscard]] std::optional<Enum> FromName(const std::array<const char*, N>& names,
                                           const std::string& name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i]) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

template <class Enum, std::size_t N>
[[nodiscard]] std::string NameOf(const std::array<const char*, N>& names, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::to_string(index);
}

template <std::size_t N>
[[nodiscard]] std::vector<std::string> NameList(const std::array<const char*, N>& names) {
    return {names.begin(), names.end()};
}

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Domain
