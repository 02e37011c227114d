// While armed, holds in exactly one check each time the game starts loading
// the bookstore scene from start-up or from a level (not from the bookstore
// itself). Once its event has counted it, it stays disarmed until started again.
#pragma once

#include <functional>
#include <optional>

#include "commons/conditionalevents/GameStateQueryBase.h"
#include "game/Gameflow/GameFlowState.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

class FirstHomeMetaLoadQuery final : public korvel::Commons::ConditionalEvents::GameStateQueryBase {
public:
    explicit FirstHomeMetaLoadQuery(std::function<GameFlowState()> flowState)
        : GameStateQueryBase("", korvel::Commons::ConditionalEvents::ComparerType::Equal),
          flowState_(std::move(flowState)) {}

    void StartListening() override { hasClickedHomeButton = false; }
    void StopListening() override { hasClickedHomeButton.reset(); }
    void Reset() override { hasClickedHomeButton.reset(); }
    void UpdateFrame(float) override {
        if (!hasClickedHomeButton) {
            return;
        }
        if (*hasClickedHomeButton) {
            hasClickedHomeButton = false;
        }
        const GameFlowState state = flowState_();
        if (state == GameFlowState::LoadingMeta &&
            (oldState == GameFlowState::Uninitialized || oldState == GameFlowState::CoreLoaded)) {
            hasClickedHomeButton = true;
        }
        oldState = state;
    }
    [[nodiscard]] bool IsValid() const override { return hasClickedHomeButton.value_or(false); }
    void ForceValid() override { hasClickedHomeButton = true; }
    [[nodiscard]] std::string Name() const override { return "OnHomeButtonClickOnLevelSuccess"; }
    [[nodiscard]] std::string Debug() const override {
        return Name() + " " + (IsValid() ? "True" : "False");
    }

private:
    std::function<GameFlowState()> flowState_;
    std::optional<bool> hasClickedHomeButton;
    GameFlowState oldState = GameFlowState::Uninitialized;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
