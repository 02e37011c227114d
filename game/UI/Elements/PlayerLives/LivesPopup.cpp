// The lives popup's panels and buttons.
#include "game/UI/Elements/PlayerLives/LivesPopup.h"

#include <string>

#include "engine/routines/RoutineWaits.h"
#include "engine/routines/Routines.h"
#include "game/UI/Elements/TimeText.h"

namespace korvel::Plovets::UI::Elements::PlayerLives {

namespace {

// The popup shows one of three panels, chosen by UpdatePanel from the property's figures. While it
// is open, the general update event runs UpdatePanel again, whereas the two time events each
// rewrite a single text. Closing drops these subscriptions, so later events no longer reach the
// popup. Handles that point to nothing are skipped by Show and Write, and unset commands by
// Invoke.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) {
        o->SetActive(shown);
    }
}

void Write(const engine::Handle<engine::Text>& text, std::string value) {
    if (auto* t = text.Get()) {
        t->SetText(std::move(value));
    }
}

// Widens the layout's spacing for one frame, so the layout is built again with what the
// popup now holds.
engine::Routine RefreshLayout(engine::Handle<engine::LayoutGroup> layout) {
    // The spacing changes by a relative step, so overlapping runs still restore it: 10 goes to 11,
    // 12, then back to 11 and 10.
    if (auto* group = layout.Get()) {
        group->SetSpacing(group->spacing() + 1.0f);
    }
    co_await engine::WaitForEndOfFrame{};
    // Looked up again because the group may have gone during the wait.
    if (auto* group = layout.Get()) {
        group->SetSpacing(group->spacing() - 1.0f);
    }
}

}  // namespace

void LivesPopup::OnOpened() {
    if (property) {
        updated_ = property->OnPropertyUpdated.SubscribeScoped([this] { UpdatePanel(); });
        nextHeart_ = property->OnRemainingTimeUpdatedForNextHealth.SubscribeScoped(
            [this](int seconds) { Write(nextHeartTimeText, TimeText(seconds)); });
        infinite_ = property->OnInfiniteLivesTimeUpdated.SubscribeScoped(
            [this](int seconds) { Write(remainingInfiniteLivesTimeText, TimeText(seconds)); });
    }
    UpdatePanel();
    // Started after UpdatePanel, so the layout is rebuilt around the panel just chosen.
    if (gameObject().activeInHierarchy()) {
        layoutRefresh_ = engine::Routines::Start(*this, RefreshLayout(layoutGroup));
    }
    UiPanel::OnOpened();
}

void LivesPopup::OnClosed() {
    updated_.Reset();
    nextHeart_.Reset();
    infinite_.Reset();
    UiPanel::OnClosed();
}

void LivesPopup::UpdatePanel() {
    if (!property) {
        return;
    }
    const LivesPopupProperty& p = *property;
    // Tested before the count: with 5 of 5 lives and an infinite period running, the infinite
    // panel shows, not the full one.
    if (p.HasInfiniteLives) {
        Show(livesFullPanel, false);
        Show(missingLivesPanel, false);
        Show(infiniteLivesRoot, true);
        Write(remainingInfiniteLivesTimeText, TimeText(p.InfiniteLivesTime));
        return;
    }
    if (p.CurrentLife >= p.MaxLives) {
        // The hearts are made once, on the first update that finds the lives full, and number
        // MaxLives at that moment. Later updates reuse them, even if MaxLives has changed.
        if (isFirst_) {
            isFirst_ = false;
            if (auto* parent = heartIconParent.Get(); parent != nullptr && heartIcon) {
                for (int i = 0; i < p.MaxLives; ++i) {
                    heartIcon(*parent);
                    ++heartCount_;
                }
            }
        }
        Show(missingLivesPanel, false);
        Show(infiniteLivesRoot, false);
        Show(livesFullPanel, true);
        return;
    }
    const int n = p.CurrentLife;
    // The cast drops the fraction, so 59.9 seconds show as 59.
    Write(nextHeartTimeText, TimeText(static_cast<int>(p.RemainingTime)));
    Write(currentHealthText, std::to_string(n));
    Write(oneLifeCostText, std::to_string(p.OneLifeCost));
    Write(AllLivesCostText, std::to_string(p.AllLivesCost));
    Write(titleText, n == 0 ? outOfLivesTitle : livesTitle);
    // With no life left the video is offered whatever CanRefillOneLifeWithRV says, and HasRVSkip
    // decides which of its two buttons shows. At 0 lives with a skip token, the skip and refill
    // buttons show; at 2 lives with only CanPurchaseOneLife set, just the one-life purchase does.
    const bool videoOffered = n == 0 || p.CanRefillOneLifeWithRV;
    Show(watchRVButton, videoOffered && !p.HasRVSkip);
    Show(skipRVButton, videoOffered && p.HasRVSkip);
    Show(purchaseOneLifeButton, n != 0 && p.CanPurchaseOneLife);
    Show(refillButton, n == 0);
    Show(livesFullPanel, false);
    Show(infiniteLivesRoot, false);
    Show(missingLivesPanel, true);
}

void LivesPopup::CloseButton() {
    if (property) {
        Invoke(property->OnCloseCommand);
    }
}

void LivesPopup::RefillButton() {
    if (property) {
        Invoke(property->OnRefillCommand);
    }
}

void LivesPopup::WatchRVButton() {
    if (property) {
        Invoke(property->OnWatchRVCommand);
    }
}

void LivesPopup::PurchaseOneLifeButton() {
    if (property) {
        Invoke(property->OnPurchaseOneLifeCommand);
    }
}

void LivesPopup::OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type,
                                      int priority) {
    if (type == korvel::Commons::Sorbel::InteractionType::Click && priority == 0) {
        CloseButton();
    }
}

}  // namespace korvel::Plovets::UI::Elements::PlayerLives
