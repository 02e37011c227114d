// Relays the end of an authored multiplier animation (the multiplier text has finished
// moving) to whoever set it up.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace korvel::Plovets::UI::Elements::CollectedCurrency {

class CollectedCurrencyRVAnimation final : public engine::Component {
public:
    void Setup(std::function<void()> action) { onMultiplierTextMovementCompleted = std::move(action); }
    void OnMultiplierTextMovementCompleted() {
        if (onMultiplierTextMovementCompleted)
            onMultiplierTextMovementCompleted();
    }

private:
    std::function<void()> onMultiplierTextMovementCompleted;
};

}  // namespace korvel::Plovets::UI::Elements::CollectedCurrency
