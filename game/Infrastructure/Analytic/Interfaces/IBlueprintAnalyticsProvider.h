// The bookstore's reports of its sections and items.
#pragma once

#include <string>

namespace korvel::Plovets::Infrastructure::Analytic::Interfaces {

// Lets the bookstore report sections and items by string ids without knowing the tracker behind
// it; MetaAnalytics implements it, sending events for completed sections and placed items and
// leaving the unlock and edit calls empty.
class IBlueprintAnalyticsProvider {
public:
    virtual ~IBlueprintAnalyticsProvider() = default;
    virtual void SectionUnlocked(const std::string& sectionId) = 0;
    virtual void SectionCompleted(const std::string& sectionId) = 0;
    virtual void ItemPlaced(const std::string& slotId, const std::string& itemId,
                            const std::string& customizationOptionId) = 0;
    virtual void ItemEdited(const std::string& slotId, const std::string& itemId,
                            const std::string& customizationOptionId) = 0;
};

}  // namespace korvel::Plovets::Infrastructure::Analytic::Interfaces
