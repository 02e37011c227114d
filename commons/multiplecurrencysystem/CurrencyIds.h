// The currency ids the game's code names.
#pragma once

namespace korvel::Commons::MultipleCurrencySystem {

// Holds each id already in lower case, the form LowerCurrencyId gives, so it also matches a saved
// record's id directly. RVSystem passes RV_SKIP to the wallet both to read the token balance and
// to take one.
struct CurrencyIds {
    static constexpr const char* COIN = "coin";
    static constexpr const char* GEM = "gem";
    // Skip tokens.
    static constexpr const char* RV_SKIP = "rvskip";
    static constexpr const char* HAMMER = "hammer";
    static constexpr const char* GOLDEN_HAMMER = "goldenhammer";
    static constexpr const char* BLOCK_PLACER_BOOSTER = "blockplacerbooster";
    static constexpr const char* LETTER_INDICATOR_BOOSTER = "letterindicatorbooster";
    static constexpr const char* EXTRA_TIME_BOOSTER = "extratimebooster";
    static constexpr const char* FREEZE_TIME_BOOSTER = "freezetimebooster";
};

}  // namespace korvel::Commons::MultipleCurrencySystem
