// Draws the desktop ad network's ads as the game's own panels: "HouseAdScreen" for an
// interstitial or a rewarded video, "HouseBannerStrip" and "HouseMrecStrip" for the persistent
// ads. Game time stands still while a full-window ad is up, as a phone's game is paused under
// a network's video. Each full-window ad is answered exactly once, also when a second one is
// asked for meanwhile (refused at once) or the presenter is detached first.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/sorbel/Core/Sorbel.h"
#include "engine/services/IHouseAdPresenter.h"
#include "game/UI/Elements/Ads/HouseAdScreenProperty.h"
#include "game/UI/Elements/Ads/HouseAdStripProperty.h"

namespace korvel::Plovets::UI::Views {

class HouseAdPresenter final : public engine::IHouseAdPresenter,
                               public std::enable_shared_from_this<HouseAdPresenter> {
public:
    explicit HouseAdPresenter(korvel::Commons::Sorbel::Sorbel& root) : root_(&root) {}
    ~HouseAdPresenter() override;
    HouseAdPresenter(const HouseAdPresenter&) = delete;
    HouseAdPresenter& operator=(const HouseAdPresenter&) = delete;

    void PresentFullscreen(engine::AdFormat format, const std::string& unit, float seconds,
                           std::function<void(bool watchedToEnd)> onClosed) override;
    void SetStripVisible(engine::AdFormat format, const std::string& unit,
                         engine::AdViewPosition position, bool visible) override;
    // The UI goes away: an ad on screen ends as not watched, and nothing more is drawn.
    void Detach();
    [[nodiscard]] bool IsPresenting() const { return static_cast<bool>(onClosed_); }

private:
    void Finished(bool watchedToEnd);

    korvel::Commons::Sorbel::Sorbel* root_;
    std::shared_ptr<Elements::Ads::HouseAdScreenProperty> screen_ =
        std::make_shared<Elements::Ads::HouseAdScreenProperty>();
    std::function<void(bool)> onClosed_;
    float timeScaleBefore_ = 1.0f;
};

}  // namespace korvel::Plovets::UI::Views
