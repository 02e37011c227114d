// The UI root's start-up, its fan-out of the level life cycle and its UI
// event handling.
#include "game/UI/UiMain.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/tween/Tweens.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "game/UI/SidePanelUiEvents.h"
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

    Feedback::UIFeedbackController::Services feedback;
    if (auto* infra = Init::GameSystems::Infra())
        feedback.pools = infra->PoolSystem;
    if (auto* core = Init::GameSystems::Core()) {
        std::weak_ptr<CoreGameplay::Systems::LivesSystem::PlayerLivesSystem> lives =
            core->PlayerLivesSystem;
        feedback.currentLives = [lives] {
            auto system = lives.lock();
            return system ? system->CurrentLives() : 0;
        };
        std::weak_ptr<CoreGameplay::Systems::LevelManagers::LevelManager> level = core->LevelManager;
        feedback.pauseLevelTimer = [level](bool pause) {
            if (auto manager = level.lock())
                manager->PauseLevelTimer(pause);
        };
    }
    feedback_ = std::make_unique<Feedback::UIFeedbackController>(*root_, std::move(feedback));
}

void UiMain::SubscribeLevelManagerEvents() {
    if (auto* flux = Init::GameSystems::Flux()) {
        flux->SetView(shared_from_this(), nullptr, nullptr);
    }
    if (auto* core = Init::GameSystems::Core(); core != nullptr && core->LevelManager) {
        core->LevelManager->SetExtraTimeOfferView(this);
    }
}

void UiMain::Update() {
    if (!isInitialized_) {
        return;
    }
}

void UiMain::OnLoadingComplete() {
    loadingComplete_ = true;
}

void UiMain::OnExitedTheLevel() {
    inLevel_ = false;
    if (feedback_)
        feedback_->LevelDestroying();
}

void UiMain::OnLevelStarted(const CoreGameplay::LevelParameters&) {
    if (root_ == nullptr) {
        return;
    }
    if (feedback_)
        feedback_->LevelStarted();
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
