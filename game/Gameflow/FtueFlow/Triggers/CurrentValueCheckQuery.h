// What the level-number and level-stage queries share: they compare a
// current game value, read afresh at every check, with their threshold.
// After the event has counted them the threshold is -1, so Greater then
// always holds and Equal and Lesser never do.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "commons/conditionalevents/GameStateQueryBase.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

class CurrentValueCheckQuery : public korvel::Commons::ConditionalEvents::GameStateQueryBase {
public:
    CurrentValueCheckQuery(korvel::Commons::ConditionalEvents::ComparerType comparer, int threshold,
                           std::function<int()> current)
        : GameStateQueryBase(std::to_string(threshold), comparer),
          value(threshold),
          current_(std::move(current)) {}

    [[nodiscard]] bool IsValid() const override {
        return korvel::Commons::ConditionalEvents::Satisfies(current_(), comparer, value);
    }
    void Reset() override { value = -1; }
    void ForceValid() override { value = current_(); }
    [[nodiscard]] std::string SerializeData() const override {
        return Name() + "," + std::to_string(static_cast<int>(comparer)) + "," +
               std::to_string(value);
    }
    [[nodiscard]] std::string Debug() const override {
        return Name() + " => " + (IsValid() ? "True" : "False") + " CL " +
               std::to_string(current_()) + " " +
               std::string(korvel::Commons::ConditionalEvents::ComparerName(comparer)) + " TL " +
               std::to_string(value);
    }
    int Threshold() const { return value; }

protected:
    int value;

private:
    std::function<int()> current_;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
