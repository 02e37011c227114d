// The payload of the currency-collection effect: which icon kind, and
// whether a burst started placing its icons or one icon landed.
#pragma once

#include "commons/fx/FxArguments.h"
#include "game/UI/Feedback/PoolableUIType.h"

namespace korvel::Plovets::Gameflow::GameFx {

struct CurrencyCollectionFxArgs final : korvel::Commons::Fx::FxArguments::IEventArgs {
    enum class State { Spawned = 0, Collected = 1 };

    CurrencyCollectionFxArgs(UI::Feedback::PoolableUIType type, State state)
        : type(type), state(state) {}

    UI::Feedback::PoolableUIType type;
    State state;
};

}  // namespace korvel::Plovets::Gameflow::GameFx
