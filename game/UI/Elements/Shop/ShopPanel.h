// The shop tab: a scrolling list of sections (no-ads, bundles, coin packs, hammer packs,
// skip-it packs), each a row of tiles with their pack sizes and prices. It opens at a
// currency's section ("coin", "hammer", "rvskip"; the top for anything else), hides the
// no-ads section once no-ads is owned, and shows why a purchase was refused.
#pragma once

#include <string>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/Common/NotificationMessage.h"
#include "game/UI/Elements/Shop/ShopOfferSection.h"
#include "game/UI/Elements/Shop/ShopPanelProperty.h"

namespace korvel::Plovets::UI::Elements::Shop {

class ShopPanel final : public korvel::Commons::Sorbel::UiPanel<ShopPanelProperty> {
public:
    static constexpr const char* DisplayTrigger = NotificationMessage::DefaultDisplayTrigger;

    engine::Handle<ShopOfferSection> noAdsOfferPanel;
    engine::Handle<ShopOfferSection> bundleOfferPanel;
    engine::Handle<ShopOfferSection> coinOfferPanel;
    engine::Handle<ShopOfferSection> hammerOfferPanel;
    engine::Handle<ShopOfferSection> skipItOfferPanel;
    engine::Handle<engine::GameObject> testDeviceIndicator;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::RectTransform> contentLayout;
    engine::Handle<engine::Animator> notificationMsgAnimator;
    engine::Handle<engine::Text> notificationMsgTxt;
    // Space between the sections.
    float spacing = 0.0f;

    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
    // The section that opening at a currency id brings into view (none: the top).
    [[nodiscard]] ShopOfferSection* SectionFor(const std::string& currencyId) const;
    // Lays the shown sections out top to bottom and sizes the scroll content to them.
    void RebuildLayout();

protected:
    void OnOpened() override;
    void OnClosed() override;
    void LateUpdate() override;

private:
    void InitializeSections();
    void PrepareSections();
    void PurchaseAttemptCompleted(bool isSuccessful, const std::string& message);
    void ShowSection(const std::string& currencyId);

    bool isInitialized_ = false;
    // The section to scroll to once the layout is rebuilt, at the end of the frame.
    bool scrollPending_ = false;
    std::string sectionToScroll_;
    engine::Subscription noAdsEnabled_;
    engine::Subscription rvStateChanged_;
    engine::Subscription processorInitialized_;
    engine::Subscription purchaseAttemptCompleted_;
};

}  // namespace korvel::Plovets::UI::Elements::Shop
