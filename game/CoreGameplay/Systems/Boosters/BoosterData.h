// A booster on sale: its name and kind, the token currency that pays for one unit, the
// currency and price that pay when no token is held, and the icon views show. The four
// kinds add their price and, for the clock boosters, their seconds.
#pragma once

#include <string>

#include "commons/multiplecurrencysystem/Currency.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterType.h"

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {

class BoosterData {
public:
    virtual ~BoosterData() = default;
    BoosterData(const BoosterData&) = delete;
    BoosterData& operator=(const BoosterData&) = delete;

    // Amount of requiredCurrency one booster costs.
    virtual int Cost() const = 0;

    std::string boosterName;
    BoosterType type = BoosterType::BlockPlacer;
    korvel::Commons::MultipleCurrencySystem::CurrencyReference requiredCurrency;
    korvel::Commons::MultipleCurrencySystem::CurrencyReference token;
    // Sprite name.
    std::string icon;

protected:
    explicit BoosterData(BoosterType kind) : type(kind) {}

    template <class V>
    void BaseFields(V& v) {
        v("boosterName", boosterName);
        v("type", type);
        v("requiredCurrency", requiredCurrency);
        v("token", token);
        v("icon", icon);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
