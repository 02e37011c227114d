// Value texts of analytics events.
#include "game/Infrastructure/Analytic/AnalyticUtility.h"

#include <cstdio>

namespace korvel::Plovets::Infrastructure::Analytic {

using GameplayRecording::GameplayActionType;

// Turns enum values, the packed gameplay record and the recorded actions into the texts and counts
// that analytics events carry. The functions are static and keep no state, so each result depends
// on the arguments alone. Enum values without a text of their own give an empty string, except
// notification permissions, which give NULL. CoreAnalytics uses the record and input functions
// together when a stage completes.
std::string AnalyticUtility::GetRewardTierName(LevelRewardTier tier) {
    switch (tier) {
        case LevelRewardTier::Small: return "SMALL";
        case LevelRewardTier::Medium: return "MEDIUM";
        case LevelRewardTier::Big: return "BIG";
    }
    // Reached only by a value outside the three tiers. With no default in the switch, compilers
    // that check enum switches can point out a tier added later.
    return "";
}

std::string AnalyticUtility::GetBoosterName(CoreGameplay::Systems::Boosters::BoosterType type) {
    using CoreGameplay::Systems::Boosters::BoosterType;
    switch (type) {
        case BoosterType::BlockPlacer: return "BLOCK_PLACER";
        case BoosterType::LetterIndicator: return "LETTER_INDICATOR";
        case BoosterType::ExtraTime: return "EXTRA_TIME";
        case BoosterType::FreezeTime: return "FREEZE_TIME";
        default: return "";
    }
}

std::string AnalyticUtility::GetRVName(korvel::Commons::Monetization::RVType type) {
    using korvel::Commons::Monetization::RVType;
    switch (type) {
        case RVType::GoldOffer: return "GOLD_OFFER";
        case RVType::SkipLevel: return "SKIP_LEVEL";
        // Some texts here don't follow their enumerator, so a new type needs its text chosen
        // rather than derived from the name.
        case RVType::UnlockObject: return "RV_ITEM_SKIN";
        case RVType::IdleCoin: return "CASH_REGISTER_MULTIPLICATION";
        case RVType::ExtraTimeOffer: return "EXTRA_TIME";
        case RVType::PlayerLifeRewarded: return "REFILL_1_LIFE";
        case RVType::LevelEndCoinMultiplier: return "LEVEL_SUCCESS_MULTIPLICATION";
        default: return "";
    }
}

std::string AnalyticUtility::GetBlockRemoveTypeString(
    CoreGameplay::LevelSystems::Grid::BlockRemoveType type) {
    using CoreGameplay::LevelSystems::Grid::BlockRemoveType;
    switch (type) {
        case BlockRemoveType::Manual: return "MANUAL";
        case BlockRemoveType::BlockPlacer: return "BLOCK_PLACER";
        case BlockRemoveType::Reset: return "STAGE_RESET";
    }
    return "";
}

std::string AnalyticUtility::GetGameplayRecordData(const std::u16string& packedRecord) {
    if (packedRecord.empty()) {
        return "NO_RECORD";
    }
    std::string text;
    // Four digits are written per unit, so one allocation is enough for the whole text.
    text.reserve(packedRecord.size() * 4);
    for (char16_t unit : packedRecord) {
        // Room for four digits and the terminating null; a 16-bit unit never needs more than FFFF.
        char digits[5];
        // Zero padding keeps the width fixed, so the text can be split back into units: 0x41 gives
        // 0041 and 0x1F gives 001F. The cast matches the unsigned int that %X expects.
        std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(unit));
        text += digits;
    }
    return text;
}

std::string AnalyticUtility::GetNotificationStateString(NotificationPermission permission) {
    switch (permission) {
        case NotificationPermission::Allowed: return "AUTHORIZED";
        case NotificationPermission::Denied: return "DENIED";
        // NotRequested, DeniedAndDontAskAgain, Pending and Blocked all end up here.
        default: return "NULL";
    }
}

int AnalyticUtility::GetUserInputCount(
    const std::vector<GameplayRecording::GameplayActionRecord>* records) {
    if (!records) {
        return 0;
    }
    int count = 0;
    const GameplayRecording::GameplayActionRecord* previous = nullptr;
    for (const auto& record : *records) {
        switch (record.actionType) {
            case GameplayActionType::BlockPickedUp:
            case GameplayActionType::BoosterUsed:
            case GameplayActionType::ResetStageButtonPressed:
                ++count;
                break;
            case GameplayActionType::BlockPlaced:
            case GameplayActionType::BlockReturnedToSpawnPos:
                // A pick-up followed at once by a placement makes 2 inputs. With another action
                // recorded in between, the placement adds nothing, so pick-up, booster use,
                // placement also makes 2.
                if (previous && previous->actionType == GameplayActionType::BlockPickedUp) {
                    ++count;
                }
                break;
            default:
                break;
        }
        // Set for uncounted actions too, since these also break the link between a pick-up and its
        // placement.
        previous = &record;
    }
    return count;
}

}  // namespace korvel::Plovets::Infrastructure::Analytic
