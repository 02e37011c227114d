// The offer buttons' states and commands.
#include "game/UI/Screens/OfferScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/TimeText.h"

namespace korvel::Plovets::UI::Screens {

// Draws the offer buttons from the property and redraws them when it reports a change. Nearly
// every event leads to Refresh, which reads the whole state again, so whoever raises an event must
// update the property first. The subscriptions last from opening to closing.
void OfferScreen::OnOpened() {
    subscriptions_.clear();
    if (property) {
        subscriptions_.push_back(property->OnShowGoldOfferActiveButton.SubscribeScoped([this] {
            Refresh();
        }));
        // The seconds carried by the event are ignored; Refresh takes them from
        // GoldOfferRemainingTime.
        subscriptions_.push_back(property->OnGoldOfferRemainingTimeUpdated.SubscribeScoped(
            [this](float) { Refresh(); }));
        subscriptions_.push_back(
            property->OnShowSkipLevelButton.SubscribeScoped([this] { ShowSkipLevelButton(true); }));
        // A new level, or the end of one, starts without the skip-level offer (and a screen
        // still open from the main menu takes the level's places).
        subscriptions_.push_back(property->OnLevelStarted.SubscribeScoped([this] { Refresh(); }));
        subscriptions_.push_back(
            property->OnLevelDestroying.SubscribeScoped([this] { Refresh(); }));
    }
    Refresh();
    UiPanel::OnOpened();
}

void OfferScreen::OnClosed() {
    subscriptions_.clear();
    UiPanel::OnClosed();
}

void OfferScreen::Refresh() {
    if (!property)
        return;
    UpdateGoldOfferButtonState(property->GoldOfferActive);
    const float x = property->InLevel ? goldOfferLevelX : goldOfferMenuX;
    // Both pills are moved, including the hidden one, so they swap in the same place. Only x
    // changes; the authored height is kept.
    for (const auto* pill : {&goldOfferActiveButton, &goldOfferPassiveButton}) {
        if (auto* object = pill->Get()) {
            auto& rect = engine::UiFactory::RectOf(*object);
            rect.SetAnchoredPosition(engine::Vector2(x, rect.anchoredPosition().y));
        }
    }
    // Negative time is clamped to zero before rounding: 0.2 seconds shows as 1, and -3 shows as 0.
    if (auto* text = remainingTimeText.Get()) {
        // Rounded up: the clock reads 00:00 only when the offer is back.
        text->SetText(Elements::TimeText(
            static_cast<int>(std::ceil(std::max(property->GoldOfferRemainingTime, 0.0f)))));
    }
    if (auto* amount = goldAmountText.Get())
        amount->SetText("+" + std::to_string(property->GoldAmount));
    ShowSkipLevelButton(property->SkipLevelShown);
}

void OfferScreen::ShowSkipLevelButton(bool shown) {
    if (auto* button = skipLevelButton.Get())
        button->SetActive(shown);
}

// The two pills are opposites: one call shows one and hides the other, so they never appear
// together.
void OfferScreen::UpdateGoldOfferButtonState(bool active) {
    if (auto* button = goldOfferActiveButton.Get())
        button->SetActive(active);
    if (auto* button = goldOfferPassiveButton.Get())
        button->SetActive(!active);
}

void OfferScreen::OpenGoldOfferPanelCommand() {
    if (property && property->OnOpenGoldOfferPanelCommand)
        property->OnOpenGoldOfferPanelCommand();
}

void OfferScreen::OpenSkipLevelPanelCommand() {
    if (property && property->OnOpenSkipLevelPanelCommand)
        property->OnOpenSkipLevelPanelCommand();
}

}  // namespace korvel::Plovets::UI::Screens
