// The main menu's navigation bar along the bottom of the bookstore: five tab buttons (shop,
// events, home, book quests, settings), the active one raised. It lifts itself above an ad
// banner while one is shown.
#pragma once

#include <vector>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/UI/Navigation/NavigationBarProperty.h"
#include "game/UI/Navigation/NavigationButton.h"

namespace korvel::Plovets::UI::Navigation {

class NavigationBar final : public korvel::Commons::Sorbel::UiPanel<NavigationBarProperty> {
public:
    // The bar's bottom offset while a banner is shown, in reference units.
    static constexpr float BannerOffset = 328.0f;

    engine::Handle<NavigationButton> shopButton;
    engine::Handle<NavigationButton> eventsButton;
    engine::Handle<NavigationButton> homeButton;
    engine::Handle<NavigationButton> bookQuestsButton;
    engine::Handle<NavigationButton> settingsButton;

    korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> Initialize(
        korvel::Commons::Sorbel::IUiWindowManager& manager) override;
    void OnNavigationButtonPressed(NavigationPanelType panel);

    [[nodiscard]] std::vector<NavigationButton*> Buttons() const;

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void OnBannerShown();
    void OnBannerHidden();
    void OnActivePanelChanged(NavigationPanelType panel);

    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace korvel::Plovets::UI::Navigation
