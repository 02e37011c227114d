// What a rewarded video is watched for.
#pragma once

namespace korvel::Commons::Monetization {

enum class RVType {
    GoldOffer = 0,
    SkipLevel = 1,
    UnlockObject = 2,
    IdleCoin = 3,
    ExtraTimeOffer = 4,
    PlayerLifeRewarded = 5,
    LevelEndCoinMultiplier = 6,
};

}  // namespace korvel::Commons::Monetization
