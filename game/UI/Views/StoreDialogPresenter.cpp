// Opening and answering the store's purchase sheet.
#include "game/UI/Views/StoreDialogPresenter.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/UI/Elements/Shop/StoreDialogProperty.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Handles one purchase sheet at a time, with onAnswer_ as the busy mark: it is filled exactly
// while a request awaits its answer. The player's choice, a failed open and Detach all end in
// Answered, which empties the field before calling back.
void StoreDialogPresenter::PresentPurchase(const engine::StoreProduct& product,
                                           std::function<void(bool confirmed)> onAnswer) {
    if (root_ == nullptr || onAnswer_) {
        if (onAnswer)
            onAnswer(false);
        return;
    }
    // A missing callback becomes one that does nothing, because an empty onAnswer_ would read as
    // idle.
    onAnswer_ = onAnswer ? std::move(onAnswer) : [](bool) {};
    auto property = std::make_shared<Elements::Shop::StoreDialogProperty>();
    property->ProductTitle = product.localizedTitle;
    property->PriceText = product.localizedPriceString;
    std::weak_ptr<StoreDialogPresenter> weak = weak_from_this();
    property->OnAnswered = [weak](bool confirmed) {
        if (auto self = weak.lock())
            self->Answered(confirmed);
    };
    auto opened = root_->OpenWith(UIElementNames::StoreDialog, property, "", true, {});
    if (!opened.IsSuccess()) {
        DebugWrapper::LogError("Store Dialog did not open successfully. Error: " +
                               opened.error().message());
        Answered(false);
    }
}

void StoreDialogPresenter::Answered(bool confirmed) {
    // Taken out first, so a second answer finds nothing and the callback can itself request
    // another purchase.
    auto onAnswer = std::move(onAnswer_);
    onAnswer_ = nullptr;
    if (!onAnswer)
        return;
    if (root_ != nullptr && root_->IsActive(UIElementNames::StoreDialog))
        (void)root_->Close(UIElementNames::StoreDialog);
    onAnswer(confirmed);
}

void StoreDialogPresenter::Detach() {
    // Cleared first, so Answered leaves the panel alone.
    root_ = nullptr;
    Answered(false);
}

}  // namespace korvel::Plovets::UI::Views
