// Parsing and comparing dotted app versions.
#include "game/Infrastructure/Utilities/AppVersionUtility.h"

#include <charconv>
#include <mutex>
#include <stdexcept>

#include "engine/core/Application.h"

namespace korvel::Plovets::Infrastructure::Utilities {

namespace {

// Parses dotted versions into three numbers and compares them. Text goes through ParsePart for
// each part, then into AppVersionData, whose CompareTo decides all the newer-than checks. The
// running app's version is parsed once under a lock and shared by the checks against a previous
// version.
std::optional<int> ParsePart(std::string_view part) {
    if (part.empty())
        return std::nullopt;
    int value = 0;
    const char* end = part.data() + part.size();
    auto [stop, error] = std::from_chars(part.data(), end, value);
    // An overflow sets the error, and stop short of the end means trailing characters, so "3b" is
    // refused rather than read as 3; "-1" parses but is negative.
    if (error != std::errc() || stop != end || value < 0)
        return std::nullopt;
    return value;
}

std::mutex& VersionLock() {
    // A function-local static is built on first use, thread-safely, so the lock is ready even
    // during static initialisation.
    static std::mutex lock;
    return lock;
}

}  // namespace

int AppVersionData::CompareTo(const AppVersionData& other) const {
    // The defaulted operator compares major, then minor, then patch, in declaration order, so
    // 1.10.0 beats 1.9.5.
    const auto order = *this <=> other;
    return order > 0 ? 1 : (order < 0 ? -1 : 0);
}

int AppVersionData::CompareTo(const std::any& other) const {
    // The pointer form of any_cast returns null on a type mismatch instead of throwing
    // bad_any_cast.
    const auto* version = std::any_cast<AppVersionData>(&other);
    if (version == nullptr)
        throw std::invalid_argument("Object is not an AppVersionData");
    return CompareTo(*version);
}

std::optional<AppVersionData> AppVersionUtility::TryGetAppVersionData(std::string_view text) {
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        std::size_t dot = text.find('.');
        if (dot == std::string_view::npos && i < 2)
            return std::nullopt;
        std::optional<int> value = ParsePart(text.substr(0, dot));
        if (!value)
            return std::nullopt;
        parts[i] = *value;
        // Skips past the dot; after "1.2." the third part is empty and ParsePart refuses it.
        text = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    }
    return AppVersionData{parts[0], parts[1], parts[2]};
}

AppVersionData AppVersionUtility::GetAppVersionData(std::string_view text) {
    std::optional<AppVersionData> version = TryGetAppVersionData(text);
    if (!version) {
        throw std::invalid_argument("[AppVersionUtility] '" + std::string(text) +
                                    "' is not an app version (major.minor.patch)");
    }
    return *version;
}

bool AppVersionUtility::IsAppVersionNewerOrSame(std::string_view a, std::string_view b) {
    return GetAppVersionData(a).CompareTo(GetAppVersionData(b)) >= 0;
}

bool AppVersionUtility::IsAppVersionNewerThanOther(std::string_view a, std::string_view b) {
    return GetAppVersionData(a).CompareTo(GetAppVersionData(b)) > 0;
}

bool AppVersionUtility::IsCurrentAppVersionNewerOrSame(std::string_view previous) {
    // Returns before parsing, since an empty text would otherwise throw.
    if (previous.empty())
        return true;
    return CurrentAppVersion().CompareTo(GetAppVersionData(previous)) >= 0;
}

bool AppVersionUtility::IsCurrentAppVersionNewerThanOther(std::string_view previous) {
    if (previous.empty())
        return true;
    return CurrentAppVersion().CompareTo(GetAppVersionData(previous)) > 0;
}

std::optional<AppVersionData> AppVersionUtility::currentAppVersion;

const AppVersionData& AppVersionUtility::CurrentAppVersion() {
    std::lock_guard guard(VersionLock());
    if (!currentAppVersion) {
        // If parsing throws, the value stays unset and the next call tries again. Once set it is
        // not reassigned, so the returned reference stays valid after the lock is released.
        currentAppVersion = GetAppVersionData(engine::Application::version());
    }
    return *currentAppVersion;
}

}  // namespace korvel::Plovets::Infrastructure::Utilities
