// Reading the analytics tracker's settings and the section file they name.
#include "game/Infrastructure/Analytic/PlovetsAnalyticSystemParameters.h"

#include "engine/serialization/JsonSettingsReader.h"
#include "game/Metagame/Bookstore/BookstoreSectionsLoader.h"

namespace korvel::Plovets::Infrastructure::Analytic {

// Reads the record through the JSON reader, checks the lower limit on the gameplay record count,
// then loads the section data the record names, so the caller gets a record whose holder is
// already filled.
std::shared_ptr<PlovetsAnalyticSystemParameters> PlovetsAnalyticSystemParameters::ReadFile(
    const std::filesystem::path& file) {
    auto record = engine::JsonSettingsReader::ReadFile<PlovetsAnalyticSystemParameters>(file);
    if (record->gameplayRecordLimit < 2) {
        engine::JsonSettingsReader::Fail(
            file.string(), "gameplayRecordLimit",
            "must be at least 2, not " + std::to_string(record->gameplayRecordLimit));
    }
    // Without a file name sectionDataHolder stays null, and the tracker then builds its meta
    // reports with empty slot lists.
    if (!record->SectionsFile.empty()) {
        record->sectionDataHolder =
            Metagame::BookstoreSectionsLoader::ReadBeside(file, record->SectionsFile, "SectionsFile");
    }
    return record;
}

}  // namespace korvel::Plovets::Infrastructure::Analytic
