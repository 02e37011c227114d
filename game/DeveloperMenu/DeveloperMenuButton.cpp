// The developer-menu key.
#include "game/DeveloperMenu/DeveloperMenuButton.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace korvel::Plovets::DeveloperMenu {

// Looks for Key in the current engine's key list for this frame and, however often it is listed,
// raises the open request once; without an engine it does nothing.
void DeveloperMenuButton::Update() {
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) {
        return;
    }
    const auto& keys = engine->frameInput().keys;
    if (std::find(keys.begin(), keys.end(), Key) != keys.end()) {
        OnDeveloperMenuButtonClicked();
    }
}

}  // namespace korvel::Plovets::DeveloperMenu
