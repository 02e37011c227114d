// Wiring the piggy bank's UI.
#include "game/UI/PiggyBank/PiggyBankUIInitializer.h"

#include "game/UI/PiggyBank/PiggyBankButton.h"

namespace korvel::Plovets::UI::PiggyBank {

using korvel::Commons::PiggyBankSystem::PiggyBankState;

// Builds the controller and its view, then asks the widget system for a button at the first bank
// state above Locked. The widget comes back through a callback and goes to the controller if it is
// a PiggyBankButton. Both callbacks hold a weak reference to alive_ and do nothing once this
// object is gone.
void PiggyBankUIInitializer::Initialize(
    korvel::Commons::Sorbel::Sorbel& root, PiggyBankView::Services viewServices,
    const std::shared_ptr<korvel::Commons::PiggyBankSystem::IPiggyBankSystem>& bank,
    std::weak_ptr<Metagame::IWidgetSystem> widgetSystem) {
    widgetSystem_ = std::move(widgetSystem);
    piggyBankUIController_ = std::make_shared<PiggyBankUIController>();
    piggyBankUIController_->SetView(std::make_shared<PiggyBankView>(root, std::move(viewServices)));
    std::weak_ptr<bool> alive = alive_;
    piggyBankUIController_->SetOnStateUpdatedCallback([this, alive](PiggyBankState state) {
        if (alive.lock())
            OnPiggyBankStateUpdated(state);
    });
    // The bank pushes its state at once, so a bank already filling asks for its button now.
    piggyBankUIController_->SetPiggyBankSystem(bank);
}

void PiggyBankUIInitializer::OnPiggyBankStateUpdated(PiggyBankState state) {
    // States are compared by their order, so Locked and anything below it ask for no button.
    if (state <= PiggyBankState::Locked || buttonCreated_)
        return;
    auto widgets = widgetSystem_.lock();
    if (!widgets)
        return;
    // Set only once the widget system is found, so an expired one leaves a later state update free
    // to try again. Setting it before CreateWidget keeps a state change during creation from
    // asking twice.
    buttonCreated_ = true;
    std::weak_ptr<bool> alive = alive_;
    widgets->CreateWidget(Metagame::WidgetType::PiggyBank, Metagame::WidgetTarget::RightBar,
                          [this, alive](Metagame::WidgetHandle widget) {
                              if (alive.lock())
                                  OnPiggyBankWidgetCreatedCallback(widget);
                          });
}

void PiggyBankUIInitializer::OnPiggyBankWidgetCreatedCallback(Metagame::WidgetHandle widget) {
    if (auto* button = widget.As<PiggyBankButton>())
        piggyBankUIController_->SetButton(engine::Handle<korvel::Commons::PiggyBankSystem::Ui::PiggyBankButtonBase>(button));
}

}  // namespace korvel::Plovets::UI::PiggyBank
