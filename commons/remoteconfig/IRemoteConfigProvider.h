// The contract of a remote-configuration provider: it fetches once, says
// when it has its values (or gave up), and answers typed look-ups with a
// default for keys it does not hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace korvel::Commons::RemoteConfig {

class IRemoteConfigProvider {
public:
    virtual ~IRemoteConfigProvider() = default;
    virtual void Init() = 0;
    // Raised when the values are in or the fetch gave up; may be raised twice
    // (time-out, then a late answer).
    virtual engine::Event<>& OnDone() = 0;
    [[nodiscard]] virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    [[nodiscard]] virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    [[nodiscard]] virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    [[nodiscard]] virtual std::string GetString(const std::string& key,
                                                const std::string& defaultValue) const = 0;
    [[nodiscard]] virtual std::int64_t GetLong(const std::string& key,
                                               std::int64_t defaultValue) const = 0;
    [[nodiscard]] virtual bool HasKey(const std::string& key) const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetKeys() const = 0;
    // The value as JSON text, or defaultValue when the key is missing.
    [[nodiscard]] virtual std::string GetJson(const std::string& key,
                                              const std::string& defaultValue) const = 0;
};

}  // namespace korvel::Commons::RemoteConfig
