// Settings record of the section rewards: how many rewards the completion
// panel shows at most, and the section data file whose rewards are paid (the
// same file as the tasks', so both see the same sections).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Metagame/Bookstore/SectionDataHolder.h"

namespace korvel::Plovets::Metagame {

class SectionRewardSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Plovets.Metagame.SectionRewardSystemParameters";

    int MaxRewardCountToDisplay = 0;
    std::string SectionsFile;
    std::shared_ptr<SectionDataHolder> Sections;

    template <class V>
    void Fields(V& v) {
        v("MaxRewardCountToDisplay", MaxRewardCountToDisplay);
        v("SectionsFile", SectionsFile);
    }

    // Reads the record and the section data file beside it; a bad file is an
    // engine::SettingsError naming file and field.
    static std::shared_ptr<SectionRewardSystemParameters> ReadFile(
        const std::filesystem::path& file);
};

}  // namespace korvel::Plovets::Metagame
