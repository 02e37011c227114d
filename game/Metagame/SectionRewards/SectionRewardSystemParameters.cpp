// Reading the section reward settings and the section data they name.
#include "game/Metagame/SectionRewards/SectionRewardSystemParameters.h"

#include "engine/serialization/JsonSettingsReader.h"
#include "game/Metagame/Bookstore/BookstoreSectionsLoader.h"

namespace korvel::Plovets::Metagame {

// Reads the settings record first, because the record names the section data file that is then
// read from beside it. The limit is checked in between, so a bad one is reported before any
// section data is loaded.
std::shared_ptr<SectionRewardSystemParameters> SectionRewardSystemParameters::ReadFile(
    const std::filesystem::path& file) {
    auto record = engine::JsonSettingsReader::ReadFile<SectionRewardSystemParameters>(file);
    // Zero passes.
    if (record->MaxRewardCountToDisplay < 0) {
        engine::JsonSettingsReader::Fail(file.string(), "MaxRewardCountToDisplay",
                                         "must not be negative");
    }
    record->Sections =
        BookstoreSectionsLoader::ReadBeside(file, record->SectionsFile, "SectionsFile");
    return record;
}

}  // namespace korvel::Plovets::Metagame
