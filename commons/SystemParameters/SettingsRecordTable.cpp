// Record type lookups of the settings table.
#include "commons/SystemParameters/SettingsRecordTable.h"

#include <stdexcept>

namespace korvel::Commons {

// Registration fills a map from type name to reader and loading runs the reader found there; a
// repeated name throws and leaves the first reader in place.
void SettingsRecordTable::Register(const std::string& recordType, Reader reader) {
    if (!readers_.emplace(recordType, std::move(reader)).second) {
        throw std::logic_error("[Settings] The record type " + recordType + " is registered twice");
    }
}

std::shared_ptr<ISystemParameters> SettingsRecordTable::Load(
    const std::string& recordType, const std::filesystem::path& folder) const {
    auto found = readers_.find(recordType);
    if (found == readers_.end()) {
        throw engine::SettingsError("[Settings] " + recordType +
                                    " is not a known settings record type");
    }
    // Reached only for registered names, so an unknown one never becomes a path. Folder "settings"
    // and type "Foo" give "settings/Foo.json".
    return found->second(folder / (recordType + ".json"));
}

}  // namespace korvel::Commons
