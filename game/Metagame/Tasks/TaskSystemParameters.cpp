// Reading the task settings and the section data they name.
#include "game/Metagame/Tasks/TaskSystemParameters.h"

#include "engine/serialization/JsonSettingsReader.h"
#include "game/Metagame/Bookstore/BookstoreSectionsLoader.h"

namespace korvel::Plovets::Metagame {

std::shared_ptr<TaskSystemParameters> TaskSystemParameters::ReadFile(
    const std::filesystem::path& file) {
    auto record = engine::JsonSettingsReader::ReadFile<TaskSystemParameters>(file);
    const std::filesystem::path name(record->SectionsFile);
    // Only a plain file name: the setting cannot point the game elsewhere.
    if (name.empty() || name != name.filename() || name == "." || name == "..") {
        engine::JsonSettingsReader::Fail(file.string(), "SectionsFile",
                                         "must be a file name in the settings folder");
    }
    record->Sections = BookstoreSectionsLoader::ReadFile(file.parent_path() / name);
    return record;
}

}  // namespace korvel::Plovets::Metagame
