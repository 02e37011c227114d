// The flow a burst of reward icons belongs to.
#pragma once

#include <cstdint>

namespace korvel::Plovets::UI::Feedback {

enum class RewardSource : std::int32_t {
    LevelEnd = 0,
    IdleCoinGenerator = 1,
    PiggyBank = 2,
    InLevelShopPurchase = 3,
    SectionCompleteRewards = 4,
    ShopSingleOfferPurchase = 5,
    BundlePurchase = 6,
    LivesSystem = 7,
    // The in-level gold offer's coins; its flight is driven by its own controller, not by a
    // flow of the display panel.
    GoldOffer = 8,
};

}  // namespace korvel::Plovets::UI::Feedback
