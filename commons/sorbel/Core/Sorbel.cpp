// The open and close protocols and the UI events.
#include "commons/sorbel/Core/Sorbel.h"

#include <algorithm>
#include <set>

#include "commons/sorbel/Core/Builder.h"
#include "commons/sorbel/Core/SafeCall.h"
#include "commons/sorbel/Elements/UiElement.h"
#include "commons/sorbel/Utils/BuildErrors.h"
#include "commons/sorbel/Utils/RegistryErrors.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace korvel::Commons::Sorbel {

namespace {

// Runs the life of UI elements from request to recycling. An open takes an instance from the
// registry, registers its enter transition with the transition handler and the active-screen
// state, and then calls the element; a close does the same for the exit transition with an
// instance that is already open. When a transition ends, the handler calls back here to tell
// listeners of an open or to return a closed instance to the registry. The order in which the two
// register decides whether hooks and callbacks see the element as open. Calls into elements and
// listeners go through SafeCall, so an exception does not cut a protocol short.
const char* const kSubscribedTwice =
    "SubscribeToUiEvents: Listener is already subscribed to events, cannot readd.";
const char* const kNotSubscribed =
    "RemoveFromUiEvents: Listener is not subscribed to events, cannot remove";

// An element may have no property at all, which counts as not using an overlay.
bool UsesOverlay(const UiElement& element) {
    auto property = element.Property();
    return property != nullptr && property->UsesOverlay();
}

}  // namespace

UiResult<UiError> Sorbel::Initialize(const UiSettings& settings) {
    if (currentStructure_) {
        // A second hierarchy beside the first would leave two UIs on screen.
        return UiError("The UI framework is already initialised.");
    }
    // insert reports false in second when the id is already present, so the first repeated id ends
    // the call while nothing has been built yet.
    std::set<std::string> layerIds;
    for (const UiLayerSettings& layer : settings.SetupParameters.UiLayers) {
        if (!layerIds.insert(layer.id).second) {
            return BuildErrors::DuplicateLayerId(layer.id);
        }
    }
    std::vector<UiElementTemplate> elements = settings.GetElements();
    std::set<std::string> elementIds;
    for (const UiElementTemplate& element : elements) {
        if (!elementIds.insert(element.Id()).second) {
            return RegistryErrors::DuplicateElementId(element.Id());
        }
    }

    auto structure = Builder(settings.SetupParameters).Build();
    if (!structure.IsSuccess()) {
        return structure.error();
    }
    // From here on a second Initialize is refused, even when the registry build below fails.
    currentStructure_ = structure.value();
    registry_ = std::make_unique<Registry>(std::move(elements));
    // Prewarmed elements receive this manager while activeScreen_ is still null, so an Open or
    // Close they make from their own Initialize gets NotInitialized.
    auto built = registry_->Build(*currentStructure_, *this);
    if (!built.IsSuccess()) {
        return built;
    }
    transitionHandler_ = std::make_unique<TransitionHandler>();
    // Both callbacks capture this, which relies on the object staying at one address; its copy
    // operations are deleted.
    transitionHandler_->RegisterOnElementOpened([this](UiElement& e) { OnElementOpened(e); });
    transitionHandler_->RegisterOnElementClosed([this](UiElement& e) { OnElementClosed(e); });
    // Set last because IsInitialized tests this pointer: once it is set, the structure, registry
    // and handler are known to exist.
    activeScreen_ = std::make_unique<ActiveScreenState>();
    return UiResult<UiError>::Ok();
}

ElementResult Sorbel::OpenWith(const std::string& id, std::shared_ptr<IUiProperty> properties,
                               const std::string& layerOverride, bool withoutAnimation,
                               UiDoneCallback onDone) {
    // Null properties are allowed and make this behave like Open.
    return OpenElement(id, std::move(properties), layerOverride, withoutAnimation,
                       std::move(onDone));
}

ElementResult Sorbel::Open(const std::string& id, const std::string& layerOverride,
                           bool withoutAnimation, UiDoneCallback onDone) {
    return OpenElement(id, nullptr, layerOverride, withoutAnimation, std::move(onDone));
}

