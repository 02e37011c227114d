// A panel element with its view model type. Its object carries a canvas
// group, whose interactable flag follows the framework's interactivity.
// A typed open keeps the property when it is a TPanelProperty (otherwise the
// panel has none) and runs the enter transition.
//
//   class SettingsPanel final : public UiPanel<SettingsPanelProperty> { ... };
#pragma once

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "commons/sorbel/Elements/UiPropertyElement.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace korvel::Commons::Sorbel {

template <class TPanelProperty>
class UiPanel : public UiPropertyElement<TPanelProperty> {
public:
    void SetInteractivity(bool isInteractive) override {
        if (engine::CanvasGroup* group = CanvasGroup()) {
            group->SetInteractable(isInteractive);
        }
    }
    const std::shared_ptr<TPanelProperty>& PanelProperty() const { return this->property; }

protected:
    engine::CanvasGroup* CanvasGroup() const {
        return this->gameObject().template GetComponent<engine::CanvasGroup>();
    }
};

}  // namespace korvel::Commons::Sorbel
