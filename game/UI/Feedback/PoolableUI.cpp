// Equality of flying reward icons.
#include "game/UI/Feedback/PoolableUI.h"

namespace korvel::Plovets::UI::Feedback {

bool PoolableUI::Equals(const engine::Object* other) const {
    if (other == this)
        return true;
    const auto* icon = dynamic_cast<const PoolableUI*>(other);
    return icon != nullptr && Equals(*icon);
}

}  // namespace korvel::Plovets::UI::Feedback
