// Applies the live developer values of snapping and the probe radius to the grid's controls:
// once per phase over what the controls derived from the grid settings, and again whenever
// a developer changes one of them.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridDeveloperSettings.h"
#include "game/Infrastructure/Developer/DebugSettingType.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

class GridControls;

class DebugCompatibilityProvider {
public:
    // controls: the grid's current controls, or null between phases.
    DebugCompatibilityProvider(const GridDeveloperSettings& developer, int snapCheckpoints,
                               std::function<GridControls*()> controls);
    DebugCompatibilityProvider(const DebugCompatibilityProvider&) = delete;
    DebugCompatibilityProvider& operator=(const DebugCompatibilityProvider&) = delete;

    // snapCheckpoints x the truncated percent / 100, in whole numbers.
    [[nodiscard]] static int RequiredSnapPoints(int snapCheckpoints, float snapPercent);

    // Writes the three values into the phase's freshly set-up controls.
    void PrepareForPhase(GridControls& controls);
    void UpdateHighlightRadius();
    void UpdateSnapSettings();

    [[nodiscard]] bool IsSnapActive() const { return isSnapActive; }
    [[nodiscard]] int RequiredSnapPointCount() const { return requiredSnapPoints; }
    [[nodiscard]] float HighlightRadius() const { return highlightRadius; }

private:
    void OnFloatSettingUpdated(Infrastructure::DebugSettingType type, float value);
    void OnBoolSettingUpdated(Infrastructure::DebugSettingType type, bool value);

    bool isSnapActive;
    int requiredSnapPoints;
    float highlightRadius;
    int snapCheckpoints;
    std::function<GridControls*()> controls;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
