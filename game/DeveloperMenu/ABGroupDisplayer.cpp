// Reading the A/B group.
#include "game/DeveloperMenu/ABGroupDisplayer.h"

#include <stdexcept>

#include "commons/remoteconfig/RemoteConfigSystem.h"

namespace korvel::Plovets::DeveloperMenu {

// Fetches one remote config string by groupKey and keeps it as coloured text for the menu. Listen
// reads at once or waits for the end of the registry's start, and both paths end in ReadGroup. The
// waiting callback refers to the registry, which must outlive the wait.
void ABGroupDisplayer::Listen(korvel::Commons::Support::SupportSystem& support) {
    if (support.HasCompleted()) {
        ReadGroup(support);
        return;
    }
    completed = support.OnInitializationCompleted().SubscribeScoped([this, &support] {
        completed.Reset();
        ReadGroup(support);
    });
}

void ABGroupDisplayer::ReadGroup(const korvel::Commons::Support::SupportSystem& support) {
    auto remote =
        support.GetSystem<korvel::Commons::RemoteConfig::RemoteConfigSystem>("RemoteConfigSystem");
    // Both checks come before text is assigned, so a failure here keeps the earlier text.
    if (!remote) {
        throw std::runtime_error("[ABGroupDisplayer] No remote config system.");
    }
    if (!remote->Provider()) {
        throw std::runtime_error("[ABGroupDisplayer] No remote config provider.");
    }
    const std::string value = remote->Provider()->GetString(groupKey, "");
    text = value.empty() ? std::string("<color=red>#Err:NoKey#</color>")
                         : "<color=#00FFFFFF>" + value + "</color>";
}

}  // namespace korvel::Plovets::DeveloperMenu
