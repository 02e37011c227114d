// A dotted app version (major.minor.patch) compared part by part as numbers, so that
// 1.10.0 comes after 1.9.5.
#pragma once

#include <compare>

namespace korvel::Plovets::Infrastructure::Utilities {

struct AppVersionData {
    int major = 0;
    int minor = 0;
    int patch = 0;

    friend auto operator<=>(const AppVersionData&, const AppVersionData&) = default;
};

}  // namespace korvel::Plovets::Infrastructure::Utilities
