// Comparisons of dotted app versions. The saved in-progress level uses them to tell
// whether a record was written by an app at least as new as the level's own data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/Infrastructure/Utilities/AppVersionData.h"

namespace korvel::Plovets::Infrastructure::Utilities {

class AppVersionUtility {
public:
    AppVersionUtility() = delete;

    // The first three dot-separated parts as whole numbers; further parts are ignored.
    // A text with fewer than three parts, or a part that is not a whole number, throws
    // std::invalid_argument naming the text: a damaged version must never quietly count
    // as older or newer.
    [[nodiscard]] static AppVersionData GetAppVersionData(std::string_view text);
    // The same parse without the error, for callers that decide about a damaged text.
    [[nodiscard]] static std::optional<AppVersionData> TryGetAppVersionData(std::string_view text);

    // a >= b; throws as GetAppVersionData for a text that is not a version.
    [[nodiscard]] static bool IsAppVersionNewerOrSame(std::string_view a, std::string_view b);
    // a > b; throws as GetAppVersionData for a text that is not a version.
    [[nodiscard]] static bool IsAppVersionNewerThanOther(std::string_view a, std::string_view b);
    // True when previous is empty (no version recorded); else running version >= previous.
    [[nodiscard]] static bool IsCurrentAppVersionNewerOrSame(std::string_view previous);
    // True when previous is empty; else running version > previous.
    [[nodiscard]] static bool IsCurrentAppVersionNewerThanOther(std::string_view previous);

    // The running app's version, parsed on first use and kept for the run.
    [[nodiscard]] static const AppVersionData& CurrentAppVersion();

private:
    static std::optional<AppVersionData> currentAppVersion;
};

}  // namespace korvel::Plovets::Infrastructure::Utilities
