// The closed table of settings record types that may be read from settings
// files, by record type name. A file can only name a record type listed
// here; each type is read through its field list, or by its own reader when
// its JSON form depends on more than its fields.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "engine/serialization/JsonSettingsReader.h"

namespace korvel::Commons {

class SettingsRecordTable {
public:
    using Reader = std::function<std::shared_ptr<ISystemParameters>(const std::filesystem::path&)>;

    SettingsRecordTable() = default;
    SettingsRecordTable(const SettingsRecordTable&) = delete;
    SettingsRecordTable& operator=(const SettingsRecordTable&) = delete;

    template <class T>
    void Register(const std::string& recordType) {
        Register(recordType,
                 [](const std::filesystem::path& file) -> std::shared_ptr<ISystemParameters> {
                     return engine::JsonSettingsReader::ReadFile<T>(file);
                 });
    }
    // A second registration of a name throws std::logic_error.
    void Register(const std::string& recordType, Reader reader);
    bool Contains(const std::string& recordType) const { return readers_.contains(recordType); }
    // Reads "<recordType>.json" in folder; an unknown type or a bad file
    // throws engine::SettingsError naming them.
    std::shared_ptr<ISystemParameters> Load(const std::string& recordType,
                                            const std::filesystem::path& folder) const;

private:
    std::map<std::string, Reader> readers_;
};

}  // namespace korvel::Commons
