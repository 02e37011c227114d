// Settings record of the bookstore: its sections (read from the section data
// file the record names), the first section, the level from which the game
// starts in the bookstore, when the workbench hides, and the price and time
// limit of an item edit.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/multiplecurrencysystem/CurrencyValue.h"
#include "commons/multiplecurrencysystem/CurrencyValueFields.h"
#include "game/Metagame/Bookstore/SectionDataHolder.h"

namespace korvel::Plovets::Metagame {

class BookstoreParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Plovets.Metagame.BookstoreParameters";

    // A file name in the settings folder; empty leaves Sections as set in code.
    std::string SectionsFile;
    std::shared_ptr<SectionDataHolder> Sections;
    int BookstoreStartupLevelIndex = 0;
    int ItemCountToHideWorkbench = 5;
    std::string FirstSectionId = "Section_1";
    korvel::Commons::MultipleCurrencySystem::CurrencyValue EditCost;
    // Seconds of game time the edit mode stays on without a choice.
    float EditDisableTimerDuration = 0;

    template <class V>
    void Fields(V& v) {
        v("SectionsFile", SectionsFile);
        v("BookstoreStartupLevelIndex", BookstoreStartupLevelIndex);
        v("ItemCountToHideWorkbench", ItemCountToHideWorkbench);
        v("FirstSectionId", FirstSectionId);
        v("EditCost", EditCost);
        v("EditDisableTimerDuration", EditDisableTimerDuration);
    }

    // Reads the record and the section data file beside it; a bad file is an
    // engine::SettingsError naming file and field.
    static std::shared_ptr<BookstoreParameters> ReadFile(const std::filesystem::path& file);
};

}  // namespace korvel::Plovets::Metagame
