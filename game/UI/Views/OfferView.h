// The in-level offers' presenter. The rewarded videos tell it when the gold offer can be taken
// (or how long until it can) and when the skip-level offer shows; it keeps the small screen of
// offer buttons open during each stage and beside the main menu's home tab, opens the
// gold-offer and skip-level popups from its buttons, and pays both by video through the
// rewarded videos. A watched gold-offer video puts its coins in the wallet, holds them back on
// the top bar and flies them there through the feedback controller; a watched skip-level video
// ends the level as won (the rewarded videos tell the level manager) and the view only closes
// its popup.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/monetization/IOfferScreenView.h"
#include "commons/monetization/RVType.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Event.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/UI/Elements/Offers/GoldOfferPanelProperty.h"
#include "game/UI/Elements/Offers/SkipLevelPanelProperty.h"
#include "game/UI/Feedback/Controllers/GoldOfferUIFeedbackController.h"
#include "game/UI/Feedback/ITopIndicatorsView.h"
#include "game/UI/Screens/OfferScreenProperty.h"
#include "game/UI/Views/ButtonFeedback.h"

namespace korvel::Plovets::UI::Views {

class OfferView final : public korvel::Commons::Monetization::IOfferScreenView {
public:
    static constexpr const char* Coin = "coin";

    struct Services {
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        // Reveal the popups' no-thanks buttons.
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers;
        // The rewarded videos' one door; answers once.
        std::function<void(korvel::Commons::Monetization::RVType, std::function<void(bool)>)>
            watchRewardedVideo;
        // Adds to the wallet and saves.
        std::function<void(const std::string& currency, int amount)> addCurrency;
        std::shared_ptr<Feedback::ITopIndicatorsView> topIndicators;
        // The feedback controller's burst request, for the gold offer's coins.
        Feedback::Controllers::GoldOfferUIFeedbackController::CreateSpawner createSpawner;
    };

    // root lives for the whole run. Hears the stage starts and ends for the run.
    OfferView(korvel::Commons::Sorbel::Sorbel& root, Services services);
    ~OfferView() override { *self_ = nullptr; }
    OfferView(const OfferView&) = delete;
    OfferView& operator=(const OfferView&) = delete;

    [[nodiscard]] bool IsOpen() const;
    void OpenOfferPanel();
    void CloseOfferPanel();

    // The screen's life cycle, from the UI root and the gameplay events.
    void OnStageStarted(CoreGameplay::LevelType type, int currentStage, int totalStage);
    void OnStageCompleted(CoreGameplay::LevelType type, int currentStage, int totalStage);
    void OnObjectSelectionPanelOpened() { CloseOfferPanel(); }
    void OnObjectSelectionPanelClosed();
    void OnReturnedToMainMenu();
    // In the bookstore the screen stands by the home tab only: the other tabs and the panels
    // that take the home tab's place have that corner of the screen.
    void OnHomeScreenOpened();
    void OnHomeScreenClosing();
    void LevelStarted();
    // A level ended by a skip has no stage completion: its result closes the screen too.
    void LevelResulting() { CloseOfferPanel(); }
    void LevelDestroying();

    // IOfferScreenView
    void ShowGoldOfferActiveButton() override;
    void UpdateGoldOfferRemainingTime(float remainingTime) override;
    void ShowSkipLevelButton() override;
    void SetGoldOfferGoldAmount(int goldAmount) override;

    // The commands.
    void OnOpenGoldOfferPanelCommand();
    void OnGoldOfferWatchRvCommand();
    void OnGoldOfferRVWatched(bool success);
    void OnCloseGoldOfferPanelCommand();
    void OnAddCurrencyCommand(const std::string& currency, int amount);
    void OnOpenSkipLevelPanelCommand();
    void OnSkipLevelWatchRVCommand();
    void OnSkipLevelRVWatched(bool success);
    void OnCloseSkipLevelPanelCommand();

    [[nodiscard]] const std::shared_ptr<Screens::OfferScreenProperty>& Property() const {
        return property_;
    }
    [[nodiscard]] const std::shared_ptr<Elements::Offers::GoldOfferPanelProperty>&
    GoldOfferProperty() const {
        return goldOfferProperty_;
    }
    [[nodiscard]] const std::shared_ptr<Elements::Offers::SkipLevelPanelProperty>&
    SkipLevelProperty() const {
        return skipLevelProperty_;
    }
    [[nodiscard]] const Feedback::Controllers::GoldOfferUIFeedbackController& GoldFlights() const {
        return goldFlights_;
    }

private:
    void SetupProperties();
    // Opens the screen in a level, and in the bookstore while the home tab is up.
    void OpenWhereItBelongs();
    void PlayHapticFeedback() const;
    void OpenPopup(const char* id, std::shared_ptr<korvel::Commons::Sorbel::IUiProperty> property,
                   const char* name);
    void ClosePopup(const char* id, const char* name);
    // A video's answer, dropped when the view is gone by then.
    std::function<void(bool)> Answer(void (OfferView::*handler)(bool));

    korvel::Commons::Sorbel::Sorbel& root_;
    Services services_;
    ButtonFeedback feedback_;
    std::shared_ptr<Screens::OfferScreenProperty> property_;
    std::shared_ptr<Elements::Offers::GoldOfferPanelProperty> goldOfferProperty_;
    std::shared_ptr<Elements::Offers::SkipLevelPanelProperty> skipLevelProperty_;
    Feedback::Controllers::GoldOfferUIFeedbackController goldFlights_;
    std::vector<engine::Subscription> subscriptions_;
    // Hears the home tab come and go, for the run (the root holds it weakly).
    std::shared_ptr<korvel::Commons::Sorbel::IUiEventListener> homeTab_;
    // Lets an answer that comes after the view is gone end quietly.
    std::shared_ptr<OfferView*> self_ = std::make_shared<OfferView*>(this);
};

}  // namespace korvel::Plovets::UI::Views
