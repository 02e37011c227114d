// Parsing and comparing dotted app versions.
#include "game/Infrastructure/Utilities/AppVersionUtility.h"

#include <charconv>

namespace korvel::Plovets::Infrastructure::Utilities {

namespace {

std::optional<int> ParsePart(std::string_view part) {
    if (part.empty())
        return std::nullopt;
    int value = 0;
    const char* end = part.data() + part.size();
    auto [stop, error] = std::from_chars(part.data(), end, value);
    if (error != std::errc() || stop != end || value < 0)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<AppVersionData> AppVersionUtility::GetAppVersionData(std::string_view text) {
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        std::size_t dot = text.find('.');
        if (dot == std::string_view::npos && i < 2)
            return std::nullopt;
        std::optional<int> value = ParsePart(text.substr(0, dot));
        if (!value)
            return std::nullopt;
        parts[i] = *value;
        text = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    }
    return AppVersionData{parts[0], parts[1], parts[2]};
}

bool AppVersionUtility::IsAppVersionNewerOrSame(std::string_view a, std::string_view b) {
    std::optional<AppVersionData> first = GetAppVersionData(a);
    std::optional<AppVersionData> second = GetAppVersionData(b);
    if (!first || !second)
        return false;
    return *first >= *second;
}

}  // namespace korvel::Plovets::Infrastructure::Utilities
