// Presents the purchase-completed popup after a shop purchase and runs the purchase's own
// follow-up (the flying rewards) when the player closes it. In a level, closing it after a
// no-ads purchase gives the stage its indicators and its clock back.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/UI/Elements/Shop/ShopPurchaseCompletedPopupProperty.h"

namespace korvel::Plovets::UI::Views {

class ShopPurchaseCompletedView {
public:
    struct Services {
        std::function<void()> buttonFeedback;
        // Back to the stage's indicators with the level clock running (a no-ads purchase in a
        // level paused both).
        std::function<void()> resumeStage;
    };

    ShopPurchaseCompletedView(korvel::Commons::Sorbel::Sorbel& root, Services services);

    void PurchaseCompleted(const std::string& purchasedItem, std::function<void()> onPanelClosed);
    void LevelStarted() { inLevel_ = true; }
    void ReturnedToMainMenu() { inLevel_ = false; }
    [[nodiscard]] bool InLevel() const { return inLevel_; }
    [[nodiscard]] const std::shared_ptr<Elements::Shop::ShopPurchaseCompletedPopupProperty>&
    Property() const {
        return property_;
    }

private:
    void ClosePanelCommand();

    korvel::Commons::Sorbel::Sorbel& root_;
    Services services_;
    std::shared_ptr<Elements::Shop::ShopPurchaseCompletedPopupProperty> property_;
    std::function<void()> onPanelClosed_;
    bool inLevel_ = false;
};

}  // namespace korvel::Plovets::UI::Views
