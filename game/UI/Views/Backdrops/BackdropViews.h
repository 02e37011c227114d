// The presenters of the ad backdrops. The banner's strip opens once and shows only while a
// banner is up and allowed where the player is (banners may be off in the bookstore's home);
// the medium rectangle's backdrop is open exactly while the ad is shown, and a click on it
// asks the ads to hide it.
#pragma once

#include <functional>
#include <memory>

#include "commons/sorbel/Core/Sorbel.h"
#include "engine/core/Event.h"
#include "game/UI/Views/Backdrops/BannerBackgroundScreen.h"
#include "game/UI/Views/Backdrops/MrecBackgroundPanel.h"

namespace korvel::Plovets::UI::Views::Backdrops {

class BannerBackgroundView {
public:
    struct Services {
        // The developer setting's height now.
        std::function<float()> bannerHeight;
        // Whether banners may show in the bookstore's home.
        std::function<bool()> bannersActiveInMeta;
        std::function<void()> openNoAdsOffer;
        std::function<void()> buttonFeedback;
        std::function<void()> onBannerHiddenInMeta;
    };

    // Opens the strip for the whole run.
    BannerBackgroundView(korvel::Commons::Sorbel::Sorbel& root, Services services);

    void OnReturnedToMainMenu() { inHomeScreen_ = true; }
    void OnLevelCreated() { inHomeScreen_ = false; }
    void OnBannerShown();
    void OnBannerHidden();
    void OnObjectSelectionPanelOpened() { property_->TriggerBannerStateChanged(false); }
    void OnObjectSelectionPanelClosed() {
        if (isBannerShown_)
            property_->TriggerBannerStateChanged(true);
    }
    void OnBannerHeightSettingChanged(float value);
    [[nodiscard]] const std::shared_ptr<BannerBackgroundScreenProperty>& Property() const {
        return property_;
    }

private:
    void OnOpenNoAdsCommand();

    korvel::Commons::Sorbel::Sorbel& root_;
    Services services_;
    std::shared_ptr<BannerBackgroundScreenProperty> property_;
    bool isBannerShown_ = false;
    bool inHomeScreen_ = false;
};

class MrecBackgroundView {
public:
    struct Services {
        // Asks the ads to hide the stage-end medium rectangle.
        std::function<void()> hideMrec;
        std::function<void()> buttonFeedback;
        std::function<void()> onMrecHidden;
    };

    MrecBackgroundView(korvel::Commons::Sorbel::Sorbel& root, Services services);
    void OnShown();
    void OnHidden();

private:
    korvel::Commons::Sorbel::Sorbel& root_;
    Services services_;
    std::shared_ptr<MrecBackgroundPanelProperty> property_;
};

}  // namespace korvel::Plovets::UI::Views::Backdrops
