// Switching the main menu's tabs and giving the screen to the meta panels and levels.
#include "game/UI/Navigation/NavigationView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Navigation {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Tracks one active tab and moves between tabs by closing the old one, opening the new one and
// then raising the change on the shared property. Initialize must run first: it builds the tab
// views, which the switching code uses without null checks, the shop view excepted. Going into a
// level or handing the screen to a meta panel sets the active tab to None, so a later
// OpenHomePanel really opens home instead of being dropped as a repeat.
void NavigationView::Initialize(korvel::Commons::Sorbel::Sorbel& root, IUIMain* uiMain, Tabs tabs) {
    root_ = &root;
    uiMain_ = uiMain;
    haptics_ = tabs.haptics;
    property_->OnNavigationButtonPressed = [this](NavigationPanelType panel) {
        OnNavigationButtonPressed(panel);
    };
    homeView_ = std::make_unique<Views::HomeView>(root, uiMain, std::move(tabs.home));
    settingsView_ = std::make_unique<Views::SettingsView>(root, this, std::move(tabs.settings));
    bookQuestsView_ = std::make_unique<BookQuestsView>(root);
    eventsView_ = std::make_unique<EventsView>(root);
}

void NavigationView::Update() {
    if (shopView_)
        shopView_->Update();
}

void NavigationView::OnNavigationButtonPressed(NavigationPanelType panel) {
    // A press on the bar forgets the section left by an earlier OpenSpecificSectionInShopPanel, so
    // that request does not carry over into this visit.
    shopSectionToOpen_.clear();
    if (haptics_) {
        haptics_->Trigger(
            static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    }
    SwitchToPanel(panel);
}

void NavigationView::SwitchToPanel(NavigationPanelType panel) {
    if (panel == activePanel_ || root_ == nullptr)
        return;
    // Both fields change before a panel closes or opens, so code reached from those calls already
    // sees the new tab. From Home to Shop, previousPanel_ becomes Home and activePanel_ Shop, then
    // home closes and the shop opens.
    previousPanel_ = activePanel_;
    activePanel_ = panel;
    CloseTab(previousPanel_);
    OpenTab(activePanel_);
    // The open bar and the side bars follow the new tab.
    property_->TriggerActivePanelChanged(activePanel_);
}

void NavigationView::OpenTab(NavigationPanelType panel) {
    switch (panel) {
        case NavigationPanelType::Shop:
            if (shopView_)
                shopView_->OpenPanel(shopSectionToOpen_);
            return;
        case NavigationPanelType::Events:
            eventsView_->OpenPanel();
            return;
        case NavigationPanelType::Home:
            homeView_->OpenPanel();
            return;
        case NavigationPanelType::BookQuests:
            bookQuestsView_->OpenPanel();
            return;
        case NavigationPanelType::Settings:
            settingsView_->OpenPanel();
            return;
        case NavigationPanelType::None:
            return;
    }
}

void NavigationView::CloseTab(NavigationPanelType panel) {
    switch (panel) {
        case NavigationPanelType::Shop:
            if (shopView_)
                shopView_->ClosePanel();
            return;
        case NavigationPanelType::Events:
            eventsView_->ClosePanel();
            return;
        case NavigationPanelType::Home:
            homeView_->ClosePanel();
            return;
        case NavigationPanelType::BookQuests:
            bookQuestsView_->ClosePanel();
            return;
        case NavigationPanelType::Settings:
            settingsView_->ClosePanel();
            return;
        case NavigationPanelType::None:
            return;
    }
}

void NavigationView::CloseSettingsPanelCommand() {
    if (activePanel_ != NavigationPanelType::Settings) {
        settingsView_->ClosePanel();
        return;
    }
    // The settings panel needs no close of its own here: when OpenHomePanel reaches SwitchToPanel,
    // the switch closes the tab being left.
    OpenHomePanel();
}

void NavigationView::OpenSpecificSectionInShopPanel(const std::string& currencyId) {
    // Stored before the switch, because OpenTab reads it while opening the shop.
    shopSectionToOpen_ = currencyId;
    SwitchToPanel(NavigationPanelType::Shop);
}

void NavigationView::OpenHomePanel() {
    if (root_ == nullptr)
        return;
    // An active object-selection panel keeps the screen: the hand-over runs again, closing the bar
    // and home, and the home tab is not opened.
    if (root_->IsActive(UIElementNames::ObjectSelectionPanel)) {
        ObjectSelectionPanelOpened();
        return;
    }
    if (!root_->IsActive(UIElementNames::NavigationBarPanelName)) {
        // The bar is asked to open before the switch raises its panel change. A failure is only
        // logged, and the home tab still opens.
        auto result = root_->Open(UIElementNames::NavigationBarPanelName, property_);
        if (!result.IsSuccess()) {
            DebugWrapper::Log("Navigation bar did not open successfully. Error: " +
                              result.error().message());
        }
    }
    SwitchToPanel(NavigationPanelType::Home);
}

void NavigationView::CloseBar() {
    if (!root_->IsActive(UIElementNames::NavigationBarPanelName))
        return;
    auto result = root_->Close(UIElementNames::NavigationBarPanelName);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Navigation bar did not close successfully. Error: " +
                          result.error().message());
    }
}

// Closes the tab directly rather than through SwitchToPanel, so no panel change is raised for
// None. A second call in a row closes no tab and leaves previousPanel_ at None as well.
void NavigationView::GoingIntoTheLevel() {
    if (root_ == nullptr)
        return;
    previousPanel_ = activePanel_;
    CloseTab(previousPanel_);
    activePanel_ = NavigationPanelType::None;
    CloseBar();
}

// Uses root_ unchecked, so callers test it first.
void NavigationView::GiveTheScreenAway() {
    previousPanel_ = activePanel_;
    activePanel_ = NavigationPanelType::None;
    if (root_->IsActive(UIElementNames::NavigationBarPanelName))
        (void)root_->Close(UIElementNames::NavigationBarPanelName);
    homeView_->Close();
}

void NavigationView::ObjectSelectionPanelOpened() {
    if (root_ == nullptr)
        return;
    GiveTheScreenAway();
    if (uiMain_ != nullptr)
        uiMain_->ObjectSelectionPanelOpened();
}

void NavigationView::SectionCompletePanelOpened() {
    if (root_ == nullptr)
        return;
    GiveTheScreenAway();
    if (uiMain_ != nullptr)
        uiMain_->SectionCompletePanelOpened();
}

// The selection panel must already be inactive here, or OpenHomePanel hands the screen back to it.
// The home view is told last, after its tab has been opened.
void NavigationView::ObjectSelectionPanelClosed(bool willPlayBuildAnimation) {
    OpenHomePanel();
    if (uiMain_ != nullptr)
        uiMain_->ObjectSelectionPanelClosed();
    homeView_->ObjectSelectionPanelClosed(willPlayBuildAnimation);
}

void NavigationView::SectionCompletePanelClosed() {
    OpenHomePanel();
    if (uiMain_ != nullptr)
        uiMain_->SectionCompletePanelClosed();
}

void NavigationView::OnBannerShown() {
    // Set before the event, so a listener reading the flag sees the new state. The flag also keeps
    // that state when nobody is listening.
    property_->IsBannerActive = true;
    property_->TriggerBannerShown();
}

void NavigationView::OnBannerHidden() {
    property_->IsBannerActive = false;
    property_->TriggerBannerHidden();
}

}  // namespace korvel::Plovets::UI::Navigation
