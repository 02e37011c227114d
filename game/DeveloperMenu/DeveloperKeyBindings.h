// Temporary developer keys for the window, until the lives views and the booster bar
// exist: they act only through the systems' ordinary operations.
//   l  fail the level being played, as a run-out clock does (a life is lost from level 2)
//   c  add 500 coins (a developer build only: the developer system refuses in a release build)
//   1-4  buy the block placer, letter indicator, extra time or freeze time booster
// Each key logs what came of it.
#pragma once

#include "engine/core/Component.h"

namespace korvel::Plovets::DeveloperMenu {

class DeveloperKeyBindings final : public engine::Component {
public:
    static constexpr int CoinGrant = 500;

    void Update() override;
    // Acts on one key; unknown keys and a game not started yet do nothing.
    static void Handle(char key);
};

}  // namespace korvel::Plovets::DeveloperMenu
