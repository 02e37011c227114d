// Turns the player's drag of a piece into grid feedback: while dragging, the cells the
// piece would cover light up; on release the piece is placed there or sent back; lifting a
// placed piece takes it off the grid; a stage restart sends every movable piece back.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/CoreGameplay/LevelSystems/Grid/BlockPlacementResultParameters.h"
#include "game/CoreGameplay/LevelSystems/Grid/BlockPlacer.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridPlacementFeedbacks.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {
class Plovet;
}
namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {
class Validator;
}

namespace korvel::Plovets::Infrastructure::GameplayRecording {
class IGameplayRecorder;
}

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

class CurrentGridState;
class GridAnalytics;
class GridParameters;
struct GridSettings;

class GridControls {
public:
    // Subscribes to the pick-up, drag, drop and restart events until Release.
    GridControls();
    GridControls(const GridControls&) = delete;
    GridControls& operator=(const GridControls&) = delete;

    // The analytics and recorder may be absent; then they are not told.
    void Setup(GridParameters& parameters, CurrentGridState& state, BlockPlacer& placer,
               Validation::Validator& validator, const GridSettings& settings,
               GridAnalytics* analytics,
               std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder,
               ICoreEffects& effects);
    void Release();

    void ClearSnaps() { currentSnaps_.clear(); }
    void SetSnap(bool active, int requiredSnapPoints) {
        isSnapActive_ = active;
        requiredSnapPoints_ = requiredSnapPoints;
    }
    void SetHighlightRadius(float radius) { highlightRadius_ = radius; }
    bool IsTap(float releaseTime, float pressTime) const;

    // Probes the piece's position and a circle around it for the nearest valid index.
    BlockPlacementResultParameters GetPlacementResultParameters(Blocks::Plovet& plovet) const;

    void OnPlovetPickedUp(Blocks::Plovet& plovet);
    void OnPlovetDragged(Blocks::Plovet& plovet);
    void OnPlovetDropped(Blocks::Plovet& plovet);
    void OnRestartStageButtonPressed();

    int RequiredSnapPoints() const { return requiredSnapPoints_; }
    bool IsSnapActive() const { return isSnapActive_; }
    float HighlightRadius() const { return highlightRadius_; }

private:
    bool InTapWindow() const;
    void Highlight(const Blocks::Plovet& plovet, Data::GridIndex at);
    void RecordReturnToSpawnPos();

    std::vector<engine::Subscription> subscriptions_;
    BlockPlacer::SnapCounts currentSnaps_;
    int requiredSnapPoints_ = 0;
    bool isSnapActive_ = false;
    float highlightRadius_ = 0.0f;
    // Game time of the last lift of a placed piece; none before the first.
    std::optional<float> blockPickUpTime_;
    GridPlacementFeedbacks feedbacks_;

    GridParameters* parameters_ = nullptr;
    CurrentGridState* state_ = nullptr;
    BlockPlacer* placer_ = nullptr;
    Validation::Validator* validator_ = nullptr;
    const GridSettings* settings_ = nullptr;
    GridAnalytics* analytics_ = nullptr;
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
