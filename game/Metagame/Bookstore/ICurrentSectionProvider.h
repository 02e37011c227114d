// What the bookstore tells others about its sections.
#pragma once

#include <memory>
#include <string>

#include "game/Metagame/Bookstore/ISectionCompletedEventObserver.h"
#include "game/Metagame/Bookstore/PlovetsMetaSection.h"

namespace korvel::Plovets::Metagame {

class ICurrentSectionProvider {
public:
    virtual ~ICurrentSectionProvider() = default;
    [[nodiscard]] virtual bool IsSectionCompleted(const std::string& sectionId) const = 0;
    virtual void RegisterOnSectionCompletedEvent(ISectionCompletedEventObserver* observer) = 0;
    virtual void UnregisterOnSectionCompletedEvent(ISectionCompletedEventObserver* observer) = 0;
    // The section under construction, or null.
    [[nodiscard]] virtual std::shared_ptr<PlovetsMetaSection> Current() const = 0;
    // False until the bookstore scene has been opened once.
    [[nodiscard]] virtual bool HasEverOpenedMeta() const = 0;
};

}  // namespace korvel::Plovets::Metagame
