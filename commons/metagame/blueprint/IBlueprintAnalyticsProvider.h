// Where the bookstore plugin reports what the player built.
#pragma once

#include <string>

namespace korvel::Commons::MetaGame::Blueprint {

// Receives one-way reports: no call returns a result, so the sender cannot react to a failed one.
// The unlock handler sends ItemPlaced and ItemEdited after saving the record, and their item and
// option ids can be empty.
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

}  // namespace korvel::Commons::MetaGame::Blueprint
