// One node of a compiled condition: it watches game state and says whether
// its part of the condition holds now.
#pragma once

#include <string>

namespace korvel::Commons::ConditionalEvents {

class IGameStateQuery {
public:
    virtual ~IGameStateQuery() = default;
    virtual void StartListening() = 0;
    virtual void StopListening() = 0;
    [[nodiscard]] virtual std::string SerializeData() const = 0;
    virtual void DeserializeData(const std::string& datum) = 0;
    virtual void Reset() = 0;
    [[nodiscard]] virtual bool IsValid() const = 0;
    // 0 to 1: how far the condition is from holding.
    [[nodiscard]] virtual float CompletionPercentage() const = 0;
    virtual void UpdateFrame(float deltaTime) = 0;
};

}  // namespace korvel::Commons::ConditionalEvents
