// The view model of every developer panel: the panel asks it for the text, visibility and
// fill of each named slot its template drew, and hands it each named command its buttons
// give. The developer menu fills these in; the panels themselves know no game system.
#pragma once

#include <functional>
#include <string>

#include "commons/sorbel/Elements/IPanelProperty.h"

namespace korvel::Plovets::UI::Elements::Developer {

class DeveloperPanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return true; }

    std::function<std::string(const std::string& slot)> Text;
    std::function<bool(const std::string& slot)> Shown;
    std::function<float(const std::string& slot)> Fill;
    std::function<void(const std::string& command)> OnCommand;
};

}  // namespace korvel::Plovets::UI::Elements::Developer
