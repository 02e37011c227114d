// Stand-in for the attribution service wrapper: nothing leaves the machine.
#pragma once

#include <memory>

#include "commons/support/ISupportSystem.h"

namespace korvel::Commons::Analytics {

class AttributionSupportSystem final : public korvel::Commons::Support::ISupportSystem {
public:
    static constexpr const char* FullTypeName = "korvel.Commons.Analytics.AttributionSupportSystem";

    AttributionSupportSystem() = default;
    AttributionSupportSystem(const AttributionSupportSystem&) = delete;
    AttributionSupportSystem& operator=(const AttributionSupportSystem&) = delete;

    // Takes no settings record.
    void SetParameters(const std::shared_ptr<korvel::Commons::ISystemParameters>&) override {}
    // Ready at once: there is nothing to wait for on this machine.
    void Init(OnDone onDone) override {
        if (onDone) {
            onDone(*this);
        }
    }
};

}  // namespace korvel::Commons::Analytics
