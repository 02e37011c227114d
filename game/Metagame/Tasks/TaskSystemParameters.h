// Settings record of the bookstore tasks: the bookstore's sections, read from
// the section data file the record names.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Metagame/Bookstore/SectionDataHolder.h"

namespace korvel::Plovets::Metagame {

class TaskSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Plovets.Metagame.TaskSystemParameters";

    // A file name in the settings folder.
    std::string SectionsFile;
    std::shared_ptr<SectionDataHolder> Sections;

    template <class V>
    void Fields(V& v) {
        v("SectionsFile", SectionsFile);
    }

    // Reads the record and the section data file beside it; a bad file is an
    // engine::SettingsError naming file and field.
    static std::shared_ptr<TaskSystemParameters> ReadFile(const std::filesystem::path& file);
};

}  // namespace korvel::Plovets::Metagame
