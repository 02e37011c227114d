// The save-store keys of the game. Keys 1-5 and 8 are reserved and unused.
#pragma once

#include "commons/Persistence/CommonData.h"

namespace korvel::Plovets::CoreGameplay {

// The foundation's keys (level index, soft currency, player template) come with CommonData.
struct PersistenceData : Commons::CommonData {
    // The values of this block must stay distinct, since two fields with one number would name the
    // same entry in the save store. A value already in use must not be renumbered, or data saved
    // under the old number is no longer found.
    static constexpr int MultipleCurrencyPersistence = 1;
    static constexpr int CurrencyTrackerPersistence = 2;
    static constexpr int PhasePersistence = 3;
    static constexpr int DailyLevelSystemPersistence = 4;
    // Differs from FtueSystemPersistence (18) only in letter case. This one is among the reserved
    // keys, so check which of the two is meant before using either.
    static constexpr int FTUESystemPersistence = 5;
    static constexpr int AdSwitchPersistence = 6;
    static constexpr int StandardLevelDataPersistence = 7;
    static constexpr int DailyLevelDataPersistence = 8;
    static constexpr int SettingsDataPersistence = 9;
    static constexpr int RVSystemPersistence = 10;
    static constexpr int IAPPersistence = 11;
    static constexpr int TimerSystemPersistence = 12;
    static constexpr int ActivityTrackerPersistence = 13;
    static constexpr int MultipleCurrencySystemPackagePersistence = 14;
    static constexpr int ShopSystemPersistence = 15;
    static constexpr int TasksPersistentData = 16;
    static constexpr int PlayerLivesPersistenceData = 17;
    static constexpr int FtueSystemPersistence = 18;
    static constexpr int FakeRaceSystemPersistenceData = 19;
    static constexpr int PiggyBankPersistence = 20;
    static constexpr int PVAnalyticsPersistence = 21;
    static constexpr int GameplayRecordingSystemPersistence = 22;
    // Stands apart from the run of 1 to 22, so the next number after 22 is still free in this
    // struct.
    static constexpr int MonetizationPersistence = 1000;
};

}  // namespace korvel::Plovets::CoreGameplay
