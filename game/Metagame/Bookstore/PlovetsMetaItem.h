// One bookstore item as the section data names it: its id and picture, and the
// looks the player may choose for it.
#pragma once

#include <string>
#include <vector>

namespace korvel::Plovets::Metagame {

struct PlovetsMetaItem {
    std::string id;
    std::string sprite;
    std::vector<std::string> options;
};

}  // namespace korvel::Plovets::Metagame
