// Settings of the support registry: the ordered list of wrappers to create.
#pragma once

#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/support/SystemEntry.h"

namespace korvel::Commons::Support {

class SupportSystemParameters final : public ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Support.SupportSystemParameters";

    std::vector<SystemEntry> Record;

    template <class V>
    void Fields(V& v) {
        v("Record", Record);
    }
};

}  // namespace korvel::Commons::Support
