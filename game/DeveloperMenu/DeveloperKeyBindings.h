// Temporary developer keys for the window, until the developer menu
// exists: they act only through the systems' ordinary operations.
//   n  raise the level index, as a won level does (lives count from level number 2)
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
