// Writes level records as the JSON the game loads, one short line per grid row.
#include "tools/levelgen/LevelJsonWriter.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/serialization/Fields.h"

namespace plovets::tools {

namespace {

using json = nlohmann::ordered_json;

// Names from the enumerations' own tables, which the level reader reads by.
template <class Enum>
std::string NameOf(Enum value) {
    const auto name = engine::EnumToName(value);
    if (!name) {
        throw std::invalid_argument("[LevelJsonWriter] a value without a name in level data: " +
                                    std::to_string(static_cast<int>(value)));
    }
    return std::string(*name);
}

json Rows(const std::vector<korvel::Plovets::Data::RowData>& rows) {
    json array = json::array();
    for (const auto& row : rows) {
        json cells = json::array();
        for (const auto element : row.rowGridElements) {
            cells.push_back(NameOf(element));
        }
        array.push_back({{"rowGridElements", cells}});
    }
    return array;
}

void FormatInto(const json& value, int indent, std::string& out) {
    const std::string compact = value.dump();
    if (static_cast<int>(compact.size()) + indent <= 100 || !value.is_structured() ||
        value.empty()) {
        out += compact;
        return;
    }
    const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
    const std::string outer(static_cast<std::size_t>(indent), ' ');
    out += value.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) {
            out += ",\n";
        }
        first = false;
        out += inner;
        if (value.is_object()) {
            out += json(it.key()).dump() + ": ";
        }
        FormatInto(*it, indent + 2, out);
    }
    out += "\n" + outer + (value.is_object() ? "}" : "]");
}

}  // namespace

json LevelJsonWriter::ToJson(const korvel::Plovets::Data::LevelDatum& level) {
    json phases = json::array();
    for (const auto& phase : level.phaseData) {
        json blocks = json::array();
        for (const auto& block : phase.blockDataArray) {
            json positions = json::array();
            for (const auto& p : block.correctPositions) {
                positions.push_back({{"x", p.x}, {"y", p.y}});
            }
            blocks.push_back(
                {{"rowDataArray", Rows(block.rowDataArray)}, {"correctPositions", positions}});
        }
        json keys = json::array();
        for (const auto& key : phase.lockKeysArray) {
            keys.push_back({{"word", key.word}, {"type", NameOf(key.type)}});
        }
        json lockRows = json::array();
        for (const auto& row : phase.lockGridData.lockRowDataArray) {
            json cells = json::array();
            for (const auto type : row.lockArray) {
                cells.push_back(NameOf(type));
            }
            lockRows.push_back({{"lockArray", cells}});
        }
        json entry;
        entry["phaseGridData"] = {{"rowDataArray", Rows(phase.phaseGridData.rowDataArray)}};
        entry["blockDataArray"] = blocks;
        entry["phaseWords"] = phase.phaseWords;
        entry["usesCustomSpawnAreaSettings"] = phase.usesCustomSpawnAreaSettings;
        entry["usesCustomGridAreaOffsets"] = phase.usesCustomGridAreaOffsets;
        entry["lockKeysArray"] = keys;
        entry["lockGridData"] = {{"lockRowDataArray", lockRows}};
        phases.push_back(entry);
    }
    json out;
    out["levelName"] = level.levelName;
    out["difficulty"] = NameOf(level.difficulty);
    out["tutorialID"] = level.tutorialID;
    out["appVersion"] = level.appVersion;
    out["phaseData"] = phases;
    return out;
}

json LevelJsonWriter::ToJson(const korvel::Plovets::Data::TimeLimitedLevelsData& table) {
    json entries = json::array();
    for (const auto& entry : table.levelTimeData.LevelTimeDataArray) {
        entries.push_back({{"levelName", entry.levelName},
                           {"timeLimit", entry.timeLimit},
                           {"firstThreshold", entry.firstThreshold},
                           {"secondThreshold", entry.secondThreshold}});
    }
    return {{"levelTimeData", {{"LevelTimeDataArray", entries}}}};
}

json LevelJsonWriter::ToJson(const korvel::Plovets::Level::LevelOrderContainer& order) {
    return {{"levelNamesInOrder", order.levelNamesInOrder}};
}

std::string LevelJsonWriter::Format(const json& value) {
    std::string out;
    FormatInto(value, 0, out);
    return out + "\n";
}

void LevelJsonWriter::WriteFile(const std::filesystem::path& file, const json& value) {
    const auto temporary = file.string() + ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << Format(value);
        if (!stream) {
            throw std::runtime_error("levelgen: cannot write " + temporary);
        }
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace plovets::tools
