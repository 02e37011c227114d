// Settings of the trusted clock: the hosts of the two public web time
// services it asks, in the order of their paths.
#pragma once

#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::Support {

class RealTimeSupportParameters final : public ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Support.RealTimeSupportParameters";

    // Two host names; an empty one leaves that service out.
    std::vector<std::string> TimeServiceHosts;

    template <class V>
    void Fields(V& v) {
        v("TimeServiceHosts", TimeServiceHosts);
    }
};

}  // namespace korvel::Commons::Support
