// Pings of a public address, polled by the caller each frame.
#pragma once

#include <memory>
#include <string>

namespace engine {

class IPing {
public:
    virtual ~IPing() = default;
    // True once an answer came back; a ping that never answers stays false.
    [[nodiscard]] virtual bool IsDone() const = 0;
};

class IPingService {
public:
    virtual ~IPingService() = default;
    [[nodiscard]] virtual std::shared_ptr<IPing> StartPing(const std::string& address) = 0;
};

}  // namespace engine
