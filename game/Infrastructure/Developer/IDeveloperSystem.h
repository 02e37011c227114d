// Whether this device is a registered developer test device.
#pragma once

namespace korvel::Plovets::Infrastructure {

class IDeveloperSystem {
public:
    virtual ~IDeveloperSystem() = default;
    [[nodiscard]] virtual bool IsTestDevice() const = 0;
};

}  // namespace korvel::Plovets::Infrastructure
