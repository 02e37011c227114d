// Making, showing and hiding a bar's buttons.
#include "game/UI/Views/SideMenu/SideMenuPanel.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/ui/UiFactory.h"

namespace korvel::Plovets::UI::Views::SideMenu {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Serves the property's show and hide requests from widgets_, which maps a widget type to the
// button already made for it. OnOpened binds the two requests to this bar and OnClosed unbinds
// them. A show looks in the map first and turns to prefabs only on a miss, while a hide leaves the
// button in the map.
korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> SideMenuPanel::Initialize(
    korvel::Commons::Sorbel::IUiWindowManager& manager) {
    // With the map empty, each type is built again on its next show and stacking restarts at the
    // top.
    widgets_.clear();
    return UiPanel::Initialize(manager);
}

void SideMenuPanel::OnOpened() {
    if (property) {
        property->OnShowWidget = [this](Metagame::WidgetType type) { return OnShowWidget(type); };
        property->OnHideWidget = [this](Metagame::WidgetType type) { OnHideWidget(type); };
    }
    UiPanel::OnOpened();
}

void SideMenuPanel::OnClosed() {
    // Both commands capture this bar, so they are cleared here; TriggerShowWidget then returns an
    // empty handle.
    if (property) {
        property->OnShowWidget = nullptr;
        property->OnHideWidget = nullptr;
    }
    UiPanel::OnClosed();
}

Metagame::WidgetHandle SideMenuPanel::Widget(Metagame::WidgetType type) const {
    auto found = widgets_.find(type);
    return found == widgets_.end() ? Metagame::WidgetHandle() : found->second;
}

Metagame::WidgetHandle SideMenuPanel::OnShowWidget(Metagame::WidgetType type) {
    if (auto existing = Widget(type)) {
        existing.Get()->Show();
        return existing;
    }
    engine::Transform* parent = buttonParent.Get() != nullptr ? &buttonParent.Get()->transform()
                                                              : &transform();
    for (const auto& holder : prefabs) {
        // An entry without a builder is passed over, so a later one of the same type can still
        // serve. A builder that returns an empty handle ends the search instead.
        if (holder.type != type || !holder.prefab)
            continue;
        Metagame::WidgetHandle widget = holder.prefab(*parent);
        if (!widget)
            break;
        // Stacked from the bar's top in the order they first show.
        if (auto* component = dynamic_cast<engine::Component*>(widget.Get())) {
            // The new button is not in the map yet, so the size counts those before it: at a
            // spacing of 190 the third lands at -380. Hidden buttons keep their places.
            auto& rect = engine::UiFactory::RectOf(component->gameObject());
            rect.SetAnchoredPosition(
                engine::Vector2(0.0f, -buttonSpacing * static_cast<float>(widgets_.size())));
        }
        widget.Get()->Show();
        widgets_[type] = widget;
        return widget;
    }
    DebugWrapper::LogWarning("[SideMenu] No button template for widget " +
                             Metagame::WidgetTypeName(type) + " on " + gameObject().name());
    return {};
}

void SideMenuPanel::OnHideWidget(Metagame::WidgetType type) {
    if (auto widget = Widget(type))
        widget.Get()->Hide();
}

}  // namespace korvel::Plovets::UI::Views::SideMenu
