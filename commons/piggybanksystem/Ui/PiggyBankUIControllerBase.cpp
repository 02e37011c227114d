// Passing the bank's state and fill to its view and button.
#include "commons/piggybanksystem/Ui/PiggyBankUIControllerBase.h"

#include <map>
#include <stdexcept>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::PiggyBankSystem::Ui {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Relays the bank's state and fill and remembers the last of each, so a button set late is brought
// up to date at once. The view gets no such replay, as it reads the bank itself when it opens.
// SetPiggyBankSystem hands the bank only to a view already present, so SetView has to come first.
void PiggyBankUIControllerBase::SetButton(engine::Handle<PiggyBankButtonBase> button) {
    button_ = std::move(button);
    auto* b = button_.Get();
    if (b == nullptr)
        return;
    b->OnPiggyBankStateUpdated(lastState_);
    b->OnFilledCurrencyAmountChanged(lastFill_);
    // Weak, so the button's callback does not keep the controller alive. The view is looked up at
    // the press, so a later SetView still takes effect.
    std::weak_ptr<PiggyBankUIControllerBase> self = weak_from_this();
    b->Setup([self] {
        auto controller = self.lock();
        if (controller && controller->view_)
            controller->view_->Open();
    });
}

void PiggyBankUIControllerBase::SetPiggyBankSystem(const std::shared_ptr<IPiggyBankSystem>& system) {
    bank_ = system;
    if (view_)
        view_->SetPiggyBankSystem(system);
    // Last, so a report made during this call finds the view already holding the bank.
    // shared_from_this throws unless a shared_ptr owns the controller.
    if (system)
        system->SetUIController(shared_from_this());
}

void PiggyBankUIControllerBase::OnPiggyBankStateUpdated(PiggyBankState state) {
    lastState_ = state;
    if (view_)
        view_->OnPiggyBankStateUpdated(state);
    if (auto* b = button_.Get())
        b->OnPiggyBankStateUpdated(state);
}

void PiggyBankUIControllerBase::OnFilledCurrencyAmountChanged(float fill) {
    lastFill_ = fill;
    if (auto* b = button_.Get())
        b->OnFilledCurrencyAmountChanged(fill);
}

void PiggyBankUIControllerBase::ForceException() {
    std::map<int, int> keys;
    keys.emplace(0, 0);
    DebugWrapper::Log("Piggy bank UI first key added to dict.");
    // Key 0 is already in the map, so this emplace inserts nothing and the throw is reached.
    if (!keys.emplace(0, 0).second) {
        DebugWrapper::Log("Piggy bank UI second key added to dict.");
        throw std::invalid_argument("An item with the same key has already been added. Key: 0");
    }
}

}  // namespace korvel::Commons::PiggyBankSystem::Ui
