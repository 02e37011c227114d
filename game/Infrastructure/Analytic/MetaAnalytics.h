// The bookstore's analytics: placed items, completed sections and the idle
// coin register, sent through the game's tracker.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commons/analytics/IAnalyticsTracker.h"
#include "game/Infrastructure/Analytic/Interfaces/IBlueprintAnalyticsProvider.h"
#include "game/Infrastructure/Analytic/Interfaces/IPlovetsAnalyticsSystem.h"

namespace korvel::Plovets::Infrastructure::Analytic {

class MetaAnalytics final : public Interfaces::IBlueprintAnalyticsProvider {
public:
    // slotTasks: every item slot id with the id of the task that unlocks
    // it, from the section data; a slot listed twice throws.
    MetaAnalytics(std::weak_ptr<korvel::Commons::Analytics::IAnalyticsTracker> analyticsTracker,
                  std::weak_ptr<const Interfaces::IPlovetsAnalyticsSystem> system,
                  const std::vector<std::pair<std::string, std::string>>& slotTasks);
    MetaAnalytics(const MetaAnalytics&) = delete;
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
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
