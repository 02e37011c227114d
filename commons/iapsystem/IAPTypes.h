// How a delivered purchase came about, and the switch that overrides the bought no-ads flag.
#pragma once

namespace korvel::Commons::IapSystem {

enum class ProductActivationType { PurchasedThisSession = 0, PurchasedOutsideOfSession = 1, Restoration = 2 };

enum class ForcedAdsState { NoForce = 0, ForceNoAds = 1, ForceAds = 2 };

enum class IAPInitializationState { NA = 0, NotInitialized = 1, Initialized = 2 };

}  // namespace korvel::Commons::IapSystem
