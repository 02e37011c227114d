// A compiled event: its condition tree and how many holdings it needs before
// it fires. Once used it stops listening and drops its tree (an Always event
// only resets its tree and stays live).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "commons/conditionalevents/ConditionParameterParser.h"
#include "commons/conditionalevents/ConditionTreeBuilder.h"
#include "commons/conditionalevents/GameEventParameter.h"
#include "commons/conditionalevents/GameEventTypes.h"
#include "commons/conditionalevents/GameStateQueryNode.h"

namespace korvel::Commons::ConditionalEvents {

class GameEvent {
public:
    GameEvent(std::string id, std::string eventClass, std::unique_ptr<GameStateQueryNode> tree,
              EventTriggerType triggerType, std::string resetDomain, std::int32_t multiTriggerCount,
              std::string info);

    // Compiles the parameter's condition; errors are ConditionErrors naming
    // the event id.
    [[nodiscard]] static std::shared_ptr<GameEvent> From(const GameEventParameter& parameter,
                                                         ConditionTreeBuilder& builder,
                                                         const ConditionParameterParser& parser);

    void StartListening();
    void Use();
    // One check; true when the event fires now.
    [[nodiscard]] bool CheckUpdate(float deltaTime);
    void Reset();
    void SetDomainState(const std::string& domainId, bool isActive);
    [[nodiscard]] float CompletionPercentage() const;

    [[nodiscard]] std::string Serialize() const;
    void Deserialize(const std::string& datum);
    [[nodiscard]] std::string GetPersistingEventData() const;
    void SetPersistingEventData(const std::string& data);

    const std::string& ID() const { return iD; }
    const std::string& Class() const { return eventClass; }
    const GameStateQueryNode* TriggerGameStateQuery() const { return triggerGameStateQuery.get(); }
    EventTriggerType TriggerType() const { return triggerType; }
    const std::string& ResetDomain() const { return resetDomain; }
    std::int32_t MultiTriggerCountTarget() const { return multiTriggerCountTarget; }
    std::int32_t CurrentTriggerCount() const { return currentTriggerCount; }
    bool IsUsed = false;
    std::string Info;

    std::size_t Hash() const { return std::hash<std::string>{}(iD); }

private:
    std::string iD;
    std::string eventClass;
    EventTriggerType triggerType;
    std::string resetDomain;
    std::int32_t multiTriggerCountTarget;
    std::unique_ptr<GameStateQueryNode> triggerGameStateQuery;
    std::int32_t currentTriggerCount = 0;
};

}  // namespace korvel::Commons::ConditionalEvents
