// A named set of simulated opponents raced together.
#pragma once

#include <string>
#include <vector>

namespace korvel::Commons::FakeRaceSystem {

struct FakeRaceAIGroup {
    static constexpr const char* TypeName = "korvel.Commons.FakeRaceSystem.FakeRaceAIGroup";

    std::string groupName;
    std::vector<std::string> aiNames;

    template <class V>
    void Fields(V& v) {
        v("groupName", groupName);
        v("aiNames", aiNames);
    }
};

}  // namespace korvel::Commons::FakeRaceSystem
