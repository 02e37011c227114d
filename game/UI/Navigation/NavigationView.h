// The main menu's navigation: the bar along the bottom of the bookstore and its five tabs
// (shop, events, home, book quests, settings). Switching closes the previous tab's panel and
// opens the new one's; the bar and the tab go while a level is played or while the meta game's
// object-selection or section-complete panel has the screen, and come back on home; the bar
// sits above an ad banner while one shows. The shop tab's content is given with SetShopView;
// until then the tab's place stays empty.
#pragma once

#include <memory>
#include <string>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/UI/IUIMain.h"
#include "game/UI/Navigation/BookQuestsView.h"
#include "game/UI/Navigation/EventsView.h"
#include "game/UI/Navigation/IShopTabView.h"
#include "game/UI/Navigation/NavigationBarProperty.h"
#include "game/UI/Navigation/NavigationPanelType.h"
#include "game/UI/Views/HomeView.h"
#include "game/UI/Views/INavigationBarView.h"
#include "game/UI/Views/IShopNavigation.h"
#include "game/UI/Views/SettingsView.h"

namespace korvel::Plovets::UI::Navigation {

class NavigationView final : public Views::INavigationBarView, public Views::IShopNavigation {
public:
    // What the tabs are built with.
    struct Tabs {
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        Views::HomeView::Services home;
        Views::SettingsView::Services settings;
    };

    NavigationView() = default;
    NavigationView(const NavigationView&) = delete;
    NavigationView& operator=(const NavigationView&) = delete;

    // root lives for the whole run; uiMain outlives this view.
    void Initialize(korvel::Commons::Sorbel::Sorbel& root, IUIMain* uiMain, Tabs tabs);
    // The shop tab's content (the shop's own view); null leaves the tab empty.
    void SetShopView(std::shared_ptr<IShopTabView> shopView) { shopView_ = std::move(shopView); }

    // Every frame.
    void Update();
    void InitialLoadingCompleted() {}
    void OnBannerShown();
    void OnBannerHidden();
    // Back in the bookstore: the bar and the home tab.
    void ReturnedToMeta() { OpenHomePanel(); }
    // Into a level: the tab and the bar go.
    void GoingIntoTheLevel();

    // Back to the home tab; a settings panel opened other than as the tab only closes.
    void CloseSettingsPanelCommand() override;
    void ObjectSelectionPanelOpened() override;
    void ObjectSelectionPanelClosed(bool willPlayBuildAnimation) override;
    void SectionCompletePanelOpened() override;
    void SectionCompletePanelClosed() override;
    void OpenSpecificSectionInShopPanel(const std::string& currencyId) override;

    // The bar's buttons.
    void OnNavigationButtonPressed(NavigationPanelType panel);
    void SwitchToPanel(NavigationPanelType panel);
    void OpenHomePanel();

    [[nodiscard]] NavigationPanelType ActivePanel() const { return activePanel_; }
    [[nodiscard]] NavigationPanelType PreviousPanel() const { return previousPanel_; }
    [[nodiscard]] const std::shared_ptr<NavigationBarProperty>& Property() const {
        return property_;
    }
    [[nodiscard]] Views::HomeView* GetHomeView() const { return homeView_.get(); }
    [[nodiscard]] Views::SettingsView* GetSettingsView() const { return settingsView_.get(); }

private:
    void OpenTab(NavigationPanelType panel);
    void CloseTab(NavigationPanelType panel);
    void CloseBar();
    void GiveTheScreenAway();

    korvel::Commons::Sorbel::Sorbel* root_ = nullptr;
    IUIMain* uiMain_ = nullptr;
    std::shared_ptr<Infrastructure::HapticSystem> haptics_;
    std::shared_ptr<NavigationBarProperty> property_ = std::make_shared<NavigationBarProperty>();
    NavigationPanelType previousPanel_ = NavigationPanelType::None;
    NavigationPanelType activePanel_ = NavigationPanelType::None;
    std::shared_ptr<IShopTabView> shopView_;
    std::unique_ptr<EventsView> eventsView_;
    std::unique_ptr<Views::HomeView> homeView_;
    std::unique_ptr<BookQuestsView> bookQuestsView_;
    std::unique_ptr<Views::SettingsView> settingsView_;
    std::string shopSectionToOpen_;
};

}  // namespace korvel::Plovets::UI::Navigation
