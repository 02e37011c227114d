// The ad developer panel's state and buttons.
#include "game/DeveloperMenu/AdDeveloperPanelUI.h"

#include <fmt/format.h>

#include <ctime>

#include "commons/monetization/AdSupportSystem.h"
#include "engine/core/Debug.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"

namespace korvel::Plovets::DeveloperMenu {

namespace Monetization = korvel::Commons::Monetization;
using Init::GameSystems;

namespace {

// Fills a map of display texts from the ad service and carries out the panel's buttons. Init waits
// for the registry's start, OnInitCompleted writes the first texts and sets hasInit, and Update
// then refreshes the changing ones. AdSystem gives null until hasInit is set, which turns the
// buttons that depend on it into no-ops. Test shows call the ad objects directly, while switches
// and hides go through the monetization feature, which holds that state.
const char* OnOff(bool on) {
    return on ? "ON" : "OFF";
}

// Accepts a null kind or one without units and then does nothing, so callers can pass the ad
// system's pointer unchecked.
template <class Kind>
void ShowFirstUnit(Kind* kind) {
    if (kind != nullptr && !kind->Units().empty()) {
        kind->Show(kind->Units().front());
    }
}

// Through the monetization system, which keeps the persistent ads' display states.
void HidePersistent(Monetization::AttributionAdPlacementType placement) {
    // Callers have checked only that the ad kind exists; the feature or its monetization system
    // may still be missing, and the request is then dropped.
    if (auto* moneta = GameSystems::Moneta(); moneta != nullptr && moneta->MonetizationSystem) {
        moneta->MonetizationSystem->MarkPersistentAdShouldHide(placement);
    }
}

}  // namespace

// Keeps a plain pointer to the registry, which must therefore outlive the panel's use of it. The
// display texts and hasInit are not reset here.
void AdDeveloperPanelUI::Init(korvel::Commons::Support::SupportSystem& registry) {
    support = &registry;
    logFrame = false;
    subSystemRoot = false;
    if (registry.HasCompleted()) {
        OnInitCompleted();
        return;
    }
    completed = registry.OnInitializationCompleted().SubscribeScoped([this] {
        completed.Reset();
        OnInitCompleted();
    });
}

// The forced ad controller comes first because it does not depend on the ad service. When the
// early return below leaves the panel at "Not Found", the main switch still has its text and
// works, while hasInit stays false.
void AdDeveloperPanelUI::OnInitCompleted() {
    if (auto* moneta = GameSystems::Moneta(); moneta != nullptr && moneta->ForcedAdController) {
        displays["mainAdStatus"] = OnOff(moneta->ForcedAdController->AdsState());
        displays["switchAdButtonText"] = "Change";
    }
    auto service = support != nullptr
                       ? support->GetSystem<Monetization::AdSupportSystem>("AdSupportSystem")
                       : nullptr;
    if (!service || service->AdSystem() == nullptr) {
        displays["systemStatusDisplay"] = "Not Found";
        return;
    }
    // The callback captures nothing, so the ad system may keep it longer than this panel lives.
    service->AdSystem()->SetLogger([](const std::string& line) { Log("***" + line); });
    subSystemRoot = true;
    // Set before the id is known because the error message below quotes it. The text ends as the
    // id, or as "Check Log" when the id is empty or there is no developer system to ask.
    displays["idfaDisplay"] = "Not Permitted";
    std::string id;
    if (auto* infra = GameSystems::Infra(); infra != nullptr && infra->DeveloperSystem) {
        id = infra->DeveloperSystem->GetAdvertiserID();
    }
    if (id.empty()) {
        engine::Debug::LogError("[AdDeveloperPanel] No advertising id; showed " +
                                displays["idfaDisplay"]);
        displays["idfaDisplay"] = "Check Log";
    } else {
        displays["idfaDisplay"] = id;
    }
    // A desktop's one identifier of this installation is its advertising id.
    displays["idfvDisplay"] = id;
    displays["attStatusDisplay"] = "Android_NA";
    displays["interstitialsStateText"] = OnOff(interstitialsOn);
    displays["bannersStateText"] = OnOff(bannersOn);
    hasInit = true;
}

// Looks the service up on each call and stores no ad pointer in the panel. Callers must test for
// null.
Monetization::Ads::Ads* AdDeveloperPanelUI::AdSystem() const {
    if (!hasInit || support == nullptr) {
        return nullptr;
    }
    auto service = support->GetSystem<Monetization::AdSupportSystem>("AdSupportSystem");
    return service ? service->AdSystem() : nullptr;
}

void AdDeveloperPanelUI::Update() {
    auto* ads = AdSystem();
    if (ads == nullptr) {
        return;
    }
    displays["internetConnectivityDisplay"] = ads->HasInternet() ? "Connected" : "NotConnected";
    displays["systemStatusDisplay"] = Monetization::Ads::Ads::StateName(ads->State());
    // Generic so that it serves both the banner and the MREC type. A dash stands for a missing
    // kind or one without units; a ready unit on screen reads "Available - Displayed".
    auto persistent = [](const auto* kind) {
        if (kind == nullptr || kind->Units().empty()) {
            return std::string("-");
        }
        const std::string& unit = kind->Units().front();
        return std::string(kind->IsAvailable(unit) ? "Available" : "NotReady") + " - " +
               (kind->IsBeingDisplayed(unit) ? "Displayed" : "Hidden");
    };
    auto video = [](const Monetization::Ads::IVideoAd* kind) {
        if (kind == nullptr || kind->Units().empty()) {
            return std::string("-");
        }
        return std::string(kind->IsAvailable(kind->Units().front()) ? "Available" : "NotReady");
    };
    displays["bannerStatusDisplay"] = persistent(ads->Banner());
    displays["mrecStatusDisplay"] = persistent(ads->Mrec());
    displays["interstitialStatusDisplay"] = video(ads->Interstitial());
    displays["rewardedStatusDisplay"] = video(ads->RewardedAd());
}

// The log comes from the shared system log and not from the map. Other names are looked up with
// find, which adds no entry, so a text not yet written reads as a dash.
std::string AdDeveloperPanelUI::Display(const std::string& name) const {
    if (name == "log") {
        return GameSystems::SystemLog();
    }
    auto it = displays.find(name);
    return it != displays.end() ? it->second : std::string("-");
}

void AdDeveloperPanelUI::Log(const std::string& line) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the local tm instead of the static buffer that localtime shares. The stamp takes five
    // characters and a terminator; at five past nine the line "x" is stored as "[09:05]x".
    localtime_r(&now, &local);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%H:%M", &local);
    GameSystems::SystemLog() += "[" + std::string(stamp) + "]" + line + "\n";
}

