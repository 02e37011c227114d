// The rewarded videos' saved day record (save key 10): the UTC day the skip-level count belongs
// to, that count, and when the gold offer was last watched.
#pragma once

#include <cstdint>

#include "engine/serialization/NrbfValue.h"
#include "engine/services/DateTime.h"

namespace korvel::Commons::Monetization {

struct SkipLevelPersistence {
    static constexpr const char* TypeName = "korvel.Commons.Monetization.SkipLevelPersistence";
    std::int32_t skipLevelUsageCounter = 0;

    template <class V>
    void Fields(V& v) {
        v("skipLevelUsageCounter", skipLevelUsageCounter);
    }
};

struct GoldOfferPersistence {
    static constexpr const char* TypeName = "korvel.Commons.Monetization.GoldOfferPersistence";
    // UTC.
    engine::NrbfDateTime lastUsageTime;

    template <class V>
    void Fields(V& v) {
        v("lastUsageTime", lastUsageTime);
    }
};

struct RVSystemPersistence {
    static constexpr const char* TypeName = "korvel.Commons.Monetization.RVSystemPersistence";
    static constexpr std::int32_t Key = 10;

    // Midnight UTC of the day the counter belongs to.
    engine::NrbfDateTime today;
    SkipLevelPersistence skipLevelPersistence;
    GoldOfferPersistence goldOfferPersistence;

    template <class V>
    void Fields(V& v) {
        v("today", today);
        v("skipLevelPersistence", skipLevelPersistence);
        v("goldOfferPersistence", goldOfferPersistence);
    }

    static engine::NrbfDateTime ToSaved(const engine::DateTime& value) {
        return engine::NrbfDateTime{value.ToBinary()};
    }
    // Throws std::out_of_range for impossible ticks.
    static engine::DateTime FromSaved(const engine::NrbfDateTime& value) {
        return engine::DateTime::FromBinary(value.Binary);
    }
};

}  // namespace korvel::Commons::Monetization
