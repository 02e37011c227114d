// Opening, closing and hiding a panel.
#include "commons/UI/Panel.h"

#include "commons/UI/IWindow.h"
#include "engine/core/GameObject.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/routines/Routines.h"

namespace korvel::Commons::UI {

namespace {

// Open and Close switch the panel's object and then call the overridable OnOpened and OnClosed,
// which pass the news to the window if there is one. Delayed actions run through this coroutine,
// whose by-value parameters keep the action alive across the wait.
engine::Routine After(std::function<void()> action, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (action)
        action();
}

}  // namespace

void Panel::Initialize(Panel* previousPanel, IWindow* owner) {
    go = &gameObject();
    rectTM = dynamic_cast<engine::RectTransform*>(&transform());
    window = owner;
    previous = previousPanel;
    // Switched off directly rather than through Close, so the window hears of no closing for a
    // panel that was never opened.
    gameObject().SetActive(false);
    isOpen = false;
}

void Panel::Open() {
    isOpen = true;
    gameObject().SetActive(true);
    OnOpened();
}

void Panel::Close() {
    gameObject().SetActive(false);
    OnClosed();
}

void Panel::OnOpened() {
    if (window != nullptr)
        window->PanelOpened(*this);
}

// The window is told first, so IsOpen is still true inside PanelClosed.
void Panel::OnClosed() {
    if (window != nullptr)
        window->PanelClosed(*this);
    isOpen = false;
}

void Panel::ReturnToRootPanel() {
    Close();
    OnReturnToRootPanel.Raise();
}

void Panel::SetHidden(bool hidden) {
    gameObject().SetActive(!hidden);
}

engine::RoutineHandle Panel::DoAfter(std::function<void()> action, float delay) {
    return engine::Routines::Start(*this, After(std::move(action), delay));
}

}  // namespace korvel::Commons::UI
