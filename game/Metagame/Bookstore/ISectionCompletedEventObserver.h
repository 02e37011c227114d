// Hears each bookstore section the player completes.
#pragma once

#include "game/Metagame/Bookstore/PlovetsMetaSection.h"

namespace korvel::Plovets::Metagame {

class ISectionCompletedEventObserver {
public:
    virtual ~ISectionCompletedEventObserver() = default;
    virtual void SectionCompleted(const PlovetsMetaSection& section) = 0;
};

}  // namespace korvel::Plovets::Metagame
