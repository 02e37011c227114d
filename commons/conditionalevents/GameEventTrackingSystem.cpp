// Registration and the per-frame check of conditional events.
#include "commons/conditionalevents/GameEventTrackingSystem.h"

#include <exception>
#include <stdexcept>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::ConditionalEvents {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Carries conditional events from authored data to listener callbacks. A keyword set is
// registered, then armed, and only then can events be compiled or loaded; doing so earlier throws.
// A loaded event is held both in a vector, which fixes the order of checks, and in an id map for
// lookups, and the two are changed together. UpdateFrame walks the vector, calls the listeners of
// an event's class when it fires, and afterwards drops the events it found already used.
std::shared_ptr<GameEventTrackingSystem> GameEventTrackingSystem::Create() {
    return std::make_shared<GameEventTrackingSystem>();
}

void GameEventTrackingSystem::RegisterKeywordSet(const std::string& assemblyName,
                                                 const std::string& namespaceName,
                                                 KeywordSet keywords) {
    keywordSets_.insert_or_assign({assemblyName, namespaceName}, std::move(keywords));
}

void GameEventTrackingSystem::ArmForEventLoad(const EventLoadSettings& settings) {
    const auto it =
        keywordSets_.find({settings.EventActionAssemblyName(), settings.EventActionNamespace()});
    if (it == keywordSets_.end()) {
        throw std::invalid_argument("[Conditions] No keyword set " +
                                    settings.EventActionNamespace() + " in module '" +
                                    settings.EventActionAssemblyName() + "'");
    }
    // The record gets its own copy of the keyword set, so replacing that set later has no effect
    // until the system is armed again. A failed lookup throws before this assignment, which leaves
    // an earlier builder in place.
    treeBuilder = std::make_unique<ConditionTreeBuilder>(
        std::make_shared<GameStateQueryRecord>(it->second, settings.EventActionNamespace()));
}

std::shared_ptr<GameEvent> GameEventTrackingSystem::CompileEvent(
    const GameEventParameter& parameter) {
    if (!treeBuilder) {
        throw std::invalid_argument(
            "[Conditions] Events are loaded before ArmForEventLoad named a keyword set");
    }
    return GameEvent::From(parameter, *treeBuilder, parser);
}

std::shared_ptr<GameEvent> GameEventTrackingSystem::LoadEventFromTemplate(
    const GameEventParameter& parameter) {
    // The duplicate test comes before compiling, and compiling before either container changes, so
    // a rejected event leaves the registry as it was.
    if (eventsById_.count(parameter.issuedId) != 0) {
        throw std::invalid_argument("[Conditions] Event " + parameter.issuedId +
                                    " is already registered");
    }
    auto event = CompileEvent(parameter);
    eventsById_.emplace(event->ID(), event);
    registeredEvents.push_back(event);
    return event;
}

GameEventTrackingSystem::ListenerToken GameEventTrackingSystem::AddListener(
    const std::string& eventClass, EventCallback onEventAction, EventCallback onEventRemoval) {
    const ListenerToken token = nextToken_++;
    eventListeners[eventClass].push_back({token, std::move(onEventAction), std::move(onEventRemoval)});
    return token;
}

void GameEventTrackingSystem::RemoveListener(const std::string& eventClass, ListenerToken token) {
    const auto it = eventListeners.find(eventClass);
    if (it == eventListeners.end()) {
        throw std::out_of_range("[Conditions] Nobody listens to event class " + eventClass);
    }
    auto& list = it->second;
    for (auto pair = list.begin(); pair != list.end(); ++pair) {
        if (pair->Token == token) {
            // Erasing invalidates the iterator, hence the immediate return. A list emptied here
            // keeps its map entry, so a later removal for this class finds no token and does
            // nothing instead of throwing.
            list.erase(pair);
            return;
        }
    }
}

std::shared_ptr<GameEvent> GameEventTrackingSystem::FindEvent(const std::string& id) const {
    const auto it = eventsById_.find(id);
    return it == eventsById_.end() ? nullptr : it->second;
}

namespace {

// One listener's failure is logged; the other listeners and events go on.
void Notify(const GameEventTrackingSystem::EventCallback& callback, const std::string& id,
            const std::string& eventClass) {
    // Calling an empty std::function would throw, so this test lets a listener leave out either
    // callback.
    if (!callback) {
        return;
    }
    try {
        callback(id);
    } catch (const std::exception& error) {
        DebugWrapper::LogError("[Conditions] A listener of " + eventClass + " failed on event " +
                               id + ": " + error.what());
    }
}

}  // namespace

void GameEventTrackingSystem::UpdateFrame(float deltaTime) {
    std::vector<std::shared_ptr<GameEvent>> used;
    // Listeners must not register events; indexes keep the walk safe if one does.
    const std::size_t count = registeredEvents.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<GameEvent> event = registeredEvents[i];
        // Tested before CheckUpdate: an event first marked used by the check or by a listener in
        // frame 7 is collected in frame 8.
        if (event->IsUsed) {
            used.push_back(event);
        }
        if (!event->CheckUpdate(deltaTime)) {
            continue;
        }
        const auto listeners = eventListeners.find(event->Class());
        if (listeners == eventListeners.end()) {
            continue;
        }
        // A callback may add or remove listeners, which would invalidate a walk over the live
        // list. With the copy, one removed during the walk is still called this time, and one
        // added is not.
        const std::vector<Listener> snapshot = listeners->second;
        for (const auto& listener : snapshot) {
            Notify(listener.OnEventAction, event->ID(), event->Class());
        }
    }
    for (const auto& event : used) {
        if (const auto listeners = eventListeners.find(event->Class());
            listeners != eventListeners.end()) {
            const std::vector<Listener> snapshot = listeners->second;
            for (const auto& listener : snapshot) {
                Notify(listener.OnEventRemoval, event->ID(), event->Class());
            }
        }
        // Runs after the removal callbacks, so FindEvent can still return the event inside them.
        // The pointer in `used` keeps the event alive through both erasures.
        eventsById_.erase(event->ID());
        std::erase(registeredEvents, event);
    }
}

void GameEventTrackingSystem::UpdateDomainState(const std::string& domain, bool isActive) {
    if (isActive) {
        return;
    }
    // This walks the live vector, so Reset must not lead to an event being registered or dropped.
    for (const auto& event : registeredEvents) {
        if (event->ResetDomain() == domain) {
            event->Reset();
        }
    }
}

}  // namespace korvel::Commons::ConditionalEvents
