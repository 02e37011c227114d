// A task whose purchase unlocks items; the bookstore unlocks the first one.
#pragma once

#include <vector>

#include "game/Metagame/Tasks/Task.h"
#include "game/Metagame/Tasks/UnlockableItem.h"

namespace korvel::Plovets::Metagame {

class UnlockableItemTask final : public Task {
public:
    using Task::Task;
    void Complete() override { IsComplete = true; }

    std::vector<UnlockableItem> Items;
};

}  // namespace korvel::Plovets::Metagame
