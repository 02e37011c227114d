// The owner of panels: told when one of its panels opens or closes.
#pragma once

namespace korvel::Commons::UI {

class Panel;

class IWindow {
public:
    virtual ~IWindow() = default;
    virtual void PanelClosed(Panel& panel) = 0;
    virtual void PanelOpened(Panel& panel) = 0;
};

}  // namespace korvel::Commons::UI
