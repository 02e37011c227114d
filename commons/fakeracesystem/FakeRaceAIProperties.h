// One simulated opponent: one level won per advancementInterval seconds
// of race time and advancementOnPlayerFailure more per level the player
// fails, or, when rubberBanding, rubberBandingDistance levels behind the player.
#pragma once

#include <cstdint>
#include <string>

namespace korvel::Commons::FakeRaceSystem {

struct FakeRaceAIProperties {
    static constexpr const char* TypeName = "korvel.Commons.FakeRaceSystem.FakeRaceAIProperties";

    std::string aiName;
    std::int32_t advancementInterval = 0;
    std::int32_t advancementOnPlayerFailure = 0;
    bool rubberBanding = false;
    std::int32_t rubberBandingDistance = 0;

    template <class V>
    void Fields(V& v) {
        v("aiName", aiName);
        v("advancementInterval", advancementInterval);
        v("advancementOnPlayerFailure", advancementOnPlayerFailure);
        v("rubberBanding", rubberBanding);
        v("rubberBandingDistance", rubberBandingDistance);
    }
};

}  // namespace korvel::Commons::FakeRaceSystem
