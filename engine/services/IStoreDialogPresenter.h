// Draws the desktop store's own purchase dialog, where a phone shows its app store's sheet.
#pragma once

#include <functional>

#include "engine/services/IStoreService.h"

namespace engine {

class IStoreDialogPresenter {
public:
    virtual ~IStoreDialogPresenter() = default;
    // Asks the player to confirm buying `product`; onAnswer(confirmed) is called exactly once.
    virtual void PresentPurchase(const StoreProduct& product,
                                 std::function<void(bool confirmed)> onAnswer) = 0;
};

}  // namespace engine
