// The ad countdown overlay's view model: how many steps the countdown has and how long each
// lasts, and the show and hide requests the screen listens to while it is open.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::UI::Elements::Ads {

class AdOverlayScreenProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    using Done = std::function<void(bool shown)>;

    bool UsesOverlay() const override { return false; }

    int AdDisplaysInSeconds = 0;
    float AdDisplaySecondsMultiplier = 1.0f;
    engine::Event<Done, bool> OnShowOverlay;
    engine::Event<> OnHideOverlay;

    // False when no screen listens: the request was not heard.
    bool TriggerShowOverlay(Done onDone, bool willDoTheCountdown) {
        if (OnShowOverlay.ListenerCount() == 0) {
            return false;
        }
        OnShowOverlay.Raise(std::move(onDone), willDoTheCountdown);
        return true;
    }
    void TriggerHideOverlay() { OnHideOverlay.Raise(); }
};

}  // namespace korvel::Plovets::UI::Elements::Ads
