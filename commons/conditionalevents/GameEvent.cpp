// Compiling, checking and consuming one event.
#include "commons/conditionalevents/GameEvent.h"

#include <charconv>

namespace korvel::Commons::ConditionalEvents {

// Carries one game event from its condition text to its use. From compiles the text into a query
// tree, StartListening starts the tree, CheckUpdate advances it and counts how often it was valid,
// and Use retires the event. Retiring drops the tree, so the methods test for it before they touch
// it. A type other than Multiple has a target count of 1. Deserialize needs the tree in place to
// restore the query's part of the saved data.
GameEvent::GameEvent(std::string id, std::string cls, std::unique_ptr<GameStateQueryNode> tree,
                     EventTriggerType type, std::string domain, std::int32_t multiTriggerCount,
                     std::string info)
    : Info(std::move(info)),
      iD(std::move(id)),
      eventClass(std::move(cls)),
      triggerType(type),
      resetDomain(std::move(domain)),
      multiTriggerCountTarget(type == EventTriggerType::Multiple ? multiTriggerCount : 1),
      triggerGameStateQuery(std::move(tree)) {}

std::shared_ptr<GameEvent> GameEvent::From(const GameEventParameter& parameter,
                                           ConditionTreeBuilder& builder,
                                           const ConditionParameterParser& parser) {
    // Built from the same text the parser reads, so the node offsets give the right line and
    // column in the builder's errors.
    const ConditionSource source{parameter.issuedId, parameter.condition};
    const auto parsed = parser.ParseToBinaryParameterNode(parameter.condition, parameter.issuedId);
    auto tree = builder.BuildFrom(*parsed, source);
    return std::make_shared<GameEvent>(parameter.issuedId, parameter.issuedClass, std::move(tree),
                                       parameter.triggerType, parameter.resetDomain,
                                       parameter.multiTriggerCount, parameter.eventInfo);
}

void GameEvent::StartListening() {
    if (triggerGameStateQuery) {
        triggerGameStateQuery->StartListening();
    }
}

void GameEvent::Use() {
    if (IsUsed) {
        return;
    }
    // An Always event is not marked used and keeps its tree, so it can trigger again.
    if (triggerType == EventTriggerType::Always) {
        Reset();
        return;
    }
    if (triggerGameStateQuery) {
        // Has to come before the tree is destroyed below.
        triggerGameStateQuery->StopListening();
    }
    IsUsed = true;
    triggerGameStateQuery.reset();
}

bool GameEvent::CheckUpdate(float deltaTime) {
    if (triggerGameStateQuery) {
        triggerGameStateQuery->UpdateFrame(deltaTime);
    }
    if (IsUsed || !triggerGameStateQuery || !triggerGameStateQuery->IsValid() ||
        triggerType == EventTriggerType::Never) {
        return false;
    }
    // With a target of 3, the first two valid checks return false and the third returns true. The
    // count is not cleared afterwards, so later valid checks return true as well until Use.
    currentTriggerCount += 1;
    triggerGameStateQuery->Reset();
    return currentTriggerCount >= multiTriggerCountTarget;
}

void GameEvent::Reset() {
    if (triggerGameStateQuery) {
        triggerGameStateQuery->Reset();
    }
}

void GameEvent::SetDomainState(const std::string& domainId, bool isActive) {
    // Only the end of the event's own domain resets the query; the trigger count stays.
    if (domainId == resetDomain && !isActive) {
        Reset();
    }
}

float GameEvent::CompletionPercentage() const {
    const float target = static_cast<float>(multiTriggerCountTarget);
    const float count = static_cast<float>(currentTriggerCount);
    if (!triggerGameStateQuery) {
        return count / target;
    }
    // The query's progress counts as part of the next trigger: one trigger of four and a query
    // half done give 1.5 / 4 = 0.375.
    return (triggerGameStateQuery->CompletionPercentage() + count) / target;
}

std::string GameEvent::GetPersistingEventData() const {
    return "'[TriggerCount:" + std::to_string(currentTriggerCount) + "]";
}

void GameEvent::SetPersistingEventData(const std::string& data) {
    // Zeroed first, so text that does not parse in full leaves 0. From "'[TriggerCount:3]" the
    // part after the colon is "3]", and dropping the bracket leaves "3".
    currentTriggerCount = 0;
    const auto first = data.find(':');
    if (first == std::string::npos) {
        return;
    }
    const auto next = data.find(':', first + 1);
    std::string text =
        data.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
    while (!text.empty() && text.back() == ']') {
        text.pop_back();
    }
    std::int32_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error == std::errc() && end == text.data() + text.size()) {
        currentTriggerCount = count;
    }
}

std::string GameEvent::Serialize() const {
    return GetPersistingEventData() + "~" +
           (triggerGameStateQuery ? triggerGameStateQuery->SerializeData() : std::string());
}

void GameEvent::Deserialize(const std::string& datum) {
    // The count part holds no "~", so the first one is the separator and the query data may
    // contain more. Text without one is read as a count alone.
    const auto split = datum.find('~');
    if (split == std::string::npos) {
        SetPersistingEventData(datum);
        return;
    }
    if (triggerGameStateQuery) {
        triggerGameStateQuery->DeserializeData(datum.substr(split + 1));
    }
    SetPersistingEventData(datum.substr(0, split));
}

}  // namespace korvel::Commons::ConditionalEvents
