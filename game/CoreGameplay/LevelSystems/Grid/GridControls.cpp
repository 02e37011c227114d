// Drag feedback and drops on the grid.
#include "game/CoreGameplay/LevelSystems/Grid/GridControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Grid/CurrentGridState.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridAnalytics.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridParameters.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridSettings.h"
#include "game/CoreGameplay/LevelSystems/Validation/Validator.h"
#include "game/Data/EnumConversionUtility.h"
#include "game/Infrastructure/GameplayRecording/IGameplayRecorder.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

using Blocks::Plovet;

// Carries a drag from event to grid: the constructor subscribes the handlers, and each later
// pick-up, drag, drop or restart event runs against the phase objects that Setup last handed over.
// A lift takes a placed piece off the grid and notes the time; drags and the drop then use that
// time to tell a tap from a real move, and share one probe to find the target index. Subscriptions
// are made only here, so once Release has dropped them, Setup alone does not bring an object back
// to life; a new one is needed.
GridControls::GridControls() {
    subscriptions_.push_back(GameplayEvents::OnPlovetPickedUp.SubscribeScoped(
        [this](Plovet& p) { OnPlovetPickedUp(p); }));
    subscriptions_.push_back(
        GameplayEvents::OnPlovetDragged.SubscribeScoped([this](Plovet& p) { OnPlovetDragged(p); }));
    subscriptions_.push_back(
        GameplayEvents::OnPlovetDropped.SubscribeScoped([this](Plovet& p) { OnPlovetDropped(p); }));
    subscriptions_.push_back(GameplayEvents::OnRestartStageButtonPressed.SubscribeScoped(
        [this] { OnRestartStageButtonPressed(); }));
}

// Keeps plain pointers to everything but the recorder, so those objects must outlive this phase or
// be replaced by another Setup. The snap switch and highlight radius are not reset here and carry
// over until their setters are called.
void GridControls::Setup(
    GridParameters& parameters, CurrentGridState& state, BlockPlacer& placer,
    Validation::Validator& validator, const GridSettings& settings, GridAnalytics* analytics,
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder,
    ICoreEffects& effects) {
    parameters_ = &parameters;
    state_ = &state;
    placer_ = &placer;
    validator_ = &validator;
    settings_ = &settings;
    analytics_ = analytics;
    recorder_ = std::move(recorder);
    feedbacks_.PrepareForPhase(settings, effects);
    // Multiplying before dividing keeps the percentage in whole numbers, rounded down: 8
    // checkpoints at 50 percent need 4, 3 need 1. Dividing first would give 0 for any percentage
    // below 100.
    requiredSnapPoints_ = settings.snapCheckpoints * settings.minimumRequiredSnapPointPercent / 100;
    currentSnaps_.clear();
}

// Dropping the subscriptions first means no event can arrive while the pointers are being cleared.
// Later direct calls are stopped by the null checks.
void GridControls::Release() {
    subscriptions_.clear();
    parameters_ = nullptr;
    state_ = nullptr;
    placer_ = nullptr;
    validator_ = nullptr;
    settings_ = nullptr;
    analytics_ = nullptr;
    recorder_.reset();
    feedbacks_.CleanUp();
}

void GridControls::RecordReturnToSpawnPos() {
    if (recorder_) {
        recorder_->BlockReturnedToSpawnPos();
    }
}

// With a threshold of 0.1, a press at 2.00 released at 2.05 is a tap, and one released at 2.25 is
// not. Without settings nothing counts as a tap.
bool GridControls::IsTap(float releaseTime, float pressTime) const {
    return settings_ != nullptr && releaseTime - pressTime < settings_->snapThreshold;
}

// The clock starts only when a placed piece is lifted, so before the first such lift this is
// false.
bool GridControls::InTapWindow() const {
    return blockPickUpTime_.has_value() && settings_ != nullptr &&
           engine::Time::time() - *blockPickUpTime_ < settings_->snapThreshold;
}

// Tests the piece's centre and the circle points with the validator and keeps the valid index
// whose cell lies nearest the centre. The validator check also covers the placer and settings,
// since Setup and Release change them together.
BlockPlacementResultParameters GridControls::GetPlacementResultParameters(Plovet& plovet) const {
    BlockPlacementResultParameters result;
    if (validator_ == nullptr) {
        return result;
    }
    const engine::Vector3 centre = plovet.transform().position();
    std::vector<engine::Vector3> points{centre};
    const auto circle = BlockPlacer::GetPointsOnCircleFromWorldPos(
        centre, settings_->highlightSettings.highlightPointCount, highlightRadius_);
    points.insert(points.end(), circle.begin(), circle.end());
    float best = 0.0f;
    for (const auto& point : points) {
        const auto [valid, index] = validator_->IsPlovetOverValidGridPlacement(plovet, point);
        if (!valid) {
            continue;
        }
        const engine::Vector3 at = placer_->GetWorldPositionByGridIndices(index.x, index.y);
        // Distance runs from the cell to the piece's centre, not to the probe point that found it,
        // so several probes hitting one cell score the same.
        const float distance = engine::Vector3::Distance(at, centre);
        // The first valid index is taken whatever its distance, because best still holds its
        // starting 0. On a tie the earlier probe wins, and the centre is probed first.
        if (!result.canPlace || distance < best) {
            result.canPlace = true;
            result.position = at;
            result.indices = index;
            best = distance;
        }
    }
    return result;
}

