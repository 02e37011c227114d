// The UI root's start-up, its fan-out of the level life cycle and its UI
// event handling.
#include "game/UI/UiMain.h"

#include "commons/monetization/AdSupportSystem.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Application.h"
#include "engine/services/DesktopAdMediationService.h"
#include "engine/tween/Tweens.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Ads/PlaneModeControllerUI.h"
#include "game/UI/SidePanelUiEvents.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI {

using Gameflow::GameFx::GameFxEvents;

namespace {

void RaiseEffect(GameFxEvents id) {
    if (auto* flux = Init::GameSystems::Flux(); flux != nullptr && flux->Fx()) {
        flux->Fx()->Invoke(id);
    }
}

}  // namespace

void UiMain::Initialize(korvel::Commons::Sorbel::Sorbel& root,
                        korvel::Commons::Support::SupportSystem* support) {
    root_ = &root;
    if (support == nullptr) {
        support = Init::GameSystems::SupportSystem();
    }
    InitializeViews(support);
    SubscribeLevelManagerEvents();
    launchView_->Open();
    isInitialized_ = true;
    // After the launch screen opened: its own opening is not heard here.
    auto subscribed = root.SubscribeToUiEvents(shared_from_this());
    if (!subscribed.IsSuccess()) {
        korvel::Commons::Utility::Debug::DebugWrapper::LogError(subscribed.error().message());
    }
}

void UiMain::InitializeViews(korvel::Commons::Support::SupportSystem* support) {
    launchView_ =
        std::make_unique<Launch::LaunchView>(*root_, support, [this] { OnLoadingComplete(); });
    Views::SettingsView::Services settings;
    if (auto* infra = Init::GameSystems::Infra()) {
        settings.settings = infra->SettingSystem;
        settings.haptics = infra->HapticSystem;
    }
    settings.restorePurchases = [] {
        korvel::Commons::Utility::Debug::DebugWrapper::Log(
            "[Settings] There are no store purchases to restore on a desktop");
    };
    // No navigation bar yet: the panel closes itself.
    settingsView_ = std::make_unique<Views::SettingsView>(*root_, nullptr, std::move(settings));
}

void UiMain::SubscribeLevelManagerEvents() {
    if (auto* flux = Init::GameSystems::Flux()) {
        flux->SetView(shared_from_this(), nullptr, nullptr);
    }
    if (auto* core = Init::GameSystems::Core(); core != nullptr && core->LevelManager) {
        core->LevelManager->SetExtraTimeOfferView(this);
    }
}

UiMain::~UiMain() {
    if (houseAds_) {
        houseAds_->Detach();
        if (auto network = houseAdNetwork_.lock()) {
            if (auto* desktop = dynamic_cast<engine::DesktopAdMediationService*>(network.get())) {
                desktop->SetPresenter(nullptr);
            }
        }
    }
}

void UiMain::Update() {
    if (!isInitialized_) {
        return;
    }
    AttachAdViews();
}

