// Haptic requests through the game's registry.
#include "game/Infrastructure/Haptics/HapticRequest.h"

#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"

namespace korvel::Plovets::Infrastructure {

// Forwards to the running infrastructure's haptic system; a request made before the infrastructure
// or its haptic system exists is dropped, not kept for later.
void RequestHaptic(HapticFeedbackType type) {
    InfrastructureFeature* infra = Init::GameSystems::Infra();
    if (infra == nullptr || !infra->HapticSystem) {
        return;
    }
    infra->HapticSystem->Trigger(type);
}

}  // namespace korvel::Plovets::Infrastructure
