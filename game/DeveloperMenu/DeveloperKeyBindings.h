// Temporary developer keys for the window, until the booster bar and the developer menu
// exist: they act only through the systems' ordinary operations.
//   n  raise the level index, as a won level does (lives count from level number 2)
//   1-4  buy the block placer, letter indicator, extra time or freeze time booster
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
