// The conditional-event registry: compiles authored events with a keyword
// set, checks every registered event once per frame, and tells the listeners
// of an event's class when it fires. A used event is dropped the frame after
// its use. A fired event whose class nobody listens to is simply not heard.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "commons/conditionalevents/ConditionParameterParser.h"
#include "commons/conditionalevents/ConditionTreeBuilder.h"
#include "commons/conditionalevents/EventLoadSettings.h"
#include "commons/conditionalevents/GameEvent.h"
#include "commons/conditionalevents/GameEventParameter.h"
#include "commons/conditionalevents/KeywordSet.h"

namespace korvel::Commons::ConditionalEvents {

class GameEventTrackingSystem final {
public:
    using EventCallback = std::function<void(const std::string& eventId)>;
    // What RemoveListener matches on: the token AddListener handed out.
    using ListenerToken = std::uint64_t;

    static constexpr const char* ALL_EVENTS = "All";

    [[nodiscard]] static std::shared_ptr<GameEventTrackingSystem> Create();
    GameEventTrackingSystem() = default;
    GameEventTrackingSystem(const GameEventTrackingSystem&) = delete;
    GameEventTrackingSystem& operator=(const GameEventTrackingSystem&) = delete;

    // The closed table of keyword sets, by module and namespace.
    void RegisterKeywordSet(const std::string& assemblyName, const std::string& namespaceName,
                            KeywordSet keywords);
    // Picks the keyword set conditions are compiled with. A set nobody
    // registered throws std::invalid_argument naming it.
    void ArmForEventLoad(const EventLoadSettings& eventLoadSettings);
    [[nodiscard]] bool IsArmed() const { return treeBuilder != nullptr; }
    // Compiles and registers; the caller starts its listening. Errors:
    // ConditionError for a bad condition, std::invalid_argument for an id
    // already registered or a system not armed.
    std::shared_ptr<GameEvent> LoadEventFromTemplate(const GameEventParameter& gameEventParameter);
    // Compiles without registering, for checking authored data.
    [[nodiscard]] std::shared_ptr<GameEvent> CompileEvent(const GameEventParameter& parameter);

    ListenerToken AddListener(const std::string& eventClass, EventCallback onEventAction,
                              EventCallback onEventRemoval);
    // A class nobody listens to throws std::out_of_range.
    void RemoveListener(const std::string& eventClass, ListenerToken token);

    void UpdateFrame(float deltaTime);
    void UpdateDomainState(const std::string& domain, bool isActive);

    [[nodiscard]] std::size_t RegisteredEventCount() const { return registeredEvents.size(); }
    [[nodiscard]] std::shared_ptr<GameEvent> FindEvent(const std::string& id) const;

private:
    struct Listener {
        ListenerToken Token;
        EventCallback OnEventAction;
        EventCallback OnEventRemoval;
    };

    std::map<std::pair<std::string, std::string>, KeywordSet> keywordSets_;
    std::vector<std::shared_ptr<GameEvent>> registeredEvents;
    std::unordered_map<std::string, std::shared_ptr<GameEvent>> eventsById_;
    std::unordered_map<std::string, std::vector<Listener>> eventListeners;
    std::unique_ptr<ConditionTreeBuilder> treeBuilder;
    ConditionParameterParser parser;
    ListenerToken nextToken_ = 1;
};

}  // namespace korvel::Commons::ConditionalEvents
