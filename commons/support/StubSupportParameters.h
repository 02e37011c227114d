// Settings of the waiting stub wrapper: how long it waits before it reports
// ready.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::Support {

class StubSupportParameters final : public ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Support.StubSupportParameters";

    float WaitTime = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("WaitTime", WaitTime);
    }
};

}  // namespace korvel::Commons::Support
