// Reads the UI settings record (assets/Settings/UiSettings.json) and gives
// each element template and layer overlay its builder from the game's
// template table. A bad file stops the start with a SettingsError naming the
// file and the field: a missing or ill-typed field, a layer or element id
// listed twice (over the settings and its extensions), a template or
// overlay the table does not know, or a default layer that is not a layer.
#pragma once

#include <filesystem>
#include <memory>

#include "commons/sorbel/Data/UiSettings.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI {

class UiSettingsLoader {
public:
    static korvel::Commons::Sorbel::UiSettings Load(
        const std::filesystem::path& file,
        const std::shared_ptr<const Templates::UiTemplates>& templates);
    // Adds the element templates of an extension file ({"Elements": [...]}) to settings,
    // checked as Load checks its own: an id already listed, an unknown template or layer
    // stops the start naming this file and the field.
    static void AddExtension(korvel::Commons::Sorbel::UiSettings& settings,
                             const std::filesystem::path& file,
                             const std::shared_ptr<const Templates::UiTemplates>& templates);
};

}  // namespace korvel::Plovets::UI
