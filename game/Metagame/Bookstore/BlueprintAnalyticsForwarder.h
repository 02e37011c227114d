// Hands the bookstore plugin's reports (sections unlocked and completed,
// items placed and edited) to the game's analytics, which sends them on with
// the task each placed item's slot belongs to. Held weakly: the analytics
// belong to the infrastructure, which outlives nothing of the bookstore.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "commons/metagame/blueprint/IBlueprintAnalyticsProvider.h"
#include "game/Infrastructure/Analytic/Interfaces/IBlueprintAnalyticsProvider.h"

namespace korvel::Plovets::Metagame {

class BlueprintAnalyticsForwarder final
    : public korvel::Commons::MetaGame::Blueprint::IBlueprintAnalyticsProvider {
public:
    using GameProvider = Infrastructure::Analytic::Interfaces::IBlueprintAnalyticsProvider;

    explicit BlueprintAnalyticsForwarder(std::weak_ptr<GameProvider> to) : to(std::move(to)) {}

    void SectionUnlocked(const std::string& sectionId) override {
        if (auto game = to.lock()) {
            game->SectionUnlocked(sectionId);
        }
    }
    void SectionCompleted(const std::string& sectionId) override {
        if (auto game = to.lock()) {
            game->SectionCompleted(sectionId);
        }
    }
    void ItemPlaced(const std::string& slotId, const std::string& itemId,
                    const std::string& optionId) override {
        if (auto game = to.lock()) {
            game->ItemPlaced(slotId, itemId, optionId);
        }
    }
    void ItemEdited(const std::string& slotId, const std::string& itemId,
                    const std::string& optionId) override {
        if (auto game = to.lock()) {
            game->ItemEdited(slotId, itemId, optionId);
        }
    }

private:
    std::weak_ptr<GameProvider> to;
};

}  // namespace korvel::Plovets::Metagame
