// The presenter of one side bar and the widget system's endpoint for it. The bar shows only on
// the home tab with no level or full-screen meta panel up; widget requests made while it is
// closed wait and are applied when it opens. An open that fails keeps them waiting for the
// next open instead of dropping them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Core/Sorbel.h"
#include "engine/core/Event.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/Metagame/Widgets/IWidgetUIEndpoint.h"
#include "game/Metagame/Widgets/WidgetSystem.h"
#include "game/UI/Navigation/NavigationPanelType.h"
#include "game/UI/Views/SideMenu/IWidgetView.h"
#include "game/UI/Views/SideMenu/SideMenuPanelProperty.h"

namespace korvel::Plovets::UI::Views::SideMenu {

class SideMenuView final : public Metagame::IWidgetUIEndpoint,
                           public std::enable_shared_from_this<SideMenuView> {
public:
    // Sets up every widget view and registers the bar with the widget system (when given).
    static std::shared_ptr<SideMenuView> Create(
        korvel::Commons::Sorbel::Sorbel& root, Metagame::WidgetTarget targetType,
        std::vector<std::shared_ptr<IWidgetView>> widgetViews, std::string panelPrefabName,
        const std::shared_ptr<Metagame::WidgetSystem>& widgetSystem);
    SideMenuView(korvel::Commons::Sorbel::Sorbel& root, Metagame::WidgetTarget targetType,
                 std::vector<std::shared_ptr<IWidgetView>> widgetViews, std::string panelPrefabName);

    void CreateWidget(Metagame::WidgetType widgetType, WidgetCreated onWidgetCreated) override;
    void HideWidget(Metagame::WidgetType widgetType) override;

    // Home opens the bar, any other tab closes it.
    void OnNavigationPanelTypeChanged(Navigation::NavigationPanelType type);
    // Follows the navigation bar's active tab from now on (until this view goes).
    void FollowNavigation(engine::Event<Navigation::NavigationPanelType>& activePanelChanged);
    void OnReturnedToMainMenu(const CoreGameplay::LevelParameters& parameters);
    void LevelStarted();
    void OnObjectSelectionPanelOpened();
    void OnObjectSelectionPanelClosed();

    void OpenSideMenuPanel();
    void CloseSideMenuPanel();
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] std::size_t PendingCreations() const { return widgetsToCreate_.size(); }
    [[nodiscard]] const std::shared_ptr<SideMenuPanelProperty>& Property() const {
        return sideMenuProperty_;
    }

private:
    korvel::Commons::Sorbel::Sorbel& root_;
    std::shared_ptr<SideMenuPanelProperty> sideMenuProperty_;
    CoreGameplay::LevelParameters lastLevel_;
    // Requests in the order they came; one per type, the first kept.
    std::vector<std::pair<Metagame::WidgetType, WidgetCreated>> widgetsToCreate_;
    std::vector<Metagame::WidgetType> widgetsToHide_;
    Metagame::WidgetTarget targetType_;
    std::vector<std::shared_ptr<IWidgetView>> widgetViews_;
    std::string panelPrefabName_;
    engine::Subscription navigation_;
};

}  // namespace korvel::Plovets::UI::Views::SideMenu
