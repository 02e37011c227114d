// Holds while the tutorial it names is not among the completed ones (exact,
// case-sensitive comparison with the upper-cased id of the clause).
#pragma once

#include <memory>

#include "commons/conditionalevents/GameStateQueryBase.h"
#include "commons/ftue/FtuePersistence.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

class IncompleteFtueIdQuery final : public korvel::Commons::ConditionalEvents::GameStateQueryBase {
public:
    IncompleteFtueIdQuery(const std::string& eventObject,
                          std::shared_ptr<korvel::Commons::Ftue::FtuePersistence> record)
        : GameStateQueryBase(eventObject, korvel::Commons::ConditionalEvents::ComparerType::Equal),
          expectedValue(eventObject),
          persistence(std::move(record)) {}

    [[nodiscard]] bool IsValid() const override {
        return persistence == nullptr || !persistence->IsCompleted(expectedValue);
    }
    [[nodiscard]] std::string Name() const override { return "IncompleteFtueId"; }
    [[nodiscard]] std::string Debug() const override {
        return Name() + " => " + (IsValid() ? "True" : "False") + " CL " + expectedValue;
    }

private:
    std::string expectedValue;
    std::shared_ptr<korvel::Commons::Ftue::FtuePersistence> persistence;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
