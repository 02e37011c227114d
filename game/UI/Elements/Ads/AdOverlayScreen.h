// The countdown shown before a forced ad or a video: "3", "2", "1" over a dimmed game, each for
// the property's seconds of real time (it runs while game time is paused), then the ad may
// start. Every countdown ends in exactly one answer: shown when it ran out (or at once without
// one), cancelled when a newer request replaces it, the ad flow hides it, or the screen closes
// or goes away first.
#pragma once

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/Ads/AdOverlayScreenProperty.h"

namespace korvel::Plovets::UI::Elements::Ads {

class AdOverlayScreen final : public korvel::Commons::Sorbel::UiPanel<AdOverlayScreenProperty> {
public:
    // Authored by the template.
    engine::Handle<engine::GameObject> overlayObject;
    engine::Handle<engine::Text> counterDisplay;

    [[nodiscard]] int CurrentSeconds() const { return currentSeconds_; }
    [[nodiscard]] bool IsCountingDown() const { return static_cast<bool>(onDone_); }

    void Update() override;
    void OnDestroy() override;

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void Show(AdOverlayScreenProperty::Done onDone, bool willDoTheCountdown);
    void Hide();
    // Ends the countdown in progress, if any, and answers it.
    void Stop(bool shown);
    void Step();
    void SetOverlayVisible(bool visible);

    AdOverlayScreenProperty::Done onDone_;
    int currentSeconds_ = 0;
    float waited_ = 0.0f;
    engine::Subscription show_;
    engine::Subscription hide_;
};

}  // namespace korvel::Plovets::UI::Elements::Ads
