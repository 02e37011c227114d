// Shows the developer-menu button to registered test devices: on such a device it tells
// whoever listens (the home screen) to show its button, then retires its own object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Infrastructure/Developer/IDeveloperSystem.h"

namespace korvel::Plovets::DeveloperMenu {

class DevMenuOpener final : public engine::Component {
public:
    static inline engine::Event<> OnActivateDeveloperMenuButton;

    // Nothing on a device that is not a test device.
    void TryToEnableDevMenuButton(const Infrastructure::IDeveloperSystem& developer);
};

}  // namespace korvel::Plovets::DeveloperMenu
