// Temporary developer key for the window, until the navigation bar exists: it acts only
// through the systems' ordinary operations.
//   s  open the settings panel
// Each key logs what came of it.
#pragma once

#include "engine/core/Component.h"

namespace korvel::Plovets::DeveloperMenu {

class DeveloperKeyBindings final : public engine::Component {
public:
    void Update() override;
    // Acts on one key; unknown keys and a game not started yet do nothing.
    static void Handle(char key);
};

}  // namespace korvel::Plovets::DeveloperMenu