void AdDeveloperPanelUI::SwitchAllAds() {
    if (auto* moneta = GameSystems::Moneta(); moneta != nullptr && moneta->ForcedAdController) {
        displays["mainAdStatus"] = OnOff(moneta->ForcedAdController->SwitchAdsState());
        displays["switchAdButtonText"] = "Change";
    }
}

void AdDeveloperPanelUI::SwitchInterstitials() {
    if (AdSystem() == nullptr || AdSystem()->Interstitial() == nullptr) {
        return;
    }
    if (auto* moneta = GameSystems::Moneta(); moneta != nullptr && moneta->ForcedAdController) {
        // The controller's answer becomes the panel's state, so the panel follows the controller
        // and does not flip a copy of its own.
        interstitialsOn = moneta->ForcedAdController->SwitchFSState();
        displays["interstitialsStateText"] = OnOff(interstitialsOn);
    }
}

void AdDeveloperPanelUI::SwitchBanners() {
    if (AdSystem() == nullptr || AdSystem()->Banner() == nullptr) {
        return;
    }
    if (auto* moneta = GameSystems::Moneta(); moneta != nullptr && moneta->ForcedAdController) {
        bannersOn = moneta->ForcedAdController->SwitchBannerState();
        displays["bannersStateText"] = OnOff(bannersOn);
    }
}

void AdDeveloperPanelUI::ShowBanner() {
    if (auto* ads = AdSystem()) {
        ShowFirstUnit(ads->Banner());
    }
}

void AdDeveloperPanelUI::ShowMrec() {
    if (auto* ads = AdSystem()) {
        ShowFirstUnit(ads->Mrec());
    }
}

void AdDeveloperPanelUI::HideBanner() {
    if (auto* ads = AdSystem(); ads != nullptr && ads->Banner() != nullptr) {
        HidePersistent(Monetization::AttributionAdPlacementType::Banner);
    }
}

// The placement value tells the monetization system which persistent ad to hide; the ad object is
// only checked for existence.
void AdDeveloperPanelUI::HideMrec() {
    if (auto* ads = AdSystem(); ads != nullptr && ads->Mrec() != nullptr) {
        HidePersistent(Monetization::AttributionAdPlacementType::StageEndMrec);
    }
}

// Does its own checks because ShowFirstUnit passes no result callback. The callback uses only the
// static Log, so a result can be logged even after the panel is gone.
void AdDeveloperPanelUI::ShowInterstitial() {
    auto* ads = AdSystem();
    if (ads == nullptr || ads->Interstitial() == nullptr || ads->Interstitial()->Units().empty()) {
        return;
    }
    ads->Interstitial()->Show(ads->Interstitial()->Units().front(), [](bool result) {
        Log(fmt::format("Interstitial Result:{}", result ? "True" : "False"));
    });
}

void AdDeveloperPanelUI::ShowRewarded() {
    auto* ads = AdSystem();
    if (ads == nullptr || ads->RewardedAd() == nullptr || ads->RewardedAd()->Units().empty()) {
        return;
    }
    ads->RewardedAd()->Show(ads->RewardedAd()->Units().front(), [](bool result) {
        Log(fmt::format("Rewarded Result:{}", result ? "True" : "False"));
    });
}

void AdDeveloperPanelUI::ShowIntegrationDebugger() {
    if (AdSystem() == nullptr) {
        return;
    }
    Log("The desktop ad stand-in has no integration debugger");
}

}  // namespace korvel::Plovets::DeveloperMenu
