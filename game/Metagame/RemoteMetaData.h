// The two remote texts of the meta game, read once when the services are
// ready: task price overrides and section reward overrides. A key the remote
// configuration lacks leaves its text empty.
#pragma once

#include <string>

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Plovets::Metagame {

class RemoteMetaData final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Plovets.Metagame.RemoteMetaData";

    std::string taskData;
    std::string rewardData;

    template <class V>
    void Fields(V& v) {
        v("taskData", taskData);
        v("rewardData", rewardData);
    }
};

}  // namespace korvel::Plovets::Metagame
