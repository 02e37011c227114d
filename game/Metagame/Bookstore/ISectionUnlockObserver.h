// Hears that a section opened; an empty id is the coming-soon placeholder.
#pragma once

#include <string>

namespace korvel::Plovets::Metagame {

class ISectionUnlockObserver {
public:
    virtual ~ISectionUnlockObserver() = default;
    virtual void NewSectionUnlocked(const std::string& id) = 0;
};

}  // namespace korvel::Plovets::Metagame
