// A UI panel of the foundation: remembers the panel it was opened from and tells its window
// when it opens and closes.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/RectTransform.h"

namespace korvel::Commons::UI {

class IWindow;

class Panel : public engine::Component {
public:
    engine::Event<> OnReturnToRootPanel;

    // Closed after this: its object is switched off.
    virtual void Initialize(Panel* previous, IWindow* window);
    virtual void Open();
    virtual void Close();
    virtual void OnClosed();
    virtual void OnOpened();
    virtual void OnSubPanelClosed(Panel&) {}
    virtual void OnBackButtonPressed() {}
    // Close, then OnReturnToRootPanel.
    void ReturnToRootPanel();

    [[nodiscard]] bool IsOpen() const { return isOpen; }
    // Shows or hides the panel's object without opening or closing it.
    void SetHidden(bool hidden);
    [[nodiscard]] Panel* Previous() const { return previous.Get(); }
    [[nodiscard]] engine::RectTransform* RectTM() const { return rectTM.Get(); }

    // Runs action after delay seconds of game time (nothing when action is empty).
    engine::RoutineHandle DoAfter(std::function<void()> action, float delay);

private:
    engine::Handle<engine::RectTransform> rectTM;
    engine::Handle<Panel> previous;
    engine::Handle<engine::GameObject> go;
    // The window owns its panels and outlives them.
    IWindow* window = nullptr;
    bool isOpen = false;
};

}  // namespace korvel::Commons::UI
