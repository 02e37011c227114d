// Reads the bookstore's section data: its currencies, its items with their
// looks, and its sections in opening order with their tasks. Every reference
// (a task's currency, item and dependencies, a section's next section) must
// name something the file defines; a bad file is an engine::SettingsError
// naming the file and the field.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Metagame/Bookstore/SectionDataHolder.h"

namespace korvel::Plovets::Metagame {

class BookstoreSectionsLoader {
public:
    BookstoreSectionsLoader() = delete;

    static std::shared_ptr<SectionDataHolder> ReadFile(const std::filesystem::path& file);
    // The file named by `field` of a settings file, in the settings file's
    // folder; anything but a plain file name is refused.
    static std::shared_ptr<SectionDataHolder> ReadBeside(const std::filesystem::path& settingsFile,
                                                         const std::string& fileName,
                                                         const std::string& field);
    // `source` names the data in errors.
    static std::shared_ptr<SectionDataHolder> Read(const nlohmann::json& document,
                                                   const std::string& source);
};

}  // namespace korvel::Plovets::Metagame
