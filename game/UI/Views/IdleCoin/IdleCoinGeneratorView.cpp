// Opening the cash-register popup and running its commands.
#include "game/UI/Views/IdleCoin/IdleCoinGeneratorView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/UI/SidePanelUiEvents.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views::IdleCoin {

using korvel::Commons::Utility::Debug::DebugWrapper;
using Gameflow::GameFx::GameFxEvents;

// Connects the cash register's popup to the generator that holds the coins. Create subscribes to
// the side button and hands the view to the generator; Setup must follow, since until then there
// is no root or property and OpenPanel does nothing. From there data flows one way:
// UpdateProperties copies the generator's numbers into the property, and the panel draws from it.
// Commands flow back through the property to this view, which asks the generator to collect and,
// on success, announces the coins before closing the panel.
std::shared_ptr<IdleCoinGeneratorView> IdleCoinGeneratorView::Create(
    std::weak_ptr<Feedback::UIFeedbackController> feedbackController,
    const std::shared_ptr<Metagame::IdleCoinGenerator>& generator, Services services) {
    auto view = std::make_shared<IdleCoinGeneratorView>(std::move(feedbackController),
                                                        std::move(services));
    // Held weakly so that the side button's event does not keep the view alive.
    std::weak_ptr<IdleCoinGeneratorView> weak = view;
    view->buttonPressed_ = SidePanelUiEvents::OnIdleCoinGeneratorButtonPressed.SubscribeScoped([weak] {
        if (auto self = weak.lock())
            self->OpenPanel();
    });
    if (generator)
        generator->SetIdleCoinGenerationPanel(view);
    return view;
}

IdleCoinGeneratorView::IdleCoinGeneratorView(
    std::weak_ptr<Feedback::UIFeedbackController> feedbackController, Services services)
    : feedbackController_(std::move(feedbackController)), services_(std::move(services)) {}

void IdleCoinGeneratorView::Setup(korvel::Commons::Sorbel::Sorbel& root) {
    root_ = &root;
    property_ = std::make_shared<IdleCoinGeneratorPanelProperty>();
    property_->FeedbackController = feedbackController_;
    // weak_from_this works only on an object already owned by a shared_ptr, which is why this is
    // not done in the constructor. The commands hold it weakly because the view owns the property
    // that stores them.
    std::weak_ptr<IdleCoinGeneratorView> weak = weak_from_this();
    property_->OnCollectCoinCommand = [weak] {
        if (auto self = weak.lock())
            self->OnCollectGeneratedCoinCommand();
    };
    property_->OnWatchRVAndCollectCoinCommand = [weak] {
        if (auto self = weak.lock())
            self->OnWatchRvAndCollectCoinCommand();
    };
    property_->OnCloseIdleCoinPanelCommand = [weak] {
        if (auto self = weak.lock())
            self->OnCloseIdleCoinPanelCommand();
    };
}

void IdleCoinGeneratorView::Effect(int id) const {
    if (services_.raiseEffect)
        services_.raiseEffect(id);
}

void IdleCoinGeneratorView::Feedback() const {
    if (services_.buttonFeedback)
        services_.buttonFeedback();
}

void IdleCoinGeneratorView::UpdateProperties() {
    auto generator = generator_.lock();
    // Without a property or a living generator the last values stay as they are.
    if (!property_ || !generator)
        return;
    property_->CurrentCoin = generator->CollectedCoinAmount();
    property_->CoinCapacity = generator->CurrencyAmount();
    property_->RVCoinMultiplier = generator->CurrencyRvMultiplier();
    property_->isReadyToCollect = generator->IsReadyToCollect();
    // A missing hasRVSkip service counts as having no token, so the panel offers the video.
    property_->HasRVSkip = services_.hasRVSkip && services_.hasRVSkip();
}

void IdleCoinGeneratorView::OnCoinGenerationCompleted() {
    // The panel reads the property when the event arrives, so the values have to be copied first.
    // The event is raised even if the generator is gone, which redraws the old values.
    UpdateProperties();
    if (property_)
        property_->TriggerPropertyUpdated();
}

// Progress and completion need the same full refresh, as the ready flag is copied along with the
// amounts.
void IdleCoinGeneratorView::OnPercentUpdated() { OnCoinGenerationCompleted(); }

void IdleCoinGeneratorView::OpenPanel() {
    // A press before Setup, or while the panel is already up, is ignored.
    if (root_ == nullptr || root_->IsActive(UIElementNames::IdleCoinGeneratorPanel))
        return;
    // The panel draws as it opens, so stale numbers would show if this came after OpenWith.
    UpdateProperties();
    Effect(static_cast<int>(GameFxEvents::IdleCoinPanelOpened));
    auto opened = root_->OpenWith(UIElementNames::IdleCoinGeneratorPanel, property_, "", false, {});
    if (!opened.IsSuccess()) {
        DebugWrapper::Log("Idle Coin Generator Panel did not open successfully. Error: " +
                          opened.error().message());
    }
}

void IdleCoinGeneratorView::ClosePanel() {
    if (root_ == nullptr || !root_->IsActive(UIElementNames::IdleCoinGeneratorPanel))
        return;
    auto closed = root_->Close(UIElementNames::IdleCoinGeneratorPanel);
    if (!closed.IsSuccess()) {
        DebugWrapper::Log("Idle Coin Generator Panel did not close successfully. Error: " +
                          closed.error().message());
    }
}

void IdleCoinGeneratorView::CoinCollected(bool rvWatched) {
    // The amount is based on the full capacity, not on CurrentCoin: a capacity of 200 at x3 gives
    // 600 after a video and 200 without one. The event's last argument is the video multiplier in
    // both cases, so listeners must use the video flag to tell them apart. Needs the property made
    // in Setup.
    const int multiplier = rvWatched ? property_->RVCoinMultiplier : 1;
    property_->TriggerCoinCollected(property_->CoinCapacity * multiplier, rvWatched,
                                    property_->RVCoinMultiplier);
}

void IdleCoinGeneratorView::OnCollectGeneratedCoinCommand() {
    Feedback();
    auto generator = generator_.lock();
    // If the generator refuses, the player gets only the button feedback and the panel stays open.
    if (!generator || !generator->TryToCollectCoin())
        return;
    Effect(static_cast<int>(GameFxEvents::IdleCoinPanelOpened));
    // Has to come before ClosePanel, because the panel stops listening when it closes and the coin
    // burst would be lost.
    CoinCollected(false);
    ClosePanel();
}

void IdleCoinGeneratorView::OnWatchRvAndCollectCoinCommand() {
    Feedback();
    auto generator = generator_.lock();
    if (!generator)
        return;
    // The view may be gone by the time the generator answers, so the callback checks for it again.
    std::weak_ptr<IdleCoinGeneratorView> weak = weak_from_this();
    generator->WatchRVAndCollectButton([weak](bool watched) {
        auto self = weak.lock();
        // An unfinished video gives nothing and leaves the panel open for another try.
        if (!self || !watched)
            return;
        self->CoinCollected(true);
        // Closing through the command plays the button feedback again, unlike the plain
        // collection, which calls ClosePanel directly. If the panel was closed in the meantime,
        // ClosePanel returns without effect.
        self->OnCloseIdleCoinPanelCommand();
    });
}

void IdleCoinGeneratorView::OnCloseIdleCoinPanelCommand() {
    Feedback();
    ClosePanel();
}

}  // namespace korvel::Plovets::UI::Views::IdleCoin
