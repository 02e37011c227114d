// The holder of every game settings record, read from the settings folder:
// GameParameters.json lists, in registration order, each record's field
// name, record type and id, and each record comes from the file named after
// its record type. It registers the records under their ids.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commons/SystemParameters/SettingsRecordTable.h"
#include "commons/SystemParameters/SystemParameterDictionary.h"

namespace korvel::Plovets::CoreGameplay {

class GameParameters {
public:
    static constexpr const char* TableFileName = "GameParameters.json";

    struct Entry {
        std::string field;
        std::string record;
        int id = 0;
        std::shared_ptr<korvel::Commons::ISystemParameters> value;
    };

    // Every error is an engine::SettingsError naming the file and the field.
    static std::shared_ptr<GameParameters> Load(const std::filesystem::path& settingsFolder,
                                                const korvel::Commons::SettingsRecordTable& table);
    explicit GameParameters(std::vector<Entry> entries) : entries_(std::move(entries)) {}
    GameParameters(const GameParameters&) = delete;
    GameParameters& operator=(const GameParameters&) = delete;

    // Adds every record under its id, in table order; an id already present
    // throws, which ends the start.
    void AddGameParameters(korvel::Commons::SystemParameterDictionary& gameSystemArgs) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace korvel::Plovets::CoreGameplay