void GridControls::Highlight(const Plovet& plovet, Data::GridIndex at) {
    const auto& elements = plovet.GridElements();
    for (int i = 0; i < elements.Height(); ++i) {
        for (int j = 0; j < elements.Width(); ++j) {
            // Empty squares of the piece's bounding box are skipped, so an L shape lights only the
            // cells it would cover.
            if (Data::EnumConversionUtility::IsNotEmpty(elements.At(j, i))) {
                state_->HighlightCell(at.x + j, at.y + i);
            }
        }
    }
}

void GridControls::OnPlovetPickedUp(Plovet& plovet) {
    if (recorder_) {
        recorder_->BlockPickedUp(plovet, true);
    }
    // The recorder has already heard of the lift; a piece that is not on the grid needs no removal
    // and starts no tap window.
    if (state_ == nullptr || !state_->DoesGridHaveThePlovet(plovet)) {
        return;
    }
    blockPickUpTime_ = engine::Time::time();
    placer_->RemovePlovetFromGrid(plovet, BlockRemoveType::Manual, false);
    state_->ResetHighlightedCells();
}

void GridControls::OnPlovetDragged(Plovet& plovet) {
    if (state_ == nullptr) {
        return;
    }
    // Showing no target during the window matches the drop, which sends the piece back if it is
    // released this early.
    if (InTapWindow()) {
        state_->ResetHighlightedCells();
        return;
    }
    // Snapping comes before the probe, so the highlight is worked out from the position the snap
    // leaves.
    if (isSnapActive_) {
        placer_->TryToSnapPlovetOnGrid(plovet, requiredSnapPoints_, currentSnaps_);
    }
    state_->ResetHighlightedCells();
    const auto result = GetPlacementResultParameters(plovet);
    feedbacks_.PlovetDragged(result.canPlace, result.indices);
    if (result.canPlace) {
        Highlight(plovet, result.indices);
    }
}

void GridControls::OnPlovetDropped(Plovet& plovet) {
    if (state_ == nullptr) {
        return;
    }
    state_->ResetHighlightedCells();
    feedbacks_.PlovetDropped();
    // A booster placement that could be lifted stays registered on the grid: it goes back to
    // its own cells there.
    if (const auto position = state_->PositionOf(plovet)) {
        if (engine::GameObject* root = parameters_->GridRoot.Get()) {
            plovet.PlacePlovetOnGridPosition(
                root->transform(), placer_->GetWorldPositionByGridIndices(position->x, position->y),
                *position, parameters_->Height, false, false);
        }
        return;
    }
    // This comes before the probe: a just-lifted piece still hovers over its old cells, and a
    // valid index there would put it straight back instead of sending it home.
    if (InTapWindow()) {
        plovet.ReturnToSpawnPos(false);
        RecordReturnToSpawnPos();
        return;
    }
    const auto result = GetPlacementResultParameters(plovet);
    if (!result.canPlace) {
        plovet.ReturnToSpawnPos(false);
        RecordReturnToSpawnPos();
        return;
    }
    // The probe has checked this index: the piece goes there without a second look.
    placer_->PlacePlovetOnGrid(plovet, result.indices.x, result.indices.y, false, false);
    GameplayEvents::TriggerPlovetPlacedWithSuccess(plovet);
}

void GridControls::OnRestartStageButtonPressed() {
    if (parameters_ == nullptr) {
        return;
    }
    if (recorder_) {
        recorder_->ResetStageButtonPressed();
    }
    if (analytics_ != nullptr) {
        analytics_->RestartStageButtonPressed();
    }
    // Iterates over a copy of the handles, so a removal that alters the phase's list cannot
    // disturb the loop. Handles that no longer resolve and pieces that cannot be selected are
    // passed over.
    const auto pieces = parameters_->AllPlovetsInPhase;
    for (const auto& handle : pieces) {
        Plovet* plovet = handle.Get();
        if (plovet != nullptr && plovet->IsSelectable()) {
            placer_->RemovePlovetFromGrid(*plovet, BlockRemoveType::Reset, true);
        }
    }
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