void UiMain::AttachAdViews() {
    auto* moneta = Init::GameSystems::Moneta();
    if (root_ == nullptr || moneta == nullptr) {
        return;
    }
    if (!adOverlayView_ && moneta->MonetizationSystem) {
        adOverlayView_ =
            std::make_unique<Views::AdOverlayView>(*root_, moneta->MonetizationSystem.get());
    }
    if (!blockerAttached_ && moneta->PlaneModeFighterSystem) {
        blockerAttached_ = true;
        auto property = std::make_shared<Elements::Ads::PlaneModeControllerUIProperty>();
        property->Guard = moneta->PlaneModeFighterSystem;
        property->ButtonFeedback = [this] {
            if (auto* infra = Init::GameSystems::Infra(); infra != nullptr && infra->HapticSystem) {
                infra->HapticSystem->Trigger(
                    static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
            }
            root_->TriggerSubElementEvent(UIElementNames::PlaneModeBlocker, "ManualRetryCommand",
                                          UIElementNames::SubElementEvents::GenericButtonPress);
        };
        auto opened = root_->OpenWith(UIElementNames::PlaneModeBlocker, property, "", true, {});
        if (!opened.IsSuccess()) {
            korvel::Commons::Utility::Debug::DebugWrapper::LogError(
                "No Internet Blocker did not open successfully. Error: " + opened.error().message());
        } else if (auto* blocker = dynamic_cast<Elements::Ads::PlaneModeControllerUI*>(
                       opened.value())) {
            blocker->Init();
        }
    }
    if (houseAdsSettled_) {
        return;
    }
    auto* support = Init::GameSystems::SupportSystem();
    if (support == nullptr) {
        return;
    }
    std::shared_ptr<korvel::Commons::Monetization::AdSupportSystem> ads;
    try {
        ads = support->GetSystem<korvel::Commons::Monetization::AdSupportSystem>("AdSupportSystem");
    } catch (const std::exception&) {
        houseAdsSettled_ = true;
        return;
    }
    if (!ads || !ads->Parameters()) {
        return;
    }
    houseAdsSettled_ = true;
    auto* desktop = dynamic_cast<engine::DesktopAdMediationService*>(ads->Mediation().get());
    const bool draw = !engine::Application::isBatchMode() ||
                      ads->Parameters()->desktopMediation.presentWhenHeadless;
    if (desktop == nullptr || !draw) {
        return;
    }
    houseAds_ = std::make_shared<Views::HouseAdPresenter>(*root_);
    houseAdNetwork_ = ads->Mediation();
    desktop->SetPresenter(houseAds_);
}

void UiMain::OnLoadingComplete() {
    loadingComplete_ = true;
}

void UiMain::OnLevelStarted(const CoreGameplay::LevelParameters&) {
    if (root_ == nullptr) {
        return;
    }
    const std::pair<const char*, const char*> popups[] = {
        {UIElementNames::NoAdsOfferPopup, "No Ads Offer Panel"},
        {UIElementNames::IdleCoinGeneratorPanel, "Idle Coin Generator Panel"}};
    for (const auto& [id, name] : popups) {
        if (!root_->IsActive(id)) {
            continue;
        }
        auto closed = root_->Close(id);
        if (!closed.IsSuccess()) {
            korvel::Commons::Utility::Debug::DebugWrapper::LogError(
                std::string(name) +
                " did not close successfully. Error: " + closed.error().message());
        }
    }
}

void UiMain::OnLevelResulted(const CoreGameplay::LevelParameters&,
                             const CoreGameplay::LevelResultParameters& result) {
    RaiseEffect(result.success ? GameFxEvents::LevelCompleted : GameFxEvents::LevelFailed);
    nextLevel_ = engine::Tweens::DelayedCall(ResultPause, [self = weak_from_this()] {
        if (self.lock() == nullptr)
            return;
        if (auto* flux = Init::GameSystems::Flux())
            flux->NextLevelCommand();
    });
}

void UiMain::TimeEnded() {
    if (timeController_ != nullptr)
        timeController_->RejectExtraTimeOffer();
}

void UiMain::OnQuitLevelButtonPressed() {
    SidePanelUiEvents::TriggerQuitLevelButtonPressed();
    if (auto* flux = Init::GameSystems::Flux()) {
        flux->QuitLevelCommand([] {});
    }
}

void UiMain::OnElementOpening(const std::string& id) {
    if (id == "CharacterDialogPanel") {
        RaiseEffect(GameFxEvents::UiElementShown);
    }
}

void UiMain::OnSubElementEvent(const std::string&, const std::string&,
                               const std::string& eventType) {
    if (eventType == UIElementNames::SubElementEvents::GenericButtonPress) {
        RaiseEffect(GameFxEvents::UiButtonPressed);
    }
}

}  // namespace korvel::Plovets::UI
