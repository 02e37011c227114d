// Reading the bookstore settings and the section data they name.
#include "game/Metagame/Bookstore/BookstoreParameters.h"

#include "engine/serialization/JsonSettingsReader.h"
#include "game/Metagame/Bookstore/BookstoreSectionsLoader.h"

namespace korvel::Plovets::Metagame {

std::shared_ptr<BookstoreParameters> BookstoreParameters::ReadFile(
    const std::filesystem::path& file) {
    auto record = engine::JsonSettingsReader::ReadFile<BookstoreParameters>(file);
    record->Sections =
        BookstoreSectionsLoader::ReadBeside(file, record->SectionsFile, "SectionsFile");
    return record;
}

}  // namespace korvel::Plovets::Metagame
