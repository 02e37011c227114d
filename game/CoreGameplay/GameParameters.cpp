// Reading and registering the game's settings records.
#include "game/CoreGameplay/GameParameters.h"

#include "engine/serialization/JsonSettingsReader.h"

namespace korvel::Plovets::CoreGameplay {

namespace {

// Builds the settings holder in one pass over the table file and later hands its records to the
// dictionary. Load reads the whole file into Table through the Fields visitors, then checks each
// row and loads its record before going on to the next. The finished entries keep the row order,
// and AddGameParameters walks them in that order, so the order of rows in the file decides the
// order of registration.
struct TableRow {
    std::string field;
    std::string record;
    int id = 0;

    template <class V>
    void Fields(V& v) {
        v("field", field);
        v("record", record);
        v("id", id);
    }
};

struct Table {
    std::vector<TableRow> records;

    template <class V>
    void Fields(V& v) {
        v("records", records);
    }
};

}  // namespace

std::shared_ptr<GameParameters> GameParameters::Load(
    const std::filesystem::path& settingsFolder,
    const korvel::Commons::SettingsRecordTable& table) {
    using engine::JsonSettingsReader;
    const auto tableFile = settingsFolder / TableFileName;
    const std::string source = tableFile.string();
    Table rows;
    JsonSettingsReader::Read(JsonSettingsReader::ParseFile(tableFile), rows, source);

    std::vector<Entry> entries;
    for (std::size_t i = 0; i < rows.records.size(); ++i) {
        const auto& row = rows.records[i];
        // Gives errors a path into the file, counted from zero: a bad id in the third row is
        // reported at records[2].id.
        const std::string where = "records[" + std::to_string(i) + "]";
        if (row.field.empty()) {
            JsonSettingsReader::Fail(source, where + ".field", "must not be empty");
        }
        if (!table.Contains(row.record)) {
            JsonSettingsReader::Fail(
                source, where + ".record",
                "names '" + row.record + "', which is not a known settings record type");
        }
        // Entries holds only the rows already accepted, so the later of two equal ids gets the
        // blame: ids 4, 7, 4 fail at records[2].id and name the first row's field.
        for (const auto& earlier : entries) {
            if (earlier.id == row.id) {
                JsonSettingsReader::Fail(
                    source, where + ".id",
                    "repeats id " + std::to_string(row.id) + ", already used by " + earlier.field);
            }
        }
        // Loading comes after the checks, so table.Load is asked only for a record type it
        // contains.
        entries.push_back({row.field, row.record, row.id, table.Load(row.record, settingsFolder)});
    }
    return std::make_shared<GameParameters>(std::move(entries));
}

void GameParameters::AddGameParameters(
    korvel::Commons::SystemParameterDictionary& gameSystemArgs) const {
    for (const auto& entry : entries_) {
        gameSystemArgs.Add(entry.id, entry.value);
    }
}

}  // namespace korvel::Plovets::CoreGameplay
