// Writes level records as the JSON the game loads, one short line per grid row. The fields
// and their names come from the records' own field lists, which the level reader reads by.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/serialization/Fields.h"
#include "engine/serialization/JsonFieldWriter.h"

namespace plovets::tools {

class LevelJsonWriter {
public:
    LevelJsonWriter() = delete;

    // A level, the time table or the level order, its fields in the order of its list.
    template <engine::FieldRecord T>
    static nlohmann::ordered_json ToJson(const T& record) {
        return engine::JsonFieldWriter::Write<nlohmann::ordered_json>(record);
    }

    // Indented JSON in which any value that fits on a line of 100 characters stays on one.
    static std::string Format(const nlohmann::ordered_json& value);

    // Writes `value` to `file`, replacing it only once the whole text is written.
    static void WriteFile(const std::filesystem::path& file, const nlohmann::ordered_json& value);
};

}  // namespace plovets::tools
