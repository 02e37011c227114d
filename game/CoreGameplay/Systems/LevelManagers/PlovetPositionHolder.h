// One saved placement: which piece of the phase lies where, and whether a booster put it
// there.
#pragma once

#include "game/CoreGameplay/Systems/LevelManagers/XYHolder.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

struct PlovetPositionHolder {
    static constexpr const char* TypeName =
        "korvel.Plovets.CoreGameplay.Systems.LevelManagers.PlovetPositionHolder";

    // The piece's index in its phase's piece data.
    int blockIndex = 0;
    bool booster = false;
    // The grid index of the piece's root cell.
    XYHolder holder;

    PlovetPositionHolder() = default;
    PlovetPositionHolder(int blockIndexValue, int x, int y, bool boosterValue)
        : blockIndex(blockIndexValue), booster(boosterValue), holder{x, y} {}

    template <class V>
    void Fields(V& v) {
        v("blockIndex", blockIndex);
        v("booster", booster);
        v("holder", holder);
    }

    friend bool operator==(const PlovetPositionHolder&, const PlovetPositionHolder&) = default;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
