// The leaf query made for one clause of a condition: a keyword's watcher of
// one piece of game state, with the clause's object word and comparer.
#pragma once

#include <string>

#include "commons/conditionalevents/GameEventTypes.h"
#include "commons/conditionalevents/IGameStateQuery.h"

namespace korvel::Commons::ConditionalEvents {

class GameStateQueryBase : public IGameStateQuery {
public:
    GameStateQueryBase(std::string eventObject, ComparerType comparer)
        : eventObject(std::move(eventObject)), comparer(comparer) {}

    const std::string& EventObject() const { return eventObject; }
    ComparerType Comparer() const { return comparer; }

    void StartListening() override {}
    void StopListening() override {}
    // A readable state line for developers.
    [[nodiscard]] virtual std::string Debug() const {
        return Name() + " => " + (IsValid() ? "True" : "False");
    }
    virtual void ForceValid() {}
    [[nodiscard]] std::string SerializeData() const override { return "[" + Name() + "]"; }
    void DeserializeData(const std::string&) override {}
    void Reset() override {}
    void UpdateFrame(float) override {}
    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] float CompletionPercentage() const override { return IsValid() ? 1.0F : 0.0F; }

protected:
    std::string eventObject;
    ComparerType comparer;
};

}  // namespace korvel::Commons::ConditionalEvents
