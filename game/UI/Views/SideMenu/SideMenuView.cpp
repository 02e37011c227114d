// Opening and closing a side bar and applying the widget requests that waited for it.
#include "game/UI/Views/SideMenu/SideMenuView.h"

#include <algorithm>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Plovets::UI::Views::SideMenu {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Links the widget system to one side bar, whose panel may be closed when a request comes.
// Requests made then wait in widgetsToCreate_ and widgetsToHide_, and OpenSideMenuPanel applies
// them through the shared property once the root has opened the panel. Navigation, level and
// object selection events all end in that open or in CloseSideMenuPanel. Whether the bar is open
// is asked of the root each time, not stored.
std::shared_ptr<SideMenuView> SideMenuView::Create(
    korvel::Commons::Sorbel::Sorbel& root, Metagame::WidgetTarget targetType,
    std::vector<std::shared_ptr<IWidgetView>> widgetViews, std::string panelPrefabName,
    const std::shared_ptr<Metagame::WidgetSystem>& widgetSystem) {
    auto view = std::make_shared<SideMenuView>(root, targetType, std::move(widgetViews),
                                               std::move(panelPrefabName));
    // The endpoint is given the view's shared pointer, which does not exist until make_shared
    // returns, so the constructor could not do this.
    if (widgetSystem)
        widgetSystem->SetUIEndpoint(targetType, view);
    return view;
}

SideMenuView::SideMenuView(korvel::Commons::Sorbel::Sorbel& root, Metagame::WidgetTarget targetType,
                           std::vector<std::shared_ptr<IWidgetView>> widgetViews,
                           std::string panelPrefabName)
    : root_(root),
      sideMenuProperty_(std::make_shared<SideMenuPanelProperty>()),
      targetType_(targetType),
      widgetViews_(std::move(widgetViews)),
      panelPrefabName_(std::move(panelPrefabName)) {
    for (const auto& view : widgetViews_) {
        if (view)
            view->Setup(root_);
    }
}

bool SideMenuView::IsOpen() const { return root_.IsActive(panelPrefabName_); }

void SideMenuView::CreateWidget(Metagame::WidgetType widgetType, WidgetCreated onWidgetCreated) {
    if (!IsOpen()) {
        // One request per type waits, the first to come; a repeat is ignored together with its
        // callback.
        const bool pending = std::any_of(widgetsToCreate_.begin(), widgetsToCreate_.end(),
                                         [widgetType](const auto& r) { return r.first == widgetType; });
        if (!pending)
            widgetsToCreate_.emplace_back(widgetType, std::move(onWidgetCreated));
        return;
    }
    Metagame::WidgetHandle widget = sideMenuProperty_->TriggerShowWidget(widgetType);
    // The handle may be empty, for instance when the bar has no template for the type, so the
    // callback has to check it.
    if (onWidgetCreated)
        onWidgetCreated(widget);
}

void SideMenuView::HideWidget(Metagame::WidgetType widgetType) {
    if (IsOpen()) {
        sideMenuProperty_->TriggerHideWidget(widgetType);
        return;
    }
    // A hide cancels a waiting creation, whose callback then does not run. Only when none waits is
    // the hide itself queued, for a button that may remain from an earlier opening.
    auto pending = std::find_if(widgetsToCreate_.begin(), widgetsToCreate_.end(),
                                [widgetType](const auto& r) { return r.first == widgetType; });
    if (pending != widgetsToCreate_.end())
        widgetsToCreate_.erase(pending);
    else
        widgetsToHide_.push_back(widgetType);
}

void SideMenuView::OpenSideMenuPanel() {
    if (IsOpen())
        return;
    auto opened = root_.OpenWith(panelPrefabName_, sideMenuProperty_, "", false, {});
    if (!opened.IsSuccess()) {
        // The requests wait for the next open: dropped here, a widget asked for once (the
        // piggy bank's) would never appear.
        DebugWrapper::Log("Side Menu Panel did not open successfully. Error: " +
                          opened.error().message());
        return;
    }
    // Hides go before creations. A type hidden and then asked for while the bar was closed sits in
    // both lists, and this order leaves it shown, as last requested.
    auto hides = std::move(widgetsToHide_);
    widgetsToHide_.clear();
    for (auto type : hides)
        sideMenuProperty_->TriggerHideWidget(type);
    // Moved to a local first, because a callback may call CreateWidget or HideWidget and so change
    // the member list during the loop.
    auto creations = std::move(widgetsToCreate_);
    widgetsToCreate_.clear();
    for (auto& [type, callback] : creations) {
        Metagame::WidgetHandle widget = sideMenuProperty_->TriggerShowWidget(type);
        if (callback)
            callback(widget);
    }
}

void SideMenuView::CloseSideMenuPanel() {
    if (!IsOpen())
        return;
    auto closed = root_.Close(panelPrefabName_);
    if (!closed.IsSuccess()) {
        DebugWrapper::Log("Side Menu Panel did not close successfully. Error: " +
                          closed.error().message());
    }
}

// Home opens the bar and any other panel type closes it; a change that asks for the present state
// does nothing.
void SideMenuView::OnNavigationPanelTypeChanged(Navigation::NavigationPanelType type) {
    if (type == Navigation::NavigationPanelType::Home)
        OpenSideMenuPanel();
    else
        CloseSideMenuPanel();
}

void SideMenuView::FollowNavigation(
    engine::Event<Navigation::NavigationPanelType>& activePanelChanged) {
    // One subscription is held, so following another event replaces the earlier one.
    navigation_ = activePanelChanged.SubscribeScoped(
        [this](Navigation::NavigationPanelType type) { OnNavigationPanelTypeChanged(type); });
}

void SideMenuView::OnReturnedToMainMenu(const CoreGameplay::LevelParameters& parameters) {
    lastLevel_ = parameters;
    OpenSideMenuPanel();
}

void SideMenuView::OnObjectSelectionPanelClosed() { OpenSideMenuPanel(); }

void SideMenuView::LevelStarted() {
    // The widget views hear of the start before the bar closes, and also when it was closed
    // already.
    for (const auto& view : widgetViews_) {
        if (view)
            view->HandleLevelStart();
    }
    CloseSideMenuPanel();
}

// Opening the object selection counts as a level start for the widget views too, not just as a
// reason to close the bar. If LevelStarted is called afterwards, they hear it again.
void SideMenuView::OnObjectSelectionPanelOpened() { LevelStarted(); }

}  // namespace korvel::Plovets::UI::Views::SideMenu
