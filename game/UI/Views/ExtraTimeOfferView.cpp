// The extra-time offer's opening, closing and commands.
#include "game/UI/Views/ExtraTimeOfferView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;

// The property is made once and reused for each opening. Its commands capture this, so the view
// must outlive any press the popup can still send.
ExtraTimeOfferView::ExtraTimeOfferView(korvel::Commons::Sorbel::Sorbel& root, Services services)
    : root_(root),
      services_(std::move(services)),
      property_(std::make_shared<Elements::TimeIndicators::ExtraTimeOfferPopupProperty>()) {
    property_->OnWatchRVCommand = [this] { OnWatchRvCommand(); };
    property_->OnPurchaseCommand = [this] { OnPurchaseCommand(); };
    property_->OnCloseCommand = [this] { OnCloseCommand(); };
}

// A video that failed leaves the popup open, so the player can still choose another way.
void ExtraTimeOfferView::RewardedVideoWatched(bool success) {
    if (success)
        ClosePopup();
}

void ExtraTimeOfferView::OpenPopup() {
    // An offer already showing is left as it is: its price and buttons are not refreshed.
    if (root_.IsActive(UIElementNames::ExtraTimeOfferPopup))
        return;
    if (services_.showTopCoinIndicatorOnly)
        services_.showTopCoinIndicatorOnly();
    // Read afresh at each opening, before the property is handed to the root. With no clock set,
    // the popup still opens with the values the property already had.
    if (timeController_ != nullptr) {
        property_->CanWatchRV = timeController_->CanWatchRVToGetExtraTime();
        property_->CanPurchase = timeController_->CanPurchaseExtraTime();
        property_->Price = timeController_->ExtraTimePrice();
        property_->ExtraTimeDuration = timeController_->ExtraTimeDuration();
    }
    property_->HasRVSkip = services_.hasRvSkip && services_.hasRvSkip();
    auto result = root_.Open(UIElementNames::ExtraTimeOfferPopup, property_);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Extra Time Offer Panel did not open successfully. Error: " +
                          result.error().message());
    }
}

void ExtraTimeOfferView::ClosePopup() {
    // This check keeps a win without an offer on screen from touching the level clock or the top
    // bar.
    if (!root_.IsActive(UIElementNames::ExtraTimeOfferPopup))
        return;
    // False lets the clock run again. This happens on every way out of the popup, "no thanks"
    // included.
    if (services_.pauseLevelTimer)
        services_.pauseLevelTimer(false);
    if (services_.revertTopIndicators)
        services_.revertTopIndicators();
    auto result = root_.Close(UIElementNames::ExtraTimeOfferPopup);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Extra Time Offer Panel did not close successfully. Error: " +
                          result.error().message());
    }
}

// Only a won level takes the offer away; a failed result leaves the popup alone.
void ExtraTimeOfferView::OnLevelResulted(const CoreGameplay::LevelResultParameters& result) {
    if (result.success)
        ClosePopup();
}

void ExtraTimeOfferView::OnWatchRvCommand() {
    PlayHapticFeedback();
    if (timeController_ != nullptr)
        timeController_->WatchRewardedVideo();
}

void ExtraTimeOfferView::OnPurchaseCommand() {
    if (timeController_ != nullptr)
        timeController_->PurchaseTime([this](bool success) { OnPurchasedTime(success); });
    PlayHapticFeedback();
}

// Any failed purchase leads to the coin offer. The popup stays open beneath it, so the player can
// try to buy again afterwards.
void ExtraTimeOfferView::OnPurchasedTime(bool success) {
    if (success) {
        ClosePopup();
        return;
    }
    if (services_.openCoinOffer)
        services_.openCoinOffer();
}

void ExtraTimeOfferView::OnCloseCommand() {
    // Closed before the offer is rejected, so the clock's pause and the top bar are already
    // restored when the level is failed.
    ClosePopup();
    PlayHapticFeedback();
    if (timeController_ != nullptr)
        timeController_->RejectExtraTimeOffer();
}

void ExtraTimeOfferView::PlayHapticFeedback() {
    // Without haptics only the vibration is skipped; the press event below is still sent.
    if (services_.haptics) {
        services_.haptics->Trigger(
            static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    }
    root_.TriggerSubElementEvent(UIElementNames::ExtraTimeOfferPopup, "OnPurchaseCommand",
                                 UIElementNames::SubElementEvents::GenericButtonPress);
}

}  // namespace korvel::Plovets::UI::Views
