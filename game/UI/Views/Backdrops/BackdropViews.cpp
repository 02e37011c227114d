// The ad backdrops' presenters.
#include "game/UI/Views/Backdrops/BackdropViews.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views::Backdrops {

using korvel::Commons::Utility::Debug::DebugWrapper;

namespace {

// Turns ad events into the state of two backdrops, each driven through a property shared with its
// screen. The banner strip's screen is opened once in the constructor, and afterwards events only
// switch the strip on or off. The rectangle's panel is opened and closed with each ad. Button
// presses come back through callbacks set on the properties, which capture the presenter, so it
// must outlive their use.
constexpr const char* kBannerScreen = "BannerBackgroundScreen";
constexpr const char* kMrecPanel = "MrecBackgroundPanel";

}  // namespace

BannerBackgroundView::BannerBackgroundView(korvel::Commons::Sorbel::Sorbel& root, Services services)
    : root_(root),
      services_(std::move(services)),
      property_(std::make_shared<BannerBackgroundScreenProperty>()) {
    // Set before opening, since the screen sizes itself from this value as it opens. The fraction
    // is cut off: 90.7 becomes 90.
    property_->BannerHeight =
        services_.bannerHeight ? static_cast<int>(services_.bannerHeight()) : 0;
    property_->OnOpenNoAdsCommand = [this] { OnOpenNoAdsCommand(); };
    auto opened = root_.OpenWith(kBannerScreen, property_, "", true, {});
    if (!opened.IsSuccess())
        DebugWrapper::LogError("Banner Background did not open successfully. Error: " +
                               opened.error().message());
}

void BannerBackgroundView::OnBannerHeightSettingChanged(float value) {
    property_->BannerHeight = static_cast<int>(value);
    property_->TriggerBannerHeightUpdated();
}

void BannerBackgroundView::OnBannerShown() {
    // A missing service counts as not allowed, so in the home screen the strip then stays hidden,
    // while in a level it shows regardless.
    const bool allowed = services_.bannersActiveInMeta && services_.bannersActiveInMeta();
    if (allowed || !inHomeScreen_) {
        isBannerShown_ = true;
        property_->TriggerBannerStateChanged(true);
        return;
    }
    // Cleared although a banner was reported, so that closing the object selection panel does not
    // bring the strip back.
    isBannerShown_ = false;
    property_->TriggerBannerStateChanged(false);
    if (services_.onBannerHiddenInMeta)
        services_.onBannerHiddenInMeta();
}

void BannerBackgroundView::OnBannerHidden() {
    isBannerShown_ = false;
    property_->TriggerBannerStateChanged(false);
    const bool allowed = services_.bannersActiveInMeta && services_.bannersActiveInMeta();
    // Reported only where banners are barred, the same condition under which OnBannerShown reports
    // it.
    if (!allowed && inHomeScreen_ && services_.onBannerHiddenInMeta)
        services_.onBannerHiddenInMeta();
}

void BannerBackgroundView::OnOpenNoAdsCommand() {
    if (services_.buttonFeedback)
        services_.buttonFeedback();
    root_.TriggerSubElementEvent(kBannerScreen, "OnOpenNoAdsPopupCommand",
                                 UIElementNames::SubElementEvents::GenericButtonPress);
    if (services_.openNoAdsOffer)
        services_.openNoAdsOffer();
}

MrecBackgroundView::MrecBackgroundView(korvel::Commons::Sorbel::Sorbel& root, Services services)
    : root_(root),
      services_(std::move(services)),
      property_(std::make_shared<MrecBackgroundPanelProperty>()) {
    // The click only asks for the ad to go; the panel itself stays open until OnHidden is called.
    property_->OnClosed = [this] {
        if (services_.buttonFeedback)
            services_.buttonFeedback();
        root_.TriggerSubElementEvent(kMrecPanel, "OnClosed",
                                     UIElementNames::SubElementEvents::GenericButtonPress);
        if (services_.hideMrec)
            services_.hideMrec();
    };
}

void MrecBackgroundView::OnShown() {
    if (root_.IsActive(kMrecPanel))
        return;
    auto opened = root_.OpenWith(kMrecPanel, property_, "", false, {});
    if (!opened.IsSuccess())
        DebugWrapper::LogError(opened.error().message());
}

void MrecBackgroundView::OnHidden() {
    // Closes only if open, yet the callback below runs on each call.
    root_.CloseIfOpen({kMrecPanel});
    if (services_.onMrecHidden)
        services_.onMrecHidden();
}

}  // namespace korvel::Plovets::UI::Views::Backdrops
