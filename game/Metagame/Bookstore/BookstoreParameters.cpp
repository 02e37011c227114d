// Reading the bookstore settings and the section data they name.
#include "game/Metagame/Bookstore/BookstoreParameters.h"

#include <cstdint>
#include <limits>

#include "commons/multiplecurrencysystem/CurrencyIds.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "game/Metagame/Bookstore/BookstoreSectionsLoader.h"

namespace korvel::Plovets::Metagame {

std::shared_ptr<BookstoreParameters> BookstoreParameters::ReadFile(
    const std::filesystem::path& file) {
    auto record = engine::JsonSettingsReader::ReadFile<BookstoreParameters>(file);
    record->Sections =
        BookstoreSectionsLoader::ReadBeside(file, record->SectionsFile, "SectionsFile");
    // The first visit opens this section: an unknown id would stop the
    // bookstore only then, so it stops the start instead.
    if (!record->Sections->Find(record->FirstSectionId)) {
        engine::JsonSettingsReader::Fail(file.string(), "FirstSectionId",
                                         "names no section: '" + record->FirstSectionId + "'");
    }
    // The wallet counts in 32-bit amounts.
    if (record->EditCost.value < 0 ||
        record->EditCost.value > std::numeric_limits<std::int32_t>::max()) {
        engine::JsonSettingsReader::Fail(file.string(), "EditCost.value",
                                         "must be between 0 and 2147483647");
    }
    // A commit short of its price opens the golden-hammer offer, which sells golden hammers
    // and flies them to their counter on the top bar: a price in another currency could never
    // be bought there.
    const std::string goldenHammer =
        korvel::Commons::MultipleCurrencySystem::CurrencyIds::GOLDEN_HAMMER;
    if (record->EditCost.currencyId != goldenHammer) {
        engine::JsonSettingsReader::Fail(file.string(), "EditCost.currencyId",
                                         "must be '" + goldenHammer + "', the currency the "
                                         "golden-hammer offer sells, not '" +
                                             record->EditCost.currencyId + "'");
    }
    if (record->BookstoreStartupLevelIndex < 0) {
        engine::JsonSettingsReader::Fail(
            file.string(), "BookstoreStartupLevelIndex",
            "must be 0 or more, not " + std::to_string(record->BookstoreStartupLevelIndex));
    }
    return record;
}

}  // namespace korvel::Plovets::Metagame
