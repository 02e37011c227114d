// Bookstore events.
#include "game/Infrastructure/Analytic/MetaAnalytics.h"

#include <stdexcept>

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/Infrastructure/Analytic/AnalyticEventIDs.h"
#include "game/Infrastructure/Analytic/AnalyticUtility.h"
#include "game/Metagame/Tasks/UnlockableItemTask.h"

namespace korvel::Plovets::Infrastructure::Analytic {

using E = AnalyticEventIDs;

// Reports bookstore events, naming a placed item by the task that unlocks its slot. SlotTasksOf
// and FreeSlotsOf read the section data into the two lists this constructor takes, and the
// constructor turns them into a map and a set for lookup. ItemPlaced then searches the map first
// and the set second. The tracker and the analytics system are held weakly, so events are dropped
// once the tracker is gone.
MetaAnalytics::MetaAnalytics(
    std::weak_ptr<korvel::Commons::Analytics::IAnalyticsTracker> analyticsTracker,
    std::weak_ptr<const Interfaces::IPlovetsAnalyticsSystem> system,
    const std::vector<std::pair<std::string, std::string>>& slotTasks,
    const std::vector<std::string>& freeSlots)
    : analyticsTracker_(std::move(analyticsTracker)),
      system_(std::move(system)),
      freeSlots_(freeSlots.begin(), freeSlots.end()) {
    for (const auto& [slot, task] : slotTasks) {
        // emplace leaves an existing entry alone and returns false, so a slot listed twice throws
        // even when both entries name the same task.
        if (!slotGuidToTaskIdMap_.emplace(slot, task).second) {
            throw std::invalid_argument("[MetaAnalytics] item slot \"" + slot +
                                        "\" is unlocked by more than one task");
        }
    }
}

std::vector<std::pair<std::string, std::string>> MetaAnalytics::SlotTasksOf(
    const Metagame::SectionDataHolder& sections) {
    std::vector<std::pair<std::string, std::string>> slotTasks;
    for (const auto& section : sections.All) {
        if (!section) {
            continue;
        }
        for (const auto& task : section->Tasks) {
            // Only tasks that unlock items have slots; the cast gives null for other kinds, which
            // are skipped.
            if (const auto* items = dynamic_cast<const Metagame::UnlockableItemTask*>(task.get())) {
                for (const auto& item : items->Items) {
                    // A task with three items yields three pairs with the same task id. Repeated
                    // slots are kept here and rejected by the constructor.
                    slotTasks.emplace_back(item.slotGuid, task->ID());
                }
            }
        }
    }
    return slotTasks;
}

std::vector<std::string> MetaAnalytics::FreeSlotsOf(const Metagame::SectionDataHolder& sections) {
    std::vector<std::string> slots;
    for (const auto& section : sections.All) {
        // Null sections and sections without a free item add nothing, so the list can be shorter
        // than the section list.
        if (section && !section->ItemControllerToAutoUnlock.empty()) {
            slots.push_back(section->ItemControllerToAutoUnlock);
        }
    }
    return slots;
}

int MetaAnalytics::LevelNumber() const {
    auto system = system_.lock();
    // 0 stands for a missing analytics system; real numbers are the level index plus 1.
    return system ? system->LevelNumber() : 0;
}

void MetaAnalytics::Send(const char* eventName,
                         const std::vector<korvel::Commons::Analytics::AnalyticsParameter>& p) {
    if (auto tracker = analyticsTracker_.lock()) {
        tracker->LogEvent(eventName, 0, p);
    }
}

void MetaAnalytics::CashRegisterCollected(int earnedCoins, bool multiplierUsed) {
    Send(E::CASH_REGISTER_COLLECTED,
         {{E::EARNED_COINS, earnedCoins},
          {E::MULTIPLIER_USED, AnalyticUtility::GetMultiplierUsedName(multiplierUsed)}});
}

void MetaAnalytics::SectionCompleted(const std::string& sectionId) {
    Send(E::SECTION_COMPLETED, {{E::SECTION_NUMBER, sectionId}, {E::LEVEL_NUMBER, LevelNumber()}});
}

void MetaAnalytics::ItemPlaced(const std::string& slotId, const std::string&,
                               const std::string& customizationOptionId) {
    // The item id is ignored: the slot alone decides which task is reported.
    auto found = slotGuidToTaskIdMap_.find(slotId);
    if (found == slotGuidToTaskIdMap_.end()) {
        // A section's free item has no task to report; only a slot nobody knows is a fault.
        if (freeSlots_.contains(slotId)) {
            return;
        }
        // The slot is neither in the map nor free, so it is logged and no event goes out.
        korvel::Commons::Utility::Debug::DebugWrapper::LogError("Slot id not found");
        return;
    }
    // An empty option id is sent as QUEST, so the colour scheme is never blank.
    Send(E::ITEM_PLACED,
         {{E::LEVEL_NUMBER, LevelNumber()},
          {E::TASK_NAME, found->second},
          {E::COLOR_SCHEME, customizationOptionId.empty() ? "QUEST" : customizationOptionId}});
}

}  // namespace korvel::Plovets::Infrastructure::Analytic
