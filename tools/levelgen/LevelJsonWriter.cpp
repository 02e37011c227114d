// Lays out level JSON the way the shipped files read: one short line per grid row.
#include "tools/levelgen/LevelJsonWriter.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace plovets::tools {

namespace {

using json = nlohmann::ordered_json;

// Lays out JSON text and saves it by way of a temporary file. FormatInto writes a value on one
// line if it is short and otherwise opens it and calls itself for each child, two spaces deeper.
// Format starts that at indent 0 and ends the text with a line break, and WriteFile puts the
// result on disk.
void FormatInto(const json& value, int indent, std::string& out) {
    const std::string compact = value.dump();
    // At indent 4 a text of 96 characters stays on one line and one of 97 is opened. Plain values
    // and empty containers have nothing to open, so they stay whole at any length.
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
            // Dumping the key as a JSON string adds its quotes and escapes.
            out += json(it.key()).dump() + ": ";
        }
        FormatInto(*it, indent + 2, out);
    }
    out += "\n" + outer + (value.is_object() ? "}" : "]");
}

}  // namespace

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
    // The block above has closed the stream by now. The temporary file lies beside the target, so
    // the rename stays within one directory.
    std::filesystem::rename(temporary, file);
}

}  // namespace plovets::tools
