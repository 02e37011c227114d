// The bar's buttons, its selected tab and its place above a banner.
#include "game/UI/Navigation/NavigationBar.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace korvel::Plovets::UI::Navigation {

namespace Sorbel = korvel::Commons::Sorbel;

// Drives the navigation bar from its property: clicks go out through the property's callback,
// while the active tab and banner changes come back as events. The events are heard only between
// opening and closing; click handlers are set at initialization. The button list is gathered
// afresh on each call and leaves out handles that resolve to nothing, so a bar with fewer buttons
// still works.
std::vector<NavigationButton*> NavigationBar::Buttons() const {
    std::vector<NavigationButton*> buttons;
    for (const auto* handle :
         {&shopButton, &eventsButton, &homeButton, &bookQuestsButton, &settingsButton}) {
        if (auto* button = handle->Get())
            buttons.push_back(button);
    }
    return buttons;
}

Sorbel::UiResult<Sorbel::UiError> NavigationBar::Initialize(Sorbel::IUiWindowManager& manager) {
    for (NavigationButton* button : Buttons())
        button->SetClickHandler([this](NavigationPanelType panel) { OnNavigationButtonPressed(panel); });
    return UiPanel::Initialize(manager);
}

void NavigationBar::OnNavigationButtonPressed(NavigationPanelType panel) {
    if (property && property->OnNavigationButtonPressed)
        property->OnNavigationButtonPressed(panel);
}

void NavigationBar::OnOpened() {
    if (property) {
        // Events raised before the bar opened were not heard, so the current banner state is read
        // first.
        if (property->IsBannerActive)
            OnBannerShown();
        else
            OnBannerHidden();
        // Dropping old subscriptions keeps a repeated opening from handling each event twice.
        subscriptions_.clear();
        subscriptions_.push_back(property->OnActivePanelChanged.SubscribeScoped(
            [this](NavigationPanelType panel) { OnActivePanelChanged(panel); }));
        subscriptions_.push_back(
            property->OnBannerShown.SubscribeScoped([this] { OnBannerShown(); }));
        subscriptions_.push_back(
            property->OnBannerHidden.SubscribeScoped([this] { OnBannerHidden(); }));
    }
    UiPanel::OnOpened();
}

void NavigationBar::OnClosed() {
    subscriptions_.clear();
    UiPanel::OnClosed();
}

void NavigationBar::OnBannerShown() {
    auto& rect = engine::UiFactory::RectOf(gameObject());
    // Only the vertical offsets change; the horizontal ones are read back and kept.
    rect.SetOffsetMin(engine::Vector2(rect.offsetMin().x, BannerOffset));
    rect.SetOffsetMax(engine::Vector2(rect.offsetMax().x, 0.0f));
}

void NavigationBar::OnBannerHidden() {
    auto& rect = engine::UiFactory::RectOf(gameObject());
    rect.SetOffsetMin(engine::Vector2(rect.offsetMin().x, 0.0f));
    rect.SetOffsetMax(engine::Vector2(rect.offsetMax().x, 0.0f));
}

void NavigationBar::OnActivePanelChanged(NavigationPanelType panel) {
    // Every button is cleared first, so the previous tab never stays selected beside the new one.
    for (NavigationButton* button : Buttons())
        button->Deselect();
    for (NavigationButton* button : Buttons()) {
        // None selects nothing, even if a button's own panel is None, and leaves the whole bar
        // deselected.
        if (button->panel == panel && panel != NavigationPanelType::None)
            button->Select();
    }
}

}  // namespace korvel::Plovets::UI::Navigation
