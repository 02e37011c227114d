// Stand-in for the analytics fan-out: it knows which provider services it
// was built over and sends nothing yet.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace korvel::Commons::Support {
class SupportSystem;
}

namespace korvel::Commons::Analytics {

class Analytics final {
public:
    Analytics(std::vector<std::string> providerNames, const Support::SupportSystem& supportSystem,
              bool isDebugging)
        : providerNames_(std::move(providerNames)),
          supportSystem_(supportSystem),
          isDebugging_(isDebugging) {}
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    const std::vector<std::string>& ProviderNames() const { return providerNames_; }
    const Support::SupportSystem& SupportSystem() const { return supportSystem_; }
    bool IsDebugging() const { return isDebugging_; }

private:
    std::vector<std::string> providerNames_;
    const Support::SupportSystem& supportSystem_;
    bool isDebugging_;
};

}  // namespace korvel::Commons::Analytics
