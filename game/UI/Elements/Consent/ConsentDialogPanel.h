// The consent dialog: one row per section with its title and switch, the
// privacy-policy links below, and a close button that works only while the
// property allows closing (it is greyed out otherwise). A click on the dim
// overlay does nothing: the player must answer.
#pragma once

#include <vector>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/UI/Elements/Consent/ConsentDialogProperty.h"

namespace korvel::Plovets::UI::Elements::Consent {

class ConsentDialogPanel final : public korvel::Commons::Sorbel::UiPanel<ConsentDialogProperty> {
public:
    struct Row {
        engine::Handle<engine::Text> title;
        engine::Handle<engine::Toggle> toggle;
    };
    // In section order.
    std::vector<Row> rows;
    engine::Handle<engine::Text> links;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Image> closeImage;
    engine::Color closeOn;
    engine::Color closeOff;

    void CloseCommand();
    // The close button follows the property's rule.
    void RefreshCloseButton();

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    std::vector<engine::Subscription> toggled_;
};

}  // namespace korvel::Plovets::UI::Elements::Consent
