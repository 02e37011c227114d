// The no-internet blocker: a full-window popup that keeps the player from playing while the
// connectivity guard finds no connection, with a try-again button that asks the guard for a
// check at once (and shakes when that check fails again) and, when the settings allow and the
// run can sell it, a button that buys the no-ads offer, after which the player is not blocked.
#pragma once

#include <memory>
#include <string>

#include "commons/internetconnectivity/PlaneModeFighterSystem.h"
#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Elements/Ads/PlaneModeControllerUIProperty.h"

namespace korvel::Plovets::UI::Elements::Ads {

class PlaneModeControllerUI final
    : public korvel::Commons::Sorbel::UiPanel<PlaneModeControllerUIProperty>,
      public korvel::Commons::InternetConnectivity::PlaneModeFighterSystem::IUI {
public:
    static constexpr float ShakeSeconds = 0.5f;
    static constexpr float ShakePeriod = 0.15f;
    static constexpr float ShakeAmplitude = 40.0f;

    // Authored by the template.
    engine::Handle<engine::GameObject> popUpBlocker;
    engine::Handle<engine::RectTransform> popupTryAgainButton;
    engine::Handle<engine::GameObject> popupNoAdsButton;
    // The id of the shop offer the no-ads button buys.
    std::string noAdsOffer;
    // The card shrinks by the no-ads button's row when that button is not offered.
    engine::Handle<engine::RectTransform> card;
    float noAdsRowHeight = 0.0f;

    // Hides the popup and installs the blocker into the guard of its property.
    void Init();

    void SetParameters(
        const std::shared_ptr<korvel::Commons::InternetConnectivity::PlaneModeSystemParameters>& p)
        override {
        parameters_ = p;
    }
    void ShowPopup() override;
    void HidePopup() override;
    void ShowInGamePopup() override;
    void HideInGamePopup() override;
    void ActOnForcedRetryFailed() override;

    void ManualRetryCommand();
    void TryToPurchaseNoAds();

    [[nodiscard]] bool IsShowingPopup() const { return isShowingPopup_; }
    [[nodiscard]] bool IsInGamePopupOpen() const { return isInGamePopupOpen_; }
    [[nodiscard]] bool IsShaking() const { return shaking_; }

    void Update() override;
    void OnDestroy() override;

private:
    void ShowBlocker();
    void HideBlocker();
    void StopShake();

    std::shared_ptr<korvel::Commons::InternetConnectivity::PlaneModeSystemParameters> parameters_;
    std::weak_ptr<korvel::Commons::InternetConnectivity::PlaneModeFighterSystem> guard_;
    bool isShowingPopup_ = false;
    bool isInGamePopupOpen_ = false;
    bool shaking_ = false;
    float shakeElapsed_ = 0.0f;
    bool shakeFirstFrame_ = false;
    engine::Vector2 tryAgainAnchoredPos_;
    float fullCardHeight_ = -1.0f;
};

}  // namespace korvel::Plovets::UI::Elements::Ads
