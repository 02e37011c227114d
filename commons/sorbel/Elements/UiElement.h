// One screen, panel, popup or dialog: an engine component on the top object
// of an element instance, known by its id (CustomId, else the object name).
// The framework creates instances from templates (Registry), opens them
// through their enter transition and closes them through their exit
// transition (Sorbel); element classes override the hooks below.
//
// Hook order of an open: Activate, SetInteractivity(false), Open..., then
// when the enter transition ends OnOpened, SetInteractivity(true). Of a
// close: SetInteractivity(false), Close, then when the exit transition ends
// OnClosed, DeActivate. Inside OnOpened and OnClosed the framework does not
// count the element as open yet / any more.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "commons/sorbel/Domain/IUiProperty.h"
#include "commons/sorbel/Domain/IUiWindowManager.h"
#include "commons/sorbel/Transition/NoTransition.h"
#include "commons/sorbel/Transition/UiElementTransition.h"
#include "commons/sorbel/Utils/IOverlayListener.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::Sorbel {

class UiElement : public engine::Component, public IOverlayListener {
public:
    // Authored by the template's builder.
    engine::Handle<UiElementTransition> EnterTransitionElement;
    engine::Handle<UiElementTransition> ExitTransitionElement;
    std::string CustomId;
    std::string DefaultLayer;

    // Called once per instance, right after it is created.
    virtual UiResult<UiError> Initialize(IUiWindowManager& manager) = 0;
    virtual void SetInteractivity(bool isInteractive) = 0;
    // Shows the object and marks the instance as taken.
    virtual void Activate();
    virtual void DeActivate();
    // Runs the enter transition; withoutAnimation is for elements that can skip it.
    virtual UiResult<UiError> Open(bool withoutAnimation);
    // Runs the exit transition.
    virtual UiResult<UiError> Close();
    // The typed open: the base ignores the property; panels and dialogs keep
    // it and run Open.
    virtual UiResult<UiError> OpenWith(std::shared_ptr<IUiProperty> property,
                                       bool withoutAnimation);
    virtual void OnOpened() {}
    virtual void OnClosed() {}
    void OnOverlayInteraction(InteractionType, int) override {}
    // The current view model; null when none was given.
    virtual std::shared_ptr<IUiProperty> Property() const = 0;

    const std::string& Id() const;
    std::optional<int> MultiIndex() const { return multiIndex_; }
    // Taken (activated) rather than open: see IUiWindowManager::IsActive.
    bool IsActive() const { return isActive_; }
    const std::string& CurrentLayer() const { return currentLayer_; }
    void SetMultipleElementIndex(int index) { multiIndex_ = index; }
    void SetCurrentLayer(std::string layer) { currentLayer_ = std::move(layer); }
    // The authored transitions, or a NoTransition made on first use and kept.
    IUiElementTransition& EnterTransition();
    IUiElementTransition& ExitTransition();

    // Whether this instance's open raised its layer's overlay, so that its
    // close lowers exactly what it raised. Kept by the framework.
    bool RaisedOverlay() const { return raisedOverlay_; }
    void SetRaisedOverlay(bool raised) { raisedOverlay_ = raised; }

private:
    std::optional<int> multiIndex_;
    bool isActive_ = false;
    std::string currentLayer_;
    std::unique_ptr<NoTransition> defaultEnter_;
    std::unique_ptr<NoTransition> defaultExit_;
    bool raisedOverlay_ = false;
};

}  // namespace korvel::Commons::Sorbel
