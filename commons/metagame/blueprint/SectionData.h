// A section as authored: its id and the name shown for it. The game's
// section asset extends it.
#pragma once

#include <string>

namespace korvel::Commons::MetaGame::Blueprint {

struct SectionData {
    virtual ~SectionData() = default;

    std::string name;
    std::string displayName;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
