// Holds in exactly one check per level start: the first frame step at which
// more than 0.1 s of game time has passed since the level started.
#pragma once

#include <functional>
#include <optional>

#include "commons/conditionalevents/GameStateQueryBase.h"
#include "engine/core/Event.h"
#include "game/CoreGameplay/GameplayEvents.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

class LevelStartQuery final : public korvel::Commons::ConditionalEvents::GameStateQueryBase {
public:
    static constexpr double SettleSeconds = 0.1;

    explicit LevelStartQuery(std::function<double()> gameClock)
        : GameStateQueryBase("", korvel::Commons::ConditionalEvents::ComparerType::Equal),
          clock_(std::move(gameClock)) {}

    void StartListening() override {
        levelStarted_ = CoreGameplay::GameplayEvents::OnLevelStarted.SubscribeScoped(
            [this](const CoreGameplay::LevelParameters&) { startTime = clock_(); });
    }
    void StopListening() override { levelStarted_.Reset(); }
    // The start is used up when it is first seen to hold, so a reset by the
    // event that counted it cannot make it hold again in the next frame.
    void UpdateFrame(float) override {
        if (hasStarted) {
            hasStarted = false;
            return;
        }
        if (startTime && clock_() - *startTime > SettleSeconds) {
            hasStarted = true;
            startTime.reset();
        }
    }
    [[nodiscard]] bool IsValid() const override { return hasStarted; }
    void Reset() override { hasStarted = false; }
    void ForceValid() override { hasStarted = true; }
    [[nodiscard]] std::string Name() const override { return "AtLevelStart"; }
    [[nodiscard]] std::string Debug() const override {
        return Name() + " " + (IsValid() ? "True" : "False");
    }

private:
    std::function<double()> clock_;
    bool hasStarted = false;
    std::optional<double> startTime;
    engine::Subscription levelStarted_;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
