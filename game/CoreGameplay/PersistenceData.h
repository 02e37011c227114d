// The game's save-store keys, after the foundation's own.
#pragma once

#include <cstdint>

#include "commons/Persistence/CommonData.h"

namespace korvel::Plovets::CoreGameplay {

struct PersistenceData : korvel::Commons::CommonData {
    static constexpr std::int32_t MultipleCurrencyPersistence = 1;
    static constexpr std::int32_t CurrencyTrackerPersistence = 2;
    static constexpr std::int32_t PhasePersistence = 3;
    static constexpr std::int32_t DailyLevelSystemPersistence = 4;
    static constexpr std::int32_t FTUESystemPersistence = 5;
    static constexpr std::int32_t AdSwitchPersistence = 6;
    static constexpr std::int32_t StandardLevelDataPersistence = 7;
    static constexpr std::int32_t DailyLevelDataPersistence = 8;
    static constexpr std::int32_t SettingsDataPersistence = 9;
    static constexpr std::int32_t RVSystemPersistence = 10;
    static constexpr std::int32_t IAPPersistence = 11;
    static constexpr std::int32_t TimerSystemPersistence = 12;
    static constexpr std::int32_t ActivityTrackerPersistence = 13;
    static constexpr std::int32_t MultipleCurrencySystemPackagePersistence = 14;
    static constexpr std::int32_t ShopSystemPersistence = 15;
    static constexpr std::int32_t TasksPersistentData = 16;
    static constexpr std::int32_t PlayerLivesPersistenceData = 17;
    static constexpr std::int32_t FtueSystemPersistence = 18;
    static constexpr std::int32_t FakeRaceSystemPersistenceData = 19;
    static constexpr std::int32_t PiggyBankPersistence = 20;
    static constexpr std::int32_t PVAnalyticsPersistence = 21;
    static constexpr std::int32_t GameplayRecordingSystemPersistence = 22;
    static constexpr std::int32_t MonetizationPersistence = 1000;
};

}  // namespace korvel::Plovets::CoreGameplay
