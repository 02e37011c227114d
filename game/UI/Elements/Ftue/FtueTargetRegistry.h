// The tutorial targets by id and by group (in registration order), shared by
// the tutorial view's handler, which keeps them, and the tutorial screen,
// which points its animations at them. Targets that are gone read as none.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/UI/Elements/Ftue/FtueTarget.h"

namespace korvel::Plovets::UI::Elements::Ftue {

struct FtueTargetRegistry {
    std::map<std::string, engine::Handle<FtueTarget>> ftueTargets;
    std::map<std::string, std::vector<engine::Handle<FtueTarget>>> uiGroups;

    // The live target of the id, or null.
    [[nodiscard]] FtueTarget* Find(const std::string& id) const {
        const auto it = ftueTargets.find(id);
        return it == ftueTargets.end() ? nullptr : it->second.Get();
    }
    // The group's live targets, in registration order.
    [[nodiscard]] std::vector<FtueTarget*> Group(const std::string& group) const {
        std::vector<FtueTarget*> targets;
        const auto it = uiGroups.find(group);
        if (it != uiGroups.end()) {
            for (const auto& target : it->second) {
                if (FtueTarget* live = target.Get()) {
                    targets.push_back(live);
                }
            }
        }
        return targets;
    }
};

}  // namespace korvel::Plovets::UI::Elements::Ftue
