// A flying reward icon spawned or landed.
#pragma once

#include <cstdint>

#include "commons/fx/FxArguments.h"
#include "game/UI/Feedback/PoolableUIType.h"

namespace korvel::Plovets::Gameflow::GameFx {

using UI::Feedback::PoolableUIType;

// Carries the icon's kind and whether it has spawned or been collected to the effect listeners,
// which receive it as the general event argument type and cast it back.
struct CurrencyCollectionFxArgs final : korvel::Commons::Fx::FxArguments::IEventArgs {
    enum class State : std::int32_t { Spawned = 0, Collected = 1 };
    CurrencyCollectionFxArgs(PoolableUIType iconType, State iconState)
        : type(iconType), state(iconState) {}
    PoolableUIType type;
    State state;
};

}  // namespace korvel::Plovets::Gameflow::GameFx
