// Settings record of the player lives: the stock, the refill period, the prices and the
// infinite-lives countdown.
#pragma once

#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/CoreGameplay/Systems/LivesSystem/InfiniteLivesSettings.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

class PlayerLivesSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.CoreGameplay.Systems.LivesSystem.PlayerLivesSystemParameters";

    std::string timerID = "NextLifeTimer";
    int maxLives = 0;
    bool isContinueButtonVisibleOnLifeLossPopup = false;
    // First 1-based level number at which lives are lost and gained.
    int minLevelToActivateSystem = 2;
    InfiniteLivesSettings infiniteLivesSettings;
    // Seconds; must be positive.
    int requiredTimeToRefillOneLife = 0;
    int allLivesCost = 0;
    int oneLifeCost = 0;
    bool canRefillOneLifeWithRV = false;
    bool canPurchaseOneLife = false;

    // Throws ArgumentOutOfRangeException naming the first setting that cannot work.
    void Validate() const;

    template <class V>
    void Fields(V& v) {
        v("timerID", timerID);
        v("maxLives", maxLives);
        v("isContinueButtonVisibleOnLifeLossPopup", isContinueButtonVisibleOnLifeLossPopup);
        v("minLevelToActivateSystem", minLevelToActivateSystem);
        v("infiniteLivesSettings", infiniteLivesSettings);
        v("requiredTimeToRefillOneLife", requiredTimeToRefillOneLife);
        v("allLivesCost", allLivesCost);
        v("oneLifeCost", oneLifeCost);
        v("canRefillOneLifeWithRV", canRefillOneLifeWithRV);
        v("canPurchaseOneLife", canPurchaseOneLife);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
