// Unlocks the bundle offers whose unlock level the player has reached: at once, and after every
// won level.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/shopsystem/ShopOfferBase.h"
#include "engine/core/Event.h"
#include "game/Monetization/Shop/ShopRemoteSystemParameters.h"

namespace korvel::Plovets::Monetization {

class ShopOfferUnlocker {
public:
    // levelNumber: the player's standard level number (the level index + 1).
    ShopOfferUnlocker(std::vector<std::shared_ptr<korvel::Commons::ShopSystem::ShopOfferBase>> offers,
                      BundleOfferRemoteDataContainer bundleOfferRemoteData,
                      std::map<std::string, std::size_t> offerIdToIndexMap,
                      std::function<int()> levelNumber);
    ShopOfferUnlocker(const ShopOfferUnlocker&) = delete;
    ShopOfferUnlocker& operator=(const ShopOfferUnlocker&) = delete;

    void CheckUnlocks();

private:
    std::vector<std::shared_ptr<korvel::Commons::ShopSystem::ShopOfferBase>> offers_;
    BundleOfferRemoteDataContainer bundles_;
    std::map<std::string, std::size_t> offerIdToIndex_;
    std::function<int()> levelNumber_;
    engine::Subscription levelResulted_;
};

}  // namespace korvel::Plovets::Monetization
