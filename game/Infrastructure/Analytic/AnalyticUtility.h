// The value texts the game's analytics events carry.
#pragma once

#include <string>
#include <vector>

#include "commons/monetization/RVType.h"
#include "game/CoreGameplay/LevelSystems/Grid/BlockRemoveType.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterType.h"
#include "game/Infrastructure/Analytic/LevelRewardTier.h"
#include "game/Infrastructure/Analytic/NotificationPermission.h"
#include "game/Infrastructure/GameplayRecording/GameplayActionRecord.h"

namespace korvel::Plovets::Infrastructure::Analytic {

struct AnalyticUtility {
    static std::string GetRewardTierName(LevelRewardTier tier);
    static std::string GetSoundStateName(bool isOn) { return isOn ? "ON" : "OFF"; }
    static std::string GetMultiplierUsedName(bool used) { return used ? "YES" : "NO"; }
    static std::string GetBoosterName(CoreGameplay::Systems::Boosters::BoosterType type);
    static std::string GetBoosterUsageName(bool coinUsed) { return coinUsed ? "COIN" : "TOKEN"; }
    static std::string GetRVName(korvel::Commons::Monetization::RVType type);
    static std::string GetIAPPointOfSaleString(bool inLevel) { return inLevel ? "IN_LEVEL" : "SHOP"; }
    static std::string GetBlockRemoveTypeString(CoreGameplay::LevelSystems::Grid::BlockRemoveType type);
    // The packed record travels as the hexadecimal digits its characters
    // hold, so every character survives text transports; empty gives
    // "NO_RECORD".
    static std::string GetGameplayRecordData(const std::u16string& packedRecord);
    static std::string GetNotificationStateString(NotificationPermission permission);
    static std::string GetMetaImpressionName(bool inMeta) { return inMeta ? "TRUE" : "FALSE"; }
    static std::string GetInstallerName(const std::string& installer) {
        return installer.empty() ? "UNKNOWN" : installer;
    }
    // Pick-ups, booster uses and resets count one; a placement or return
    // counts one only right after a pick-up.
    static int GetUserInputCount(const std::vector<GameplayRecording::GameplayActionRecord>* records);
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
