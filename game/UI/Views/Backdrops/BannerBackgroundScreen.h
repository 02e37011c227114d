// The strip behind a banner ad: hidden unless a banner is on screen and allowed there, as
// high as the developer setting says, with a button that opens the no-ads offer.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace korvel::Plovets::UI::Views::Backdrops {

// Carries the banner strip's height, its two change events and the button's command between a
// presenter and the screen. The presenter writes the height first and then raises the height
// event, which has no argument, so the screen reads the new value back from the property.
// Visibility travels only as the event's argument and is not stored here. The screen listens from
// opening to closing, and a state raised outside that time is not replayed.
class BannerBackgroundScreenProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }

    int BannerHeight = 0;
    std::function<void()> OnOpenNoAdsCommand;
    engine::Event<> OnBannerHeightUpdated;
    engine::Event<bool> OnBannerStateChanged;

    void TriggerBannerHeightUpdated() {
        if (OnBannerHeightUpdated.ListenerCount() > 0)
            OnBannerHeightUpdated.Raise();
    }
    void TriggerBannerStateChanged(bool active) {
        if (OnBannerStateChanged.ListenerCount() > 0)
            OnBannerStateChanged.Raise(active);
    }
};

class BannerBackgroundScreen final
    : public korvel::Commons::Sorbel::UiPanel<BannerBackgroundScreenProperty> {
public:
    engine::Handle<engine::RectTransform> bannerBGRT;

    void OpenNoAdsOfferPanel() {
        if (property && property->OnOpenNoAdsCommand)
            property->OnOpenNoAdsCommand();
    }

protected:
    // The strip starts hidden on each opening and waits for a state event; the height is applied
    // at once, so it is right when the strip first shows.
    void OnOpened() override {
        if (property) {
            height_ = property->OnBannerHeightUpdated.SubscribeScoped([this] { Resize(); });
            state_ = property->OnBannerStateChanged.SubscribeScoped([this](bool on) { Show(on); });
        }
        Show(false);
        Resize();
        UiPanel::OnOpened();
    }
    void OnClosed() override {
        // Replacing the subscriptions drops the old ones, so a closed screen no longer reacts to
        // the property.
        height_ = {};
        state_ = {};
        UiPanel::OnClosed();
    }

private:
    void Resize() {
        // Only the height varies: a BannerHeight of 120 gives a size delta of (0, 120).
        if (auto* rect = bannerBGRT.Get(); rect != nullptr && property)
            rect->SetSizeDelta(engine::Vector2(0.0f, static_cast<float>(property->BannerHeight)));
    }
    void Show(bool on) {
        // Switches the strip's object without closing the panel, so its subscriptions stay in
        // place.
        if (auto* rect = bannerBGRT.Get())
            rect->gameObject().SetActive(on);
    }

    engine::Subscription height_;
    engine::Subscription state_;
};

}  // namespace korvel::Plovets::UI::Views::Backdrops
