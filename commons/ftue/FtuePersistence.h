// The tutorial engine's saved record: the ids of completed flows in
// completion order, and the entries of flows started and not yet completed,
// in start order. The save store holds it; the engine changes it in place.
#pragma once

#include <algorithm>
#include <string>

#include "commons/ftue/PersistingFtueInfo.h"
#include "engine/serialization/NrbfArrayOf.h"

namespace korvel::Commons::Ftue {

struct FtuePersistence {
    static constexpr const char* TypeName = "korvel.commons.ftue.Data.FtuePersistence";

    engine::NrbfArrayOf<std::string> completedTutorials;
    engine::NrbfArrayOf<PersistingFtueInfo> activeTutorials;

    template <class V>
    void Fields(V& v) {
        v("completedTutorials", completedTutorials);
        v("activeTutorials", activeTutorials);
    }

    engine::NrbfArrayOf<std::string>& CompletedTutorialsList() { return completedTutorials; }
    engine::NrbfArrayOf<PersistingFtueInfo>& ActiveTutorialList() {
        return activeTutorials;
    }
    bool IsCompleted(const std::string& id) const {
        return std::find(completedTutorials.begin(), completedTutorials.end(), id) !=
               completedTutorials.end();
    }
};

}  // namespace korvel::Commons::Ftue