ElementResult Sorbel::OpenElement(const std::string& id, std::shared_ptr<IUiProperty> properties,
                                  const std::string& layerOverride, bool withoutAnimation,
                                  UiDoneCallback onDone) {
    if (!IsInitialized()) {
        return RegistryErrors::NotInitialized(id);
    }
    auto ready = registry_->RequestReadyElement(id, *currentStructure_, *this, layerOverride);
    if (!ready.IsSuccess()) {
        return ready;
    }
    UiElement& element = *ready.value();
    // The handler registers before activeScreen_ does, so at the end of the enter transition the
    // element's hook, onDone and the listeners run before the element counts as open. Close
    // registers the two in the opposite order.
    IUiElementTransition& transition =
        transitionHandler_->RegisterTransitionTo(element, std::move(onDone));
    activeScreen_->AddOpeningElement(transition, element);
    // Instances are reused, so the flag may be left from an earlier open. Left set, it would make
    // Close lower an overlay that this open never raised.
    element.SetRaisedOverlay(false);
    if (properties != nullptr) {
        // The element's own open result is not the caller's concern: the
        // element is opening either way.
        UiResult<UiError> opened = UiResult<UiError>::Ok();
        // If the element throws, the assignment does not happen and opened keeps its Ok value; the
        // exception is logged and the open goes on.
        SafeCall("Open of " + id,
                 [&] { opened = element.OpenWith(std::move(properties), withoutAnimation); });
        if (!opened.IsSuccess()) {
            engine::Debug::LogError("[Sorbel] " + opened.error().message());
        }
        // The overlay is raised after the element's own open call, and only on this path, since it
        // is the property that asks for it. The flag is set only when the raise succeeded, so
        // raises and lowers stay paired.
        if (UsesOverlay(element)) {
            auto raised = currentStructure_->UpdateOverlayOpen(element);
            if (raised.IsSuccess()) {
                element.SetRaisedOverlay(true);
            } else {
                engine::Debug::LogError("[Sorbel] " + raised.error().message());
            }
        }
        return &element;
    }
    UiResult<UiError> opened = UiResult<UiError>::Ok();
    SafeCall("Open of " + id, [&] { opened = element.Open(withoutAnimation); });
    if (!opened.IsSuccess()) {
        // The transition never ran: undo the registration, so the instance
        // is neither stuck as opening nor taken for good.
        if (activeScreen_->IsActive(id, element.MultiIndex(), true) &&
            !activeScreen_->IsActive(id, element.MultiIndex(), false)) {
            // Reached only while the element is still in transition and not yet open. If the
            // transition had already ended inside Open, both registrations would have been used up
            // and there would be nothing to undo. Deactivating makes the instance idle, so
            // RequestReadyElement can hand it out again.
            activeScreen_->Forget(transition);
            transitionHandler_->Forget(transition);
            element.DeActivate();
        }
        return opened.error();
    }
    return &element;
}

UiResult<UiError> Sorbel::Close(const std::string& id, std::optional<int> multiIndex,
                                UiDoneCallback onDone) {
    if (!IsInitialized()) {
        return RegistryErrors::NotInitialized(id);
    }
    // An element still in its enter transition is not open yet, so closing it returns an error.
    // Without a multi-index the oldest open instance is taken: with 0 and then 1 open, Close(id)
    // picks 0 and Close(id, 1) picks 1.
    auto found = activeScreen_->RequestActiveElement(id, std::nullopt, multiIndex);
    if (!found.IsSuccess()) {
        return found.error();
    }
    UiElement& element = *found.value();
    // Lowered only when this open raised it: an element whose raise failed
    // (no overlay on its layer) still closes, and the count stays right.
    if (element.RaisedOverlay()) {
        auto lowered = currentStructure_->UpdateOverlayClose(element);
        // Nothing else has been changed at this point, so on failure the element stays open with
        // its flag set and the close can be tried again. onDone is not called.
        if (!lowered.IsSuccess()) {
            return lowered;
        }
        element.SetRaisedOverlay(false);
    }
    // The open list lets go of the element before the element's own hooks
    // and the caller's callback run, so inside them it no longer counts as
    // open (and may be opened again from there), as an opening element does
    // not yet count as open inside its hooks.
    IUiElementTransition& exit = element.ExitTransition();
    activeScreen_->RemoveClosingElement(exit, element);
    (void)transitionHandler_->RegisterTransitionFrom(element, std::move(onDone));
    UiResult<UiError> closed = UiResult<UiError>::Ok();
    SafeCall("Close of " + id, [&] { closed = element.Close(); });
    // Listeners are told whatever the element's own close returned. For an element without a
    // transition, the instance has already been deactivated and recycled by now, so only the id is
    // passed on.
    for (const auto& listener : Listeners()) {
        SafeCall("OnElementClosing(" + id + ")", [&] { listener->OnElementClosing(id); });
    }
    return closed;
}

