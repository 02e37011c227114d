// The piggy bank's unlock by level: criteria "Level_N" unlock it once the player's level
// number (index + 1) reaches N; it is asked again whenever a level scene is torn down.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/piggybanksystem/IPiggyBankUnlockStatusProvider.h"
#include "engine/core/Event.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"

namespace korvel::Plovets::Monetization {

class PiggyBankUnlockStatusProvider final
    : public korvel::Commons::PiggyBankSystem::IPiggyBankUnlockStatusProvider {
public:
    explicit PiggyBankUnlockStatusProvider(
        std::weak_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levelIndexProvider);

    void Setup(std::function<void()> onCheckUnlockStatus) override;
    void SetUnlockCriteria(const std::string& criteria) override { criteria_ = criteria; }
    // Criteria not of the form "Level_N" are a std::invalid_argument
    // "Unlock criteria invalid format.".
    [[nodiscard]] bool IsUnlocked() const override;

    // The level number the criteria name, or -1 when they are not of the form "Level_N".
    [[nodiscard]] static int UnlockLevel(const std::string& criteria);

private:
    std::weak_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levels_;
    std::string criteria_;
    engine::Subscription levelDestroyed_;
};

}  // namespace korvel::Plovets::Monetization
