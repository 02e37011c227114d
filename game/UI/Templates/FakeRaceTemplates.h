// The race's UI: "FakeRacePanel" (its four faces: join, running with one row per participant,
// won with the rewards to collect, and lost) and the race button the left side bar holds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Data/UiElementTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Metagame/Widgets/IWidget.h"

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

namespace FakeRaceTemplates {

const std::vector<std::string>& Names();
// Empty for a name that is not one of Names().
korvel::Commons::Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                                   const std::string& name);
// Makes a side-bar widget card the race button: its caption shows the time left, its fill the
// part of the race still to run, and a press runs the button's command.
Metagame::WidgetHandle AttachFakeRaceButton(engine::Image& card, engine::Image& fill,
                                            engine::Text& caption);

}  // namespace FakeRaceTemplates

}  // namespace korvel::Plovets::UI::Templates
