// Reading the task settings and the section data they name.
#include "game/Metagame/Tasks/TaskSystemParameters.h"

#include "engine/serialization/JsonSettingsReader.h"
#include "game/Metagame/Bookstore/BookstoreSectionsLoader.h"

namespace korvel::Plovets::Metagame {

std::shared_ptr<TaskSystemParameters> TaskSystemParameters::ReadFile(
    const std::filesystem::path& file) {
    auto record = engine::JsonSettingsReader::ReadFile<TaskSystemParameters>(file);
    record->Sections =
        BookstoreSectionsLoader::ReadBeside(file, record->SectionsFile, "SectionsFile");
    return record;
}

}  // namespace korvel::Plovets::Metagame
