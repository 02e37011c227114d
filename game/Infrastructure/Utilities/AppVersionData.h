// A dotted app version (major.minor.patch) compared part by part as numbers, so that
// 1.10.0 comes after 1.9.5.
#pragma once

#include <any>
#include <compare>

namespace korvel::Plovets::Infrastructure::Utilities {

struct AppVersionData {
    int major = 0;
    int minor = 0;
    int patch = 0;

    friend auto operator<=>(const AppVersionData&, const AppVersionData&) = default;

    // 1 when this version is greater at the first differing part, -1 when smaller, 0 when
    // all three parts are equal.
    [[nodiscard]] int CompareTo(const AppVersionData& other) const;
    // The comparison with any value: one that is not an AppVersionData (an empty one
    // included) throws std::invalid_argument "Object is not an AppVersionData".
    [[nodiscard]] int CompareTo(const std::any& other) const;
};

}  // namespace korvel::Plovets::Infrastructure::Utilities
