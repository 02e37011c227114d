// The ad developer panel's content: the ad service's live state (system, connection, ids,
// the first unit of each ad kind, the device mute), switches of all ads, interstitials and
// banners, test shows and hides of each kind, and the shared log. Without the ad service it
// says "Not Found" and does nothing. The developer menu draws it and binds its buttons.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "commons/monetization/Ads/Ads.h"
#include "commons/support/SupportSystem.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::DeveloperMenu {

class AdDeveloperPanelUI {
public:
    AdDeveloperPanelUI() = default;
    AdDeveloperPanelUI(const AdDeveloperPanelUI&) = delete;
    AdDeveloperPanelUI& operator=(const AdDeveloperPanelUI&) = delete;

    // Waits for the registry's start (reads at once when it has completed).
    void Init(korvel::Commons::Support::SupportSystem& support);
    void OnInitCompleted();
    // The per-frame refresh of the status texts.
    void Update();

    // A status text by its display name ("systemStatusDisplay", "mainAdStatus", ...).
    [[nodiscard]] std::string Display(const std::string& name) const;
    [[nodiscard]] bool HasInit() const { return hasInit; }
    [[nodiscard]] bool IsLogShown() const { return logFrame; }
    [[nodiscard]] bool IsSubSystemShown() const { return subSystemRoot; }

    // "[" + local time + "]" + line as a new line of the shared log.
    static void Log(const std::string& line);

    void SwitchAllAds();
    void SwitchInterstitials();
    void SwitchBanners();
    void ShowBanner();
    void HideBanner();
    void ShowMrec();
    void HideMrec();
    void ShowInterstitial();
    void ShowRewarded();
    void ShowIntegrationDebugger();
    void OpenLog() { logFrame = true; }
    void CloseLog() { logFrame = false; }

private:
    korvel::Commons::Monetization::Ads::Ads* AdSystem() const;

    korvel::Commons::Support::SupportSystem* support = nullptr;
    engine::Subscription completed;
    std::map<std::string, std::string> displays;
    bool hasInit = false;
    bool logFrame = false;
    bool subSystemRoot = false;
    bool interstitialsOn = true;
    bool bannersOn = true;
};

}  // namespace korvel::Plovets::DeveloperMenu
