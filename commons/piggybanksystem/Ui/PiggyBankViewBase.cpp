// The piggy-bank panel's opening, closing and buy.
#include "commons/piggybanksystem/Ui/PiggyBankViewBase.h"

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::PiggyBankSystem::Ui {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Keeps one property for the view's whole life and hands it to the panel at each opening. Refresh
// copies the bank's values into it, and an update event then makes an open panel redraw. Presses
// come back through the property's commands; a buy goes on to the bank, whose answer reaches the
// panel as another event.
PiggyBankViewBase::PiggyBankViewBase(korvel::Commons::Sorbel::Sorbel& root)
    : root_(root), property_(std::make_shared<PiggyBankPanelProperty>()) {}

// Called from Open and not from the constructor, where weak_from_this would still be empty and the
// commands would do nothing.
void PiggyBankViewBase::BindCommands() {
    // The open panel holds the property; a view gone meanwhile answers nothing.
    std::weak_ptr<PiggyBankViewBase> self = weak_from_this();
    property_->OnPurchaseCommand = [self] {
        if (auto view = self.lock())
            view->OnPurchaseButton();
    };
    property_->OnCloseCommand = [self] {
        if (auto view = self.lock())
            view->OnCloseCommand();
    };
}

// Once the bank is gone the property keeps its last values.
void PiggyBankViewBase::Refresh() {
    auto bank = bank_.lock();
    if (!bank)
        return;
    property_->State = bank->State();
    property_->RewardHolder = bank->GetRewards();
    property_->CostText = bank->GetIAPPrice();
    property_->CoinCapacity = bank->CoinCapacity();
}

void PiggyBankViewBase::Open() {
    if (root_.IsActive(PanelName))
        return;
    // Must precede OpenWith, because the panel draws from the property as it opens.
    Refresh();
    BindCommands();
    auto opened = root_.OpenWith(PanelName, property_, "", false, {});
    if (!opened.IsSuccess())
        DebugWrapper::Log("Failed to open PiggyBankPanel. Error: " + opened.error().message());
}

void PiggyBankViewBase::Close() {
    if (!root_.IsActive(PanelName))
        return;
    auto closed = root_.Close(PanelName);
    if (!closed.IsSuccess())
        DebugWrapper::Log("Failed to close PiggyBankPanel. Error: " + closed.error().message());
}

void PiggyBankViewBase::OnCloseCommand() { Close(); }

// Ignores the state passed in and reads the bank again, so state, contents, price and capacity are
// renewed together.
void PiggyBankViewBase::OnPiggyBankStateUpdated(PiggyBankState) {
    Refresh();
    property_->TriggerPropertyUpdated();
}

void PiggyBankViewBase::OnPurchaseButton() {
    auto bank = bank_.lock();
    if (!bank)
        return;
    std::weak_ptr<PiggyBankViewBase> self = weak_from_this();
    bank->TryToCollect([self](bool success, const std::string& message) {
        if (auto view = self.lock())
            view->OnPurchaseCallback(success, message);
    });
}

void PiggyBankViewBase::OnPurchaseCallback(bool success, const std::string& message) {
    // Raised before Close, while the panel still listens; after a failure the panel stays open to
    // show the message.
    property_->TriggerPurchaseAttemptCompleted(success, message);
    if (success)
        Close();
}

}  // namespace korvel::Commons::PiggyBankSystem::Ui
