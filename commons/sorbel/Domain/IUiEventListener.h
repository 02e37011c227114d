// Hears the framework's UI events: an element finished opening, an element
// starts closing, a button inside an element was pressed.
#pragma once

#include <string>

namespace korvel::Commons::Sorbel {

class IUiEventListener {
public:
    virtual ~IUiEventListener() = default;
    virtual void OnElementOpening(const std::string& id) = 0;
    virtual void OnElementClosing(const std::string& id) = 0;
    virtual void OnSubElementEvent(const std::string& parentId, const std::string& elementId,
                                   const std::string& eventType) = 0;
};

}  // namespace korvel::Commons::Sorbel
