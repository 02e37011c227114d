// A bookstore section: its id and shown name, its tasks in authoring order,
// the slot of its free item, the section opened after it and the texts of its
// completion panel.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Metagame/SectionRewards/SectionRewards.h"

namespace korvel::Plovets::Metagame {

class Task;

struct PlovetsMetaSection {
    std::string name;
    std::string displayName{};
    bool IsComingSoon = false;
    std::vector<std::shared_ptr<Task>> Tasks{};
    std::string ItemControllerToAutoUnlock{};
    // The id of the next section; empty after the last one.
    std::string SectionToUnlockOnCompletion{};
    std::string TitleToDisplay{};
    std::string MessageToDisplay{};
    SectionRewards Rewards{};
};

}  // namespace korvel::Plovets::Metagame
