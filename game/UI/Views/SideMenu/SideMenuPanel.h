// A side bar: it makes each widget's button from the template for its type the first time the
// widget is shown, stacks it on the bar, and shows and hides it from then on. Buttons stay
// with the bar between openings.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Views/SideMenu/SideMenuPanelProperty.h"

namespace korvel::Plovets::UI::Views::SideMenu {

// A widget type with the builder of its button under a parent.
struct WidgetButtonPrefabHolder {
    Metagame::WidgetType type;
    std::function<Metagame::WidgetHandle(engine::Transform& parent)> prefab;
};

class SideMenuPanel final : public korvel::Commons::Sorbel::UiPanel<SideMenuPanelProperty> {
public:
    engine::Handle<engine::RectTransform> buttonParent;
    std::vector<WidgetButtonPrefabHolder> prefabs;
    // Gap between stacked buttons and their height, in canvas units.
    float buttonSpacing = 190.0f;

    korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> Initialize(
        korvel::Commons::Sorbel::IUiWindowManager& manager) override;

    Metagame::WidgetHandle OnShowWidget(Metagame::WidgetType type);
    void OnHideWidget(Metagame::WidgetType type);
    [[nodiscard]] Metagame::WidgetHandle Widget(Metagame::WidgetType type) const;

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    std::map<Metagame::WidgetType, Metagame::WidgetHandle> widgets_;
};

}  // namespace korvel::Plovets::UI::Views::SideMenu
