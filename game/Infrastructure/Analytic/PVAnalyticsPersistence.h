// The tracker's saved state: whether the A/B allocation and the installing
// store were reported, and the last group.
#pragma once

#include <string>

namespace korvel::Plovets::Infrastructure::Analytic {

struct PVAnalyticsPersistence {
    static constexpr const char* TypeName =
        "korvel.Plovets.Infrastructure.Analytic.PVAnalyticsPersistence";

    bool testGroupAllocationEventSent = false;
    std::string abGroupName = "#NOT_ASSIGNED#";
    bool installerNameSent = false;

    template <class V>
    void Fields(V& v) {
        v("testGroupAllocationEventSent", testGroupAllocationEventSent);
        v("abGroupName", abGroupName);
        v("installerNameSent", installerNameSent);
    }
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
