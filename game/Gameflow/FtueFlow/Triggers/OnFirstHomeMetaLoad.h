// Tutorial trigger keyword on_first_home_meta_load: holds once each time the bookstore scene starts loading from start-up or a level.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Gameflow/FtueFlow/Triggers/FirstHomeMetaLoadQuery.h"
#include "game/Gameflow/FtueFlow/Triggers/ThresholdText.h"
#include "game/Gameflow/FtueFlow/Triggers/TriggerKeywordBase.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

// Builds a query that watches the game-flow state for a bookstore load; the clause's comparer,
// object and threshold play no part.
class OnFirstHomeMetaLoad final : public TriggerKeywordBase {
public:
    static constexpr const char* USAGE = "on_first_home_meta_load: holds once each time the bookstore scene starts loading from start-up or a level";

    using TriggerKeywordBase::TriggerKeywordBase;

    [[nodiscard]] std::shared_ptr<korvel::Commons::ConditionalEvents::GameStateQueryBase> Build(
        korvel::Commons::ConditionalEvents::ComparerType comparer, const std::optional<std::string>& eventObject,
        const std::optional<std::string>& threshold) override {
        (void)comparer;
        (void)eventObject;
        (void)threshold;
        auto state = context_.FlowState;
        // The query reads the state through this wrapper on each armed frame. Without a source it
        // sees Uninitialized every time, which is never LoadingMeta, so it does not hold unless
        // forced. The accessor is captured by value, so the query does not depend on this keyword
        // object staying alive.
        return std::make_shared<FirstHomeMetaLoadQuery>(
            [state] { return state ? state() : GameFlowState::Uninitialized; });
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
