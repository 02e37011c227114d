// The marker every settings record carries, so all of them can travel in
// one dictionary keyed by integer ids.
#pragma once

namespace korvel::Commons {

class ISystemParameters {
public:
    virtual ~ISystemParameters() = default;

protected:
    ISystemParameters() = default;
    ISystemParameters(const ISystemParameters&) = default;
    ISystemParameters& operator=(const ISystemParameters&) = default;
};

}  // namespace korvel::Commons
