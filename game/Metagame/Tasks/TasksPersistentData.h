// The ids of completed bookstore tasks in completion order, kept in the save store.
#pragma once

#include <string>
#include <vector>

namespace korvel::Plovets::Metagame {

struct TasksPersistentData {
    static constexpr const char* TypeName = "korvel.Plovets.Metagame.TasksPersistentData";

    std::vector<std::string> CompletedTasks;

    template <class V>
    void Fields(V& v) {
        v("CompletedTasks", CompletedTasks);
    }
};

}  // namespace korvel::Plovets::Metagame
