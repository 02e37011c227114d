// Appending event lines.
#include "commons/analytics/Providers/EventLogFile.h"

#include <fstream>

#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Application.h"

namespace korvel::Commons::Analytics::Providers {

// Builds one JSON line per event and appends it to a file in the data folder, with a new stream
// for each line. Open fixes the path, and AppendLine calls it when that has not happened yet; a
// later change of data folder counts only after another Open.
void EventLogFile::Open() {
    path_ = std::filesystem::path(engine::Application::persistentDataPath()) / fileName_;
}

void EventLogFile::Append(const std::string& eventName, std::uint16_t eventClass,
                          const nlohmann::ordered_json* properties) {
    nlohmann::ordered_json line = {{"event", eventName}, {"class", eventClass}};
    if (properties) {
        line["properties"] = *properties;
    }
    AppendLine(line);
}

void EventLogFile::AppendLine(const nlohmann::ordered_json& line) {
    if (path_.empty()) {
        Open();
    }
    std::error_code error;
    // The error code is not read: if the folder cannot be made, the stream fails to open and the
    // check below reports it.
    std::filesystem::create_directories(path_.parent_path(), error);
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    // An indent of -1 keeps the record on one line. The replace handler substitutes invalid UTF-8,
    // where the default handler would throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out && !failureLogged_) {
        failureLogged_ = true;
        Utility::Debug::DebugWrapper::LogError("[Analytics] " + path_.string() +
                                               ": cannot be written; events are dropped");
    }
}

}  // namespace korvel::Commons::Analytics::Providers
