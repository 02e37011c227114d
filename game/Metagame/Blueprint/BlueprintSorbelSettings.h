// The UI settings extension that lists the bookstore plugin's own element
// templates for the UI framework. This game's screens do not use them, so
// the game adds no such extension to its UI settings.
#pragma once

#include "commons/sorbel/Data/UiSettingExtensionBase.h"

namespace korvel::Plovets::Metagame::Blueprint {

struct BlueprintSorbelSettings : korvel::Commons::Sorbel::UiSettingExtensionBase {};

}  // namespace korvel::Plovets::Metagame::Blueprint
