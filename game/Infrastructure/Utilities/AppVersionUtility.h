// Comparisons of dotted app versions. The saved in-progress level uses them to tell
// whether a record was written by an app at least as new as the level's own data.
#pragma once

#include <optional>
#include <string_view>

#include "game/Infrastructure/Utilities/AppVersionData.h"

namespace korvel::Plovets::Infrastructure::Utilities {

class AppVersionUtility {
public:
    AppVersionUtility() = delete;

    // The first three dot-separated parts as whole numbers; further parts are ignored.
    // None when there are fewer than three parts or a part is not a whole number, so a
    // damaged version text is something the caller decides about rather than a crash.
    static std::optional<AppVersionData> GetAppVersionData(std::string_view text);

    // a >= b. False when either text is not a version.
    static bool IsAppVersionNewerOrSame(std::string_view a, std::string_view b);
};

}  // namespace korvel::Plovets::Infrastructure::Utilities
