// The templates of the reward feedback: "PoolableUIDisplayPanel", a see-through layer over
// the whole screen on which reward icons burst around the screen's middle and fly to the
// counters along the top, with the "+N" of the burst under them. It takes no input.
#pragma once

#include <string>

#include <memory>

#include "commons/sorbel/Data/UiElementTemplate.h"
#include "engine/core/Transform.h"
#include "game/UI/Feedback/PoolableUISpawnerSettings.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates {

class FeedbackTemplates {
public:
    // Empty for a name that is not one of these templates.
    static korvel::Commons::Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> table,
                                                             const std::string& name);
    // How one kind of reward icon bursts and flies: scattered around its spawn point, then
    // through `bend` to `target`, a few at a time.
    static std::shared_ptr<Feedback::PoolableUISpawnerSettings> FlightSettings(
        const UiTheme& t, Feedback::PoolableUIType type, const char* poolId,
        engine::Transform& bend, engine::Transform& target);
};

}  // namespace korvel::Plovets::UI::Templates