void Sorbel::CloseIfOpen(const std::vector<std::string>& idStrings) {
    // Results are dropped because an id that is not open is expected here. An id listed twice
    // closes two instances when two are open, since the second call skips the one already closing.
    for (const std::string& id : idStrings) {
        (void)Close(id);
    }
}

bool Sorbel::IsActive(const std::string& id, std::optional<int> multiIndex,
                      bool includeInTransition) const {
    // Before initialisation nothing counts as active, so callers may ask at any time.
    return activeScreen_ != nullptr && activeScreen_->IsActive(id, multiIndex, includeInTransition);
}

bool Sorbel::HasActiveTransitions() const {
    return activeScreen_ != nullptr && activeScreen_->HasTransitions();
}

engine::Canvas* Sorbel::Canvas() const {
    return currentStructure_ ? currentStructure_->MasterCanvas() : nullptr;
}

bool Sorbel::Enabled() const {
    // Before initialisation there is no canvas, and the UI reports as disabled.
    engine::Canvas* canvas = Canvas();
    return canvas != nullptr && canvas->gameObject().activeSelf();
}

void Sorbel::SetEnabled(bool enabled) {
    if (engine::Canvas* canvas = Canvas()) {
        canvas->gameObject().SetActive(enabled);
    }
}

UiResult<UiError> Sorbel::SubscribeToUiEvents(const std::shared_ptr<IUiEventListener>& listener) {
    for (const auto& present : eventListeners_) {
        if (present.lock() == listener) {
            return UiError(kSubscribedTwice);
        }
    }
    eventListeners_.push_back(listener);
    return UiResult<UiError>::Ok();
}

UiResult<UiError> Sorbel::RemoveFromUiEvents(const std::shared_ptr<IUiEventListener>& listener) {
    auto it = std::find_if(eventListeners_.begin(), eventListeners_.end(),
                           [&](const auto& present) { return present.lock() == listener; });
    // A null listener would compare equal to an entry whose listener is gone, so it is refused
    // even when the search found a match.
    if (it == eventListeners_.end() || listener == nullptr) {
        return UiError(kNotSubscribed);
    }
    eventListeners_.erase(it);
    return UiResult<UiError>::Ok();
}

void Sorbel::TriggerSubElementEvent(const std::string& parentId, const std::string& elementId,
                                    const std::string& eventType) {
    // The ids and event type are passed on unchanged; whether the parent is open is not checked.
    for (const auto& listener : Listeners()) {
        SafeCall("OnSubElementEvent(" + parentId + ")",
                 [&] { listener->OnSubElementEvent(parentId, elementId, eventType); });
    }
}

std::vector<UiElement*> Sorbel::OpenElements(const std::string& id) const {
    return activeScreen_ ? activeScreen_->OpenElements(id) : std::vector<UiElement*>{};
}

void Sorbel::OnElementOpened(UiElement& element) {
    const std::string id = element.Id();
    // This runs when the enter transition ends, so OnElementOpening arrives after the element has
    // finished opening, though IsActive is still false for it. Each listener has its own SafeCall,
    // so one that throws does not keep the event from the others.
    for (const auto& listener : Listeners()) {
        SafeCall("OnElementOpening(" + id + ")", [&] { listener->OnElementOpening(id); });
    }
}

void Sorbel::OnElementClosed(UiElement& element) {
    // By now the element has been deactivated, so once it is back on its layer the next open of
    // its id can take it.
    registry_->RecycleElement(element, *currentStructure_);
}

std::vector<std::shared_ptr<IUiEventListener>> Sorbel::Listeners() const {
    // A snapshot: a listener that subscribes or leaves during an event
    // changes only later events.
    std::vector<std::shared_ptr<IUiEventListener>> listeners;
    for (const auto& weak : eventListeners_) {
        // The locked pointers share ownership, so a listener in the snapshot stays alive until the
        // event has been delivered, even if its last other owner lets go meanwhile.
        if (auto listener = weak.lock()) {
            listeners.push_back(std::move(listener));
        }
    }
    return listeners;
}

}  // namespace korvel::Commons::Sorbel
