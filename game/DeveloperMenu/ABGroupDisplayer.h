// The player's A/B test group as remote configuration gives it, for the developer menu:
// read once the outside services have started.
#pragma once

#include <string>

#include "commons/support/SupportSystem.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::DeveloperMenu {

class ABGroupDisplayer {
public:
    static constexpr const char* DefaultGroupKey = "Utility.ABTest.GroupName";

    explicit ABGroupDisplayer(std::string groupKey = DefaultGroupKey)
        : groupKey(std::move(groupKey)) {}

    // Reads the group when the registry's start has completed (now, when it already has).
    void Listen(korvel::Commons::Support::SupportSystem& support);
    // Shows the group of "RemoteConfigSystem": "<color=#00FFFFFF>" + group + "</color>", or
    // "<color=red>#Err:NoKey#</color>" when it is empty. Throws std::runtime_error
    // "[ABGroupDisplayer] No remote config system." or "... No remote config provider.".
    void ReadGroup(const korvel::Commons::Support::SupportSystem& support);

    // Empty until read.
    [[nodiscard]] const std::string& groupDisplayer() const { return text; }

private:
    std::string groupKey;
    std::string text;
    engine::Subscription completed;
};

}  // namespace korvel::Plovets::DeveloperMenu
