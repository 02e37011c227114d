// The developer panels' templates, kept apart from the player's screens: "DeveloperMenuPanel"
// (grants, level jump, the tools), "DeveloperTuningPanel" (live values), "LevelAnalyzerPanel"
// (the level analyser's console), "CrashControlPanel" (crash tests) and "AdDeveloperPanel"
// (the ad service's state and test ads). Each is a themed card
// of a DeveloperPanel whose labels and buttons are bound to the developer menu by name.
// Their entries are in assets/Settings/DeveloperUiSettings.json, which only a developer
// build reads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Data/UiElementTemplate.h"

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

class DeveloperTemplates {
public:
    DeveloperTemplates() = delete;

    static const std::vector<std::string>& Names();
    // Empty for a name that is not a developer template; the builder keeps templates alive.
    static korvel::Commons::Sorbel::UiElementBuilder Element(
        std::shared_ptr<const UiTemplates> templates, const std::string& name);
};

}  // namespace korvel::Plovets::UI::Templates
