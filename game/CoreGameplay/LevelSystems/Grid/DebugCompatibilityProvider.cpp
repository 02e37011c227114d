// The developer overrides of the grid's snapping and probe radius.
#include "game/CoreGameplay/LevelSystems/Grid/DebugCompatibilityProvider.h"

#include "game/CoreGameplay/LevelSystems/Grid/GridControls.h"
#include "game/Infrastructure/Developer/DebugSettingSystem.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

using Infrastructure::DebugSettingSystem;
using Infrastructure::DebugSettingType;

// Holds the current snap switch, required snap points and probe radius, and passes them to the
// grid's controls. A setting change is stored first and then sent to the controls in use at that
// moment, which are asked for anew each time. Between phases there are none, and the stored value
// waits for PrepareForPhase. The subscriptions capture this object, so it must stay at one address
// while they live.
DebugCompatibilityProvider::DebugCompatibilityProvider(const GridDeveloperSettings& developer,
                                                       int snapCheckpointsValue,
                                                       std::function<GridControls*()> controlsValue)
    : isSnapActive(developer.snapToggle),
      requiredSnapPoints(RequiredSnapPoints(snapCheckpointsValue, developer.snapPercent)),
      highlightRadius(developer.highlightRadius),
      snapCheckpoints(snapCheckpointsValue),
      controls(std::move(controlsValue)) {
    subscriptions.push_back(DebugSettingSystem::OnFloatSettingUpdated.SubscribeScoped(
        [this](DebugSettingType type, float value) { OnFloatSettingUpdated(type, value); }));
    subscriptions.push_back(DebugSettingSystem::OnBoolSettingUpdated.SubscribeScoped(
        [this](DebugSettingType type, bool value) { OnBoolSettingUpdated(type, value); }));
}

// Multiplying before dividing keeps the whole-number result from dropping to 0 for percents below
// 100. With 12 checkpoints and 59.9 percent: 12 * 59 = 708, and 708 / 100 gives 7.
int DebugCompatibilityProvider::RequiredSnapPoints(int checkpoints, float snapPercent) {
    return checkpoints * static_cast<int>(snapPercent) / 100;
}

// Must run after the controls have set themselves up, or their own derived values would overwrite
// these.
void DebugCompatibilityProvider::PrepareForPhase(GridControls& phaseControls) {
    phaseControls.SetHighlightRadius(highlightRadius);
    phaseControls.SetSnap(isSnapActive, requiredSnapPoints);
}

void DebugCompatibilityProvider::UpdateHighlightRadius() {
    if (GridControls* current = controls ? controls() : nullptr)
        current->SetHighlightRadius(highlightRadius);
}

void DebugCompatibilityProvider::UpdateSnapSettings() {
    if (GridControls* current = controls ? controls() : nullptr)
        current->SetSnap(isSnapActive, requiredSnapPoints);
}

void DebugCompatibilityProvider::OnFloatSettingUpdated(DebugSettingType type, float value) {
    if (type == DebugSettingType::HighlightRadius) {
        highlightRadius = value;
        UpdateHighlightRadius();
    } else if (type == DebugSettingType::SnapPercent) {
        // Worked out from the stored checkpoint count, since the event carries only the percent.
        requiredSnapPoints = RequiredSnapPoints(snapCheckpoints, value);
        if (GridControls* current = controls ? controls() : nullptr) {
            // Snaps gathered under the old requirement are cleared before the new one is set.
            // Switching snapping on or off skips this step.
            current->ClearSnaps();
            current->SetSnap(isSnapActive, requiredSnapPoints);
        }
    }
}

void DebugCompatibilityProvider::OnBoolSettingUpdated(DebugSettingType type, bool value) {
    if (type == DebugSettingType::SnapToggle) {
        isSnapActive = value;
        UpdateSnapSettings();
    }
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
