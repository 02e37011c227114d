// The ids under which each of the game's settings records travels in the
// system-parameter dictionary, after the foundation's own.
#pragma once

#include "commons/SystemParameters/CommonSystemArgs.h"

namespace korvel::Plovets::Init {

// Gives each settings record a fixed number under which the start-up code stores it and the game
// looks it up. The values are lookup keys and not positions, so gaps such as 3 and 8 are fine, but
// two records sharing a number would compete for one entry. Constants inherited from
// CommonSystemArgs share the same dictionary, so a new id must be checked against those too.
struct GameSystemArgs : korvel::Commons::CommonSystemArgs {
    // GameSystems::Initialize asks for this id when it creates the service registry, so the
    // dictionary must hold this record before the start wave runs.
    static constexpr int SupportSystemParam = 1;
    static constexpr int InGameEntitiesSystemSettings = 2;
    static constexpr int CurrencyTrackerSystemSettings = 4;
    static constexpr int BoosterSystemParameters = 5;
    static constexpr int LevelManagerParameters = 6;
    static constexpr int DailyLevelSystemParameters = 7;
    static constexpr int GameplayAreaSystemParameters = 9;
    static constexpr int MonetizationSystemParameters = 10;
    static constexpr int RemoteSystemParameters = 11;
    static constexpr int PoolSystemParameters = 12;
    static constexpr int HapticSystemParameters = 13;
    static constexpr int RVSystemParameters = 14;
    static constexpr int IAPSystemParameters = 15;
    static constexpr int StoreReviewSystemParameters = 16;
    static constexpr int DeveloperSystemParameters = 17;
    static constexpr int LocalNotificationSystemParameters = 18;
    static constexpr int TimerSystemParameters = 19;
    static constexpr int ActivityTrackerSystemParameters = 20;
    static constexpr int IdleCoinGeneratorParameters = 21;
    static constexpr int NewMultipleCurrencySystemParameters = 22;
    static constexpr int ShopSystemParameters = 23;
    static constexpr int TaskSystemParameters = 24;
    static constexpr int WidgetSystemParameters = 25;
    static constexpr int PlayerLivesSystemParameters = 26;
    static constexpr int BookstoreParameters = 27;
    static constexpr int ForcedAdControllerParameters = 28;
    static constexpr int FtueSystemParameters = 29;
    static constexpr int NarrativeSystemParameters = 30;
    static constexpr int SectionRewardSystemParameters = 31;
    static constexpr int SettingSystemParameters = 32;
    static constexpr int FakeRaceSystemParameters = 33;
    static constexpr int PiggyBankSystemParameters = 34;
    static constexpr int ShopRemoteSystemParameters = 35;
    static constexpr int PlovetsAnalyticSystemParameters = 36;
    // The numbering stops being consecutive here: the ids from this one on leave the run that ends
    // at 36, so the next free number cannot be found by adding 1 to the last constant.
    static constexpr int FxSystemParameters = 666;
    static constexpr int MetaGameSystemParameters = 900;
    static constexpr int DebugSettingSystemParameters = 1000;
    static constexpr int PlaneModeSystemParam = 1001;
};

}  // namespace korvel::Plovets::Init
