// Writes level records as the JSON the game loads, one short line per grid row.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Data/LevelDatum.h"
#include "game/Data/TimeLimitedLevelsData.h"
#include "game/Level/LevelOrderContainer.h"

namespace plovets::tools {

class LevelJsonWriter {
public:
    LevelJsonWriter() = delete;

    static nlohmann::ordered_json ToJson(const korvel::Plovets::Data::LevelDatum& level);
    static nlohmann::ordered_json ToJson(const korvel::Plovets::Data::TimeLimitedLevelsData& table);
    static nlohmann::ordered_json ToJson(const korvel::Plovets::Level::LevelOrderContainer& order);

    // Indented JSON in which any value that fits on a line of 100 characters stays on one.
    static std::string Format(const nlohmann::ordered_json& value);

    // Writes `value` to `file`, replacing it only once the whole text is written.
    static void WriteFile(const std::filesystem::path& file, const nlohmann::ordered_json& value);
};

}  // namespace plovets::tools
