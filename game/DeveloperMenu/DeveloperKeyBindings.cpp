// The developer keys' actions.
#include "game/DeveloperMenu/DeveloperKeyBindings.h"

#include "engine/core/Engine.h"

namespace korvel::Plovets::DeveloperMenu {

void DeveloperKeyBindings::Update() {
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) {
        return;
    }
    for (char key : engine->frameInput().keys) {
        Handle(key);
    }
}

void DeveloperKeyBindings::Handle(char key) {
    // No key is bound.
    (void)key;
}

}  // namespace korvel::Plovets::DeveloperMenu
