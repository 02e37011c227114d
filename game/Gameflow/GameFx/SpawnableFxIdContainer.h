// The spawn and landing sounds of one kind of flying reward icon, with the
// game time each last played.
#pragma once

#include <optional>

#include "commons/fx/ClipIdHolder.h"
#include "game/UI/Feedback/PoolableUIType.h"

namespace korvel::Plovets::Gameflow::GameFx {

using UI::Feedback::PoolableUIType;

struct SpawnableFxIdContainer {
    PoolableUIType type = PoolableUIType::Coin;
    std::optional<korvel::Commons::Fx::ClipIdHolder> spawn;
    std::optional<korvel::Commons::Fx::ClipIdHolder> collect;
    float LastSpawnPlayTime = 0.0f;
    float LastCollectPlayTime = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("spawn", spawn);
        v("collect", collect);
    }
};

}  // namespace korvel::Plovets::Gameflow::GameFx
