// Writing crash reports from the terminate handler and signal handlers.
#include "engine/services/CrashReporter.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <exception>
#include <string>

namespace engine {

namespace {

// A signal handler may only use what it finds ready: the report's path is
// kept in a fixed buffer set at install time.
char reportPath[4096] = {};
// Leaves a short text report on disk when the process dies, and lets a later run look for it.
// Installing fixes the report's path first and then hooks the terminate handler and five fatal
// signals. Either handler opens the same file, writes what it knows and then lets the process die.
// Each report replaces the one before it, since the file is truncated on opening.
bool installed = false;

// write may take only part of the text, so the loop goes on from where it stopped; an error or a
// zero result drops the rest.
void WriteText(int fd, const char* text) {
    std::size_t length = std::strlen(text);
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0) {
            return;
        }
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

// Gives a negative descriptor on failure; both handlers then skip the report but still end the
// process.
int OpenReport() {
    return ::open(reportPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
}

void OnFatalSignal(int signal) {
    const int fd = OpenReport();
    if (fd >= 0) {
        WriteText(fd, "Plovets crash report\nkind: fatal signal\nsignal: ");
        const char* name = signal == SIGSEGV   ? "SIGSEGV"
                           : signal == SIGABRT ? "SIGABRT"
                           : signal == SIGFPE  ? "SIGFPE"
                           : signal == SIGILL  ? "SIGILL"
                           : signal == SIGBUS  ? "SIGBUS"
                                               : "other";
        WriteText(fd, name);
        WriteText(fd, "\n");
        ::close(fd);
    }
    // With the default action back in place, raising the signal again ends the process by that
    // same signal instead of entering this handler once more.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void OnTerminate() {
    std::string what = "unknown exception";
    if (auto error = std::current_exception()) {
        // Rethrowing is how the message is reached: a std::exception gives its what(), and any
        // other type keeps "unknown exception".
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
    } else {
        what = "terminate called without an exception";
    }
    const int fd = OpenReport();
    if (fd >= 0) {
        WriteText(fd, "Plovets crash report\nkind: uncaught exception\nmessage: ");
        WriteText(fd, what.c_str());
        WriteText(fd, "\n");
        ::close(fd);
    }
    // The abort that follows is the same crash: it must not overwrite this report.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

}  // namespace

void CrashReporter::Install(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overload reports failure without throwing, and the result is ignored, so
    // installing goes on without the folder.
    std::filesystem::create_directories(folder, error);
    const std::string path = (folder / ReportFileName).string();
    // Copies at most 4095 characters, so the last byte of the zeroed buffer stays as the
    // terminator. This comes before the handlers are set because they read the path.
    std::strncpy(reportPath, path.c_str(), sizeof reportPath - 1);
    std::set_terminate(OnTerminate);
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) {
        std::signal(signal, OnFatalSignal);
    }
    installed = true;
}

bool CrashReporter::IsInstalled() {
    return installed;
}

std::optional<std::filesystem::path> CrashReporter::FindPendingReport(
    const std::filesystem::path& folder) {
    const auto path = folder / ReportFileName;
    std::error_code error;
    // A failed lookup counts as no report. The file is left in place, so it is found again until
    // something removes it.
    if (std::filesystem::is_regular_file(path, error)) {
        return path;
    }
    return std::nullopt;
}

}  // namespace engine
