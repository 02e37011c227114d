// The game's own entries in the engine's layer table, named at start-up before any scene is
// built: pieces lie on "Plovet", and a piece in the player's hand moves to "PickedUpPlovet"
// so it can be told apart from the pieces it passes over.
#pragma once

#include <array>
#include <utility>

namespace korvel::Plovets::Init {

class GameLayers {
public:
    static constexpr int Plovet = 8;
    static constexpr int PickedUpPlovet = 9;

    static constexpr std::array<std::pair<int, const char*>, 2> Table{{
        {Plovet, "Plovet"},
        {PickedUpPlovet, "PickedUpPlovet"},
    }};

    // Names every layer of the table in the engine's layer table.
    static void Register();
};

}  // namespace korvel::Plovets::Init
