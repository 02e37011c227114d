// Icon kinds by reward id and by shop offer type (case-sensitive; anything unknown is a coin),
// the reward ids a burst may stand for, and the top-bar currency of a kind.
#pragma once

#include <optional>
#include <string>

#include "game/UI/Feedback/PoolableUIType.h"

namespace korvel::Plovets::UI::Feedback {

class UIFeedbackUtils {
public:
    [[nodiscard]] static PoolableUIType GetPoolableUITypeByRewardName(const std::string& reward);
    [[nodiscard]] static PoolableUIType GetPoolableUITypeByShopOfferType(const std::string& offerType);
    // Whether an offer of that type pays something with an icon of its own to fly (a no-ads
    // offer does not).
    [[nodiscard]] static bool HasPoolableUIType(const std::string& offerType);
    [[nodiscard]] static bool IsValidRewardType(const std::string& reward);
    // "coin", "hammer" or "rvskip"; none for the kinds the top bar does not count.
    [[nodiscard]] static std::optional<std::string> CurrencyIdOf(PoolableUIType type);
};

}  // namespace korvel::Plovets::UI::Feedback
