// A condition keyword for trying the condition language out: it builds no
// query. It belongs to no keyword set the game compiles with.
#pragma once

#include <array>

#include "commons/conditionalevents/IGameStateQueryBuilder.h"

namespace korvel::Commons::Ftue::Actions {

class TestGameStateQueryBuilder final
    : public korvel::Commons::ConditionalEvents::IGameStateQueryBuilder {
public:
    static constexpr const char* USAGE = "This is a test action class and it does nothing.";
    static constexpr std::array<const char*, 2> OBJECT_VALUES{"TestObject01", "TestObject02"};
    static constexpr const char* THRESHOLD_TYPE = "integer";

    [[nodiscard]] std::shared_ptr<korvel::Commons::ConditionalEvents::GameStateQueryBase> Build(
        korvel::Commons::ConditionalEvents::ComparerType, const std::optional<std::string>&,
        const std::optional<std::string>&) override {
        return nullptr;
    }
    [[nodiscard]] const std::string& Id() const override { return id_; }

private:
    std::string id_;
};

}  // namespace korvel::Commons::Ftue::Actions
