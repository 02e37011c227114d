// The game's own full-window ad, drawn where a phone shows a network's video: a card naming
// the ad, a countdown of the seconds left with a bar, and a close control. It runs in real
// time; when the time is up it ends by itself as watched, and the close control ends it at
// once (a rewarded video closed before its end earns nothing). It answers once per opening.
#pragma once

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/Ads/HouseAdScreenProperty.h"

namespace korvel::Plovets::UI::Elements::Ads {

class HouseAdScreen final : public korvel::Commons::Sorbel::UiPanel<HouseAdScreenProperty> {
public:
    // Authored by the template.
    engine::Handle<engine::Text> kindLabel;
    engine::Handle<engine::Text> countdownLabel;
    engine::Handle<engine::Image> progressFill;
    engine::Handle<engine::Button> closeButton;
    // The words of the two kinds and of the countdown ("{0}" is the seconds left).
    std::string interstitialText;
    std::string rewardedText;
    std::string endsInText;
    std::string rewardInText;

    void CloseCommand();
    [[nodiscard]] float Elapsed() const { return elapsed_; }

    void Update() override;
    void OnDestroy() override;

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void Finish(bool watchedToEnd);
    void Refresh();

    float elapsed_ = 0.0f;
    bool running_ = false;
};

}  // namespace korvel::Plovets::UI::Elements::Ads
