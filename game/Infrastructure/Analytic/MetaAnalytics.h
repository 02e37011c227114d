// The bookstore's analytics: placed items, completed sections and the idle
// coin register, sent through the game's tracker.
#pragma once

#include <map>
#include <set>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commons/analytics/IAnalyticsTracker.h"
#include "game/Infrastructure/Analytic/Interfaces/IBlueprintAnalyticsProvider.h"
#include "game/Infrastructure/Analytic/Interfaces/IPlovetsAnalyticsSystem.h"
#include "game/Metagame/Bookstore/SectionDataHolder.h"

namespace korvel::Plovets::Infrastructure::Analytic {

class MetaAnalytics final : public Interfaces::IBlueprintAnalyticsProvider {
public:
    // slotTasks: every item slot id with the id of the task that unlocks
    // it, from the section data; a slot listed twice throws. freeSlots: the
    // slots of the items a section gives when it opens, which no task owns.
    MetaAnalytics(std::weak_ptr<korvel::Commons::Analytics::IAnalyticsTracker> analyticsTracker,
                  std::weak_ptr<const Interfaces::IPlovetsAnalyticsSystem> system,
                  const std::vector<std::pair<std::string, std::string>>& slotTasks,
                  const std::vector<std::string>& freeSlots = {});
    MetaAnalytics(const MetaAnalytics&) = delete;

    // Every item slot of the sections with the task that unlocks it: each
    // section in order, each of its item tasks, each item the task unlocks.
    [[nodiscard]] static std::vector<std::pair<std::string, std::string>> SlotTasksOf(
        const Metagame::SectionDataHolder& sections);
    // The slot of each section's free item (none for a section without one).
    [[nodiscard]] static std::vector<std::string> FreeSlotsOf(
        const Metagame::SectionDataHolder& sections);
    [[nodiscard]] const std::map<std::string, std::string>& SlotTasks() const {
        return slotGuidToTaskIdMap_;
    }
    MetaAnalytics& operator=(const MetaAnalytics&) = delete;

    void CashRegisterCollected(int earnedCoins, bool multiplierUsed);
    void SectionUnlocked(const std::string&) override {}
    void SectionCompleted(const std::string& sectionId) override;
    void ItemPlaced(const std::string& slotId, const std::string& itemId,
                    const std::string& customizationOptionId) override;
    void ItemEdited(const std::string&, const std::string&, const std::string&) override {}

private:
    void Send(const char* eventName,
              const std::vector<korvel::Commons::Analytics::AnalyticsParameter>& parameters);
    int LevelNumber() const;

    std::weak_ptr<korvel::Commons::Analytics::IAnalyticsTracker> analyticsTracker_;
    std::weak_ptr<const Interfaces::IPlovetsAnalyticsSystem> system_;
    std::map<std::string, std::string> slotGuidToTaskIdMap_;
    std::set<std::string> freeSlots_;
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
