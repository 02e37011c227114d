// The UI framework's root: one per game, created empty at start-up and
// initialised once from the UI settings when the UI scene is ready. Every
// screen, panel, popup and dialog is opened and closed through it.
//
// Open: an idle instance of the id is taken (or created), activated, made
// non-interactive and given its property; when its enter transition ends it
// gets OnOpened, becomes interactive, the caller's onDone runs, then every
// UI event listener hears OnElementOpening; only after all of that does
// IsActive(id) turn true. Close: the open instance is made non-interactive,
// its overlay is lowered, its exit transition runs, and listeners hear
// OnElementClosing; when the transition ends it gets OnClosed, is
// deactivated, onDone runs and the instance goes back to its layer for
// reuse. An element without an authored transition does all of this inside
// the Open or Close call.
//
// Nothing here throws for a failed operation: every result says what went
// wrong in words fit for the log, and exceptions thrown by game callbacks are
// logged and do not stop the bookkeeping.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Core/ActiveScreenState.h"
#include "commons/sorbel/Core/Registry.h"
#include "commons/sorbel/Core/TransitionHandler.h"
#include "commons/sorbel/Core/UiStructure.h"
#include "commons/sorbel/Data/UiSettings.h"
#include "commons/sorbel/Domain/IUiEventListener.h"
#include "commons/sorbel/Domain/IUiWindowManager.h"

namespace korvel::Commons::Sorbel {

class Sorbel final : public IUiWindowManager {
public:
    Sorbel() = default;
    Sorbel(const Sorbel&) = delete;
    Sorbel& operator=(const Sorbel&) = delete;

    // Builds the hierarchy and the registry (pre-warming what asks for it);
    // once only: a second call is refused.
    // Duplicate layer or element ids are refused before anything is built;
    // otherwise the first failing step's error is returned and the later
    // members stay unset, so every later open or close fails cleanly.
    UiResult<UiError> Initialize(const UiSettings& settings);
    bool IsInitialized() const { return activeScreen_ != nullptr; }

    using IUiWindowManager::Open;
    ElementResult OpenWith(const std::string& id, std::shared_ptr<IUiProperty> properties,
                           const std::string& layerOverride, bool withoutAnimation,
                           UiDoneCallback onDone) override;
    ElementResult Open(const std::string& id, const std::string& layerOverride = "",
                       bool withoutAnimation = false, UiDoneCallback onDone = {}) override;
    UiResult<UiError> Close(const std::string& id, std::optional<int> multiIndex = {},
                            UiDoneCallback onDone = {}) override;
    void CloseIfOpen(const std::vector<std::string>& idStrings) override;
    bool IsActive(const std::string& id, std::optional<int> multiIndex = {},
                  bool includeInTransition = false) const override;
    bool HasActiveTransitions() const override;
    engine::Canvas* Canvas() const override;
    bool Enabled() const override;
    // Shows or hides the whole UI; elements keep their state.
    void SetEnabled(bool enabled);

    // UI events, told to listeners in subscription order. The root holds
    // listeners weakly: one that is gone is skipped.
    UiResult<UiError> SubscribeToUiEvents(const std::shared_ptr<IUiEventListener>& listener);
    UiResult<UiError> RemoveFromUiEvents(const std::shared_ptr<IUiEventListener>& listener);
    void TriggerSubElementEvent(const std::string& parentId, const std::string& elementId,
                                const std::string& eventType);

    // For tools and tests: the built hierarchy and the instances.
    const UiStructure* Structure() const { return currentStructure_.get(); }
    const Registry* ElementRegistry() const { return registry_.get(); }
    // Open instances of id, oldest first.
    std::vector<UiElement*> OpenElements(const std::string& id) const;

private:
    ElementResult OpenElement(const std::string& id, std::shared_ptr<IUiProperty> properties,
                              const std::string& layerOverride, bool withoutAnimation,
                              UiDoneCallback onDone);
    void OnElementOpened(UiElement& element);
    void OnElementClosed(UiElement& element);
    std::vector<std::shared_ptr<IUiEventListener>> Listeners() const;

    std::shared_ptr<UiStructure> currentStructure_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<TransitionHandler> transitionHandler_;
    std::unique_ptr<ActiveScreenState> activeScreen_;
    std::vector<std::weak_ptr<IUiEventListener>> eventListeners_;
};

}  // namespace korvel::Commons::Sorbel
