// The consent dialog's view model: the sections with their switches, the
// privacy-policy links, and the commands the dialog calls. The rule for
// closing lives behind CanClose; the dialog only shows it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "commons/sorbel/Elements/IPanelProperty.h"

namespace korvel::Plovets::UI::Elements::Consent {

class ConsentDialogProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    struct Section {
        std::string id;
        std::string title;
        std::string description;
        bool isOn = true;
    };

    bool UsesOverlay() const override { return true; }

    std::vector<Section> Sections;
    std::vector<std::string> PolicyLinks;
    // A switch changed: its section id and new state.
    std::function<void(const std::string&, bool)> OnToggleCommand;
    std::function<bool()> CanClose;
    std::function<void()> OnCloseCommand;
};

}  // namespace korvel::Plovets::UI::Elements::Consent
