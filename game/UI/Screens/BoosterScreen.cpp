// The booster bar's opening and relays.
#include "game/UI/Screens/BoosterScreen.h"

namespace korvel::Plovets::UI::Screens {

using Elements::Boosters::BoosterContainerUI;

// Each opening gives the buttons their booster, wallet and level number first, so that the
// one-time initialisation and the later fill find them in place, then subscribes them to the
// property's events and fills them for the level. Closing undoes the subscriptions before it tells
// the buttons. With no property set, only the base opening runs.
void BoosterScreen::OnOpened() {
    if (!property) {
        UiPanel::OnOpened();
        return;
    }
    BoosterScreenProperty& p = *property;
    ForEachBooster([&p](BoosterContainerUI& booster) {
        booster.SetServices(p.FindBooster ? p.FindBooster(booster.type) : nullptr, p.Wallet,
                            p.StandardLevelNumber);
    });
    // Done at the first opening that has a property. The callback looks up the current property
    // when a purchase is tried, so later openings need no second registration.
    if (!boostersInitialized_) {
        boostersInitialized_ = true;
        ForEachBooster([this](BoosterContainerUI& booster) {
            booster.Initialize([this](const BoosterScreenProperty::BoosterData& data,
                                      bool isTutorial) {
                if (property && property->OnTryToBuyBooster) {
                    property->OnTryToBuyBooster(data, isTutorial);
                }
            });
        });
    }
    if (auto* fake = fakeBooster.Get()) {
        fake->SetActive(false);
    }
    subscriptions_.push_back(p.OnStageStarted.SubscribeScoped(
        [this] { ForEachBooster([](BoosterContainerUI& b) { b.StageStarted(); }); }));
    subscriptions_.push_back(p.OnStageCompleted.SubscribeScoped(
        [this] { ForEachBooster([](BoosterContainerUI& b) { b.StageCompleted(); }); }));
    subscriptions_.push_back(p.OnPlovetPickedUp.SubscribeScoped([this] {
        ForEachBooster([](BoosterContainerUI& b) { b.UpdatePlovetPickedUpState(true); });
    }));
    subscriptions_.push_back(p.OnPlovetDropped.SubscribeScoped([this] {
        ForEachBooster([](BoosterContainerUI& b) { b.UpdatePlovetPickedUpState(false); });
    }));
    subscriptions_.push_back(p.OnTotalCurrencyUpdated.SubscribeScoped(
        [this] { ForEachBooster([](BoosterContainerUI& b) { b.TotalCurrencyUpdated(); }); }));
    ForEachBooster([&p](BoosterContainerUI& b) { b.SetHalfCircleColor(p.BoosterHalfCircleColor); });
    ForEachBooster([&p](BoosterContainerUI& b) {
        b.BoosterPanelOpened(p.LevelParameters, p.HasActiveFTUE);
    });
    // Settled after the buttons were opened for this level, because it reads their own active
    // flags: one active button shows the band, none or an empty list hides it.
    if (auto* band = background.Get()) {
        bool any = false;
        ForEachBooster([&any](BoosterContainerUI& b) { any = any || b.gameObject().activeSelf(); });
        band->SetActive(any);
    }
    UiPanel::OnOpened();
}

void BoosterScreen::OnClosed() {
    // Dropped first so that no event reaches a button after it was closed, and the next opening
    // starts with an empty list.
    subscriptions_.clear();
    ForEachBooster([](BoosterContainerUI& b) { b.BoosterPanelClosed(); });
    UiPanel::OnClosed();
}

}  // namespace korvel::Plovets::UI::Screens
