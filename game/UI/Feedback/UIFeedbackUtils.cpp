// The reward-id and offer-type tables of the reward feedback.
#include "game/UI/Feedback/UIFeedbackUtils.h"

#include <map>

namespace korvel::Plovets::UI::Feedback {

namespace {

// Maps text ids to icon kinds through two tables with different spellings: reward ids in lower
// case, such as "goldenhammer", and shop offer types such as "Golden_Hammer". Each table is built
// on the first call and then shared by a lookup and a membership test. The lookups turn an unknown
// key into a coin, so a caller that must tell a real coin from an unknown key asks the membership
// test first. A separate switch leads from a kind back to a currency id.
const std::map<std::string, PoolableUIType>& RewardKinds() {
    static const std::map<std::string, PoolableUIType> kinds{
        {"coin", PoolableUIType::Coin},
        {"hammer", PoolableUIType::Hammer},
        {"goldenhammer", PoolableUIType::GoldenHammer},
        {"letterindicatorbooster", PoolableUIType::LetterIndicatorBooster},
        {"blockplacerbooster", PoolableUIType::BlockPlacerBooster},
        {"freezetimebooster", PoolableUIType::FreezeTimeBooster},
        {"rvskip", PoolableUIType::RVSkip},
        {"lives", PoolableUIType::Heart},
        {"infinite_lives", PoolableUIType::InfiniteLife}};
    return kinds;
}

}  // namespace

// An exact match is needed: "hammer" gives Hammer, while "Hammer" is not in this table and gives
// Coin.
PoolableUIType UIFeedbackUtils::GetPoolableUITypeByRewardName(const std::string& reward) {
    auto it = RewardKinds().find(reward);
    return it == RewardKinds().end() ? PoolableUIType::Coin : it->second;
}

namespace {

// Has no entry for plain lives, unlike the reward table, so "lives" as an offer type is unknown
// here.
const std::map<std::string, PoolableUIType>& OfferKinds() {
    static const std::map<std::string, PoolableUIType> kinds{
        {"Coin", PoolableUIType::Coin},
        {"Hammer", PoolableUIType::Hammer},
        {"Golden_Hammer", PoolableUIType::GoldenHammer},
        {"Letter_Indicator_Booster", PoolableUIType::LetterIndicatorBooster},
        {"Block_Placer_Booster", PoolableUIType::BlockPlacerBooster},
        {"Freeze_Time_Booster", PoolableUIType::FreezeTimeBooster},
        {"Skip_It", PoolableUIType::RVSkip},
        {"Infinite_Lives", PoolableUIType::InfiniteLife}};
    return kinds;
}

}  // namespace

PoolableUIType UIFeedbackUtils::GetPoolableUITypeByShopOfferType(const std::string& offerType) {
    auto it = OfferKinds().find(offerType);
    return it == OfferKinds().end() ? PoolableUIType::Coin : it->second;
}

bool UIFeedbackUtils::HasPoolableUIType(const std::string& offerType) {
    return OfferKinds().contains(offerType);
}

bool UIFeedbackUtils::IsValidRewardType(const std::string& reward) {
    return RewardKinds().contains(reward);
}

// Covers three kinds only; GoldenHammer, for example, yields nullopt and not "hammer".
std::optional<std::string> UIFeedbackUtils::CurrencyIdOf(PoolableUIType type) {
    switch (type) {
        case PoolableUIType::Coin:
            return "coin";
        case PoolableUIType::Hammer:
            return "hammer";
        case PoolableUIType::RVSkip:
            return "rvskip";
        default:
            return std::nullopt;
    }
}

}  // namespace korvel::Plovets::UI::Feedback
