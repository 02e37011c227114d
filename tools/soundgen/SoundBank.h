// The recipes of every clip the game names, by clip file name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/soundgen/SoundSynth.h"

namespace soundgen {

class SoundBank {
public:
    SoundBank() = delete;
    // File name ("WordFound.wav") to its bytes, in name order.
    static std::map<std::string, std::vector<std::uint8_t>> Build();
};

}  // namespace soundgen
