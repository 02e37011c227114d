// Opening, laying out and scrolling the shop tab.
#include "game/UI/Elements/Shop/ShopPanel.h"

#include <algorithm>

#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/Common/NotificationMessage.h"
#include "game/UI/Elements/Shop/ShopOfferCommands.h"

namespace korvel::Plovets::UI::Elements::Shop {

// Runs the shop tab from opening to closing: it builds the tiles at the first opening, refreshes
// the sections at each opening and after each purchase attempt, and stacks the visible ones in the
// scroll content. The order is refresh, layout, scroll, because the layout skips hidden sections
// and the scroll position is read from the laid-out offsets. ShowSection just records where to
// scroll, and LateUpdate carries it out once. The property's events are followed from OnOpened
// until OnClosed.
ShopOfferSection* ShopPanel::SectionFor(const std::string& currencyId) const {
    if (currencyId == "coin")
        return coinOfferPanel.Get();
    if (currencyId == "hammer")
        return hammerOfferPanel.Get();
    if (currencyId == "rvskip")
        return skipItOfferPanel.Get();
    return nullptr;
}

void ShopPanel::InitializeSections() {
    if (isInitialized_ || !property)
        return;
    // The sections take the offers the property holds at this moment; offers put into it later get
    // no tiles, as this pass is not repeated.
    isInitialized_ = true;
    const auto purchase = ShopOfferCommands::PurchaseOf(property);
    const auto price = ShopOfferCommands::PriceOf(property);
    for (auto* section : {noAdsOfferPanel.Get(), bundleOfferPanel.Get(), coinOfferPanel.Get(),
                          hammerOfferPanel.Get(), skipItOfferPanel.Get()}) {
        if (section != nullptr)
            section->Initialize(property->Offers, purchase, price);
    }
    auto* scroll = scrollRect.Get();
    auto* view = scroll != nullptr ? scroll->viewport() : nullptr;
    // This has to follow the loop above, since the displayers are found on the tiles that
    // Initialize makes.
    if (view != nullptr) {
        for (auto* section : {coinOfferPanel.Get(), bundleOfferPanel.Get()}) {
            if (section != nullptr)
                section->SetupParticleDisplayers(*scroll, *view);
        }
    }
}

void ShopPanel::PrepareSections() {
    if (auto* noAds = noAdsOfferPanel.Get()) {
        // Ownership hides the section directly, because RefreshOffers would show it again if one
        // of its offers could still be bought.
        if (property->IsNoAdsEnabled)
            noAds->HidePanel();
        else
            noAds->RefreshOffers();
    }
    for (auto* section : {bundleOfferPanel.Get(), coinOfferPanel.Get(), hammerOfferPanel.Get(),
                          skipItOfferPanel.Get()}) {
        if (section != nullptr)
            section->RefreshOffers();
    }
}

void ShopPanel::OnOpened() {
    if (property) {
        InitializeSections();
        PrepareSections();
        // The callbacks hold a handle and check it at each call, so an event that finds no panel
        // does nothing.
        engine::Handle<ShopPanel> self = this;
        noAdsEnabled_ = property->OnNoAdsEnabled.SubscribeScoped([self] {
            auto* panel = self.Get();
            if (panel == nullptr)
                return;
            if (auto* noAds = panel->noAdsOfferPanel.Get())
                noAds->HidePanel();
            // The sections below move up into the space the hidden one leaves.
            panel->RebuildLayout();
        });
        // The tiles keep the video icons they were made with.
        rvStateChanged_ = property->OnRvStateChanged.SubscribeScoped([](bool) {});
        processorInitialized_ = property->OnShopOfferProcessorInitialized.SubscribeScoped([self] {
            if (auto* panel = self.Get(); panel != nullptr && panel->noAdsOfferPanel)
                panel->noAdsOfferPanel->UpdateContainers();
        });
        purchaseAttemptCompleted_ = property->OnPurchaseAttemptCompleted.SubscribeScoped(
            [self](bool isSuccessful, const std::string& message) {
                if (auto* panel = self.Get())
                    panel->PurchaseAttemptCompleted(isSuccessful, message);
            });
        if (auto* indicator = testDeviceIndicator.Get())
            indicator->SetActive(property->IsTestDevice);
        ShowSection(property->ShopSectionToOpen);
    }
    UiPanel::OnOpened();
}

void ShopPanel::ShowSection(const std::string& currencyId) {
    RebuildLayout();
    // The sections' sizes settle at the end of the frame; the scroll waits for them.
    sectionToScroll_ = currencyId;
    scrollPending_ = true;
}

void ShopPanel::LateUpdate() {
    if (!scrollPending_)
        return;
    // Cleared before the checks below, so a request is tried once and then dropped, even when the
    // scroll view or the content is not set.
    scrollPending_ = false;
    RebuildLayout();
    auto* scroll = scrollRect.Get();
    auto* content = contentLayout.Get();
    auto* view = scroll != nullptr ? scroll->viewport() : nullptr;
    if (scroll == nullptr || content == nullptr || view == nullptr)
        return;
    auto* section = SectionFor(sectionToScroll_);
    // An id with no section, or a section that is hidden, opens the list at its top, which is
    // position 1.
    if (section == nullptr || !section->gameObject().activeSelf()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
        return;
    }
    // The section's top at the viewport's top, as far as the content reaches.
    const float sectionTop = -engine::UiFactory::RectOf(section->gameObject()).anchoredPosition().y;
    const float overflow = content->sizeDelta().y - view->rect().height;
    // Position 1 is the top and 0 the bottom. With content 2000 high in a view of 800, overflow is
    // 1200: a section at 600 gives 1 - 0.5 = 0.5, and one at 1500 is clamped to 0. Content that
    // fits the view stays at 1, which also avoids dividing by zero.
    const float position = overflow > 0.0f ? 1.0f - std::clamp(sectionTop / overflow, 0.0f, 1.0f)
                                           : 1.0f;
    scroll->SetVerticalNormalizedPosition(position);
}

void ShopPanel::RebuildLayout() {
    float top = 0.0f;
    for (auto* section : {noAdsOfferPanel.Get(), bundleOfferPanel.Get(), coinOfferPanel.Get(),
                          hammerOfferPanel.Get(), skipItOfferPanel.Get()}) {
        if (section == nullptr || !section->gameObject().activeSelf())
            continue;
        const float height = section->Layout();
        auto& rect = engine::UiFactory::RectOf(section->gameObject());
        // The anchors span the parent's full width, so the zero width in the size delta below
        // means as wide as the parent.
        rect.SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(1.0f, 1.0f));
        rect.SetPivot(engine::Vector2(0.5f, 1.0f));
        rect.SetSizeDelta(engine::Vector2(0.0f, height));
        rect.SetAnchoredPosition(engine::Vector2(0.0f, -top));
        // With a spacing of 20, sections 300 and 200 high go to 0 and -320, and the content
        // becomes 540 high, counting the spacing after the last one.
        top += height + spacing;
    }
    if (auto* content = contentLayout.Get())
        content->SetSizeDelta(engine::Vector2(content->sizeDelta().x, top));
}

void ShopPanel::PurchaseAttemptCompleted(bool isSuccessful, const std::string& message) {
    // Done for a refused purchase as well as a successful one, so the tiles match what can be
    // bought now before any message shows.
    PrepareSections();
    RebuildLayout();
    if (isSuccessful || message.empty())
        return;
    NotificationMessage::Show(notificationMsgTxt, notificationMsgAnimator, DisplayTrigger, message);
}

void ShopPanel::OnClosed() {
    noAdsEnabled_ = {};
    rvStateChanged_ = {};
    processorInitialized_ = {};
    purchaseAttemptCompleted_ = {};
    // A scroll still waiting is dropped, so it cannot move the list after the reset to the top
    // below.
    scrollPending_ = false;
    if (auto* scroll = scrollRect.Get())
        scroll->SetVerticalNormalizedPosition(1.0f);
    UiPanel::OnClosed();
}

}  // namespace korvel::Plovets::UI::Elements::Shop
