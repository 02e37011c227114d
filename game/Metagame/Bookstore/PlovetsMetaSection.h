// A bookstore section, as far as the rest of the game reads it: its id.
#pragma once

#include <string>

namespace korvel::Plovets::Metagame {

struct PlovetsMetaSection {
    std::string name;
};

}  // namespace korvel::Plovets::Metagame
