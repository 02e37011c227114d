// The desktop's crash reporting: once installed, an uncaught exception or a
// fatal signal writes a report file into a folder before the process ends,
// and the next start can find it there.
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

class CrashReporter {
public:
    static constexpr const char* ReportFileName = "crash_report.txt";
    static constexpr const char* OfferedFileName = "crash_report.offered.txt";

    // Installs the terminate handler and the fatal-signal handlers; reports
    // go to folder/ReportFileName. A second call moves them to the new folder.
    static void Install(const std::filesystem::path& folder);
    [[nodiscard]] static bool IsInstalled();
    // The report a previous run left, if any.
    [[nodiscard]] static std::optional<std::filesystem::path> FindPendingReport(
        const std::filesystem::path& folder);
};

}  // namespace engine
