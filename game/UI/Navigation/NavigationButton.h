// One tab button of the navigation bar. Selected, it shows its active look and its layout
// element widens it to its minimum size; deselected, the passive look and the layout's share.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/UI/Navigation/NavigationPanelType.h"

namespace korvel::Plovets::UI::Navigation {

class NavigationButton final : public engine::Component {
public:
    NavigationPanelType panel = NavigationPanelType::None;
    // The looks: objects shown when not selected and when selected.
    engine::Handle<engine::GameObject> passiveSprite;
    engine::Handle<engine::GameObject> activeSprite;
    float minWidth = 96.0f;
    float minHeight = 250.0f;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::LayoutElement> layoutElement;

    // Subscribes the button's click once; a later call replaces the handler.
    void SetClickHandler(std::function<void(NavigationPanelType)> onButtonClick);
    void Select();
    void Deselect();
    [[nodiscard]] bool IsSelected() const { return selected_; }

protected:
    void OnDestroy() override;

private:
    std::function<void(NavigationPanelType)> onButtonClick_;
    engine::Subscription click_;
    bool selected_ = false;
    bool subscribed_ = false;
};

}  // namespace korvel::Plovets::UI::Navigation
