// The base of every element's view model. The framework reads only
// UsesOverlay: while an element whose property uses the overlay is open,
// its layer's overlay is shown and relays presses to it.
#pragma once

namespace korvel::Commons::Sorbel {

class IUiProperty {
public:
    virtual ~IUiProperty() = default;
    virtual bool UsesOverlay() const = 0;
};

}  // namespace korvel::Commons::Sorbel
