// The desktop stand-in of an outside event service: each event is appended
// as one JSON line to a file of the data folder, so a player can see what
// would be sent. Nothing leaves the machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace korvel::Commons::Analytics::Providers {

class EventLogFile {
public:
    // fileName is relative to the data folder, read when the file opens.
    explicit EventLogFile(std::string fileName) : fileName_(std::move(fileName)) {}

    // Fixes the file's place in the current data folder.
    void Open();
    // {"event": name, "class": n, "properties": {...}} (properties only when
    // given). A failed write is logged once and the event dropped.
    void Append(const std::string& eventName, std::uint16_t eventClass,
                const nlohmann::ordered_json* properties);
    // Any one-line record, for services whose events have another shape.
    void AppendLine(const nlohmann::ordered_json& line);

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    std::string fileName_;
    std::filesystem::path path_;
    bool failureLogged_ = false;
};

}  // namespace korvel::Commons::Analytics::Providers
