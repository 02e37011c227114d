// One remote price override of a task, and the override text's record.
#pragma once

#include <string>
#include <vector>

namespace korvel::Plovets::Metagame {

struct RemoteTask {
    std::string taskId;
    std::string currencyType;
    int cost = 0;

    template <class V>
    void Fields(V& v) {
        v("taskId", taskId);
        v("currencyType", currencyType);
        v("cost", cost);
    }
};

struct RemoteTaskData {
    std::vector<RemoteTask> data;

    template <class V>
    void Fields(V& v) {
        v("data", data);
    }
};

}  // namespace korvel::Plovets::Metagame
