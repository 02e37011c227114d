// Whether the device has any network route at all. A yes does not promise
// that a given server answers; callers still handle failed requests.
#pragma once

namespace engine {

class IReachabilityService {
public:
    virtual ~IReachabilityService() = default;
    virtual bool IsNetworkReachable() const = 0;
};

}  // namespace engine
