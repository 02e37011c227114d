// The saved counters of one race template.
#pragma once

#include <cstdint>
#include <string>

namespace korvel::Commons::FakeRaceSystem {

// Keeps four race counters beside the template id they belong to, and passes every field with its
// key to a visitor.
struct RaceSpecificPersistenceData {
    static constexpr const char* TypeName = "korvel.Commons.FakeRaceSystem.RaceSpecificPersistenceData";

    std::string raceTemplateId;
    std::int32_t todayRaceCount = 0;
    std::int32_t successfulRaceCount = 0;
    std::int32_t failedRaceCount = 0;
    std::int32_t totalRaceCount = 0;

    // The visitor gets each member by reference, so it can read or fill it. A new member stays out
    // of the visit until it has a line here.
    template <class V>
    void Fields(V& v) {
        v("raceTemplateId", raceTemplateId);
        v("todayRaceCount", todayRaceCount);
        v("successfulRaceCount", successfulRaceCount);
        v("failedRaceCount", failedRaceCount);
        v("totalRaceCount", totalRaceCount);
    }
};

}  // namespace korvel::Commons::FakeRaceSystem
