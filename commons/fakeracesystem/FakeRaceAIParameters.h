// The opponents and the groups they race in.
#pragma once

#include <vector>
#include "commons/fakeracesystem/FakeRaceAIGroup.h"
#include "commons/fakeracesystem/FakeRaceAIProperties.h"

namespace korvel::Commons::FakeRaceSystem {

// Holds the configured groups and opponents as plain data; a group refers to its opponents by
// name, which FakeRaceAIProvider resolves.
struct FakeRaceAIParameters {
    static constexpr const char* TypeName = "korvel.Commons.FakeRaceSystem.FakeRaceAIParameters";

    // Order matters: GetAIOpponents picks a group by its position here.
    std::vector<FakeRaceAIGroup> groups;
    std::vector<FakeRaceAIProperties> aiOpponents;

    template <class V>
    void Fields(V& v) {
        v("groups", groups);
        v("aiOpponents", aiOpponents);
    }
};

}  // namespace korvel::Commons::FakeRaceSystem
