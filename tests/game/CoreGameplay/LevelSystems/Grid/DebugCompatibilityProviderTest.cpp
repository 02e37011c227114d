// The developer's snapping and probe radius reach the grid's controls per phase and live.
#include "game/CoreGameplay/LevelSystems/Grid/DebugCompatibilityProvider.h"

#include <gtest/gtest.h>

#include "game/CoreGameplay/LevelSystems/Grid/GridControls.h"
#include "game/Infrastructure/Developer/DebugSettingSystem.h"

namespace {

using korvel::Plovets::CoreGameplay::LevelSystems::Grid::DebugCompatibilityProvider;
using korvel::Plovets::CoreGameplay::LevelSystems::Grid::GridControls;
using korvel::Plovets::CoreGameplay::LevelSystems::Grid::GridDeveloperSettings;
using korvel::Plovets::Infrastructure::DebugSettingSystem;
using korvel::Plovets::Infrastructure::DebugSettingSystemParameters;
using korvel::Plovets::Infrastructure::DebugSettingType;

// The share is cut down, never rounded: 59.9 percent of 10 is 5.99 and gives 5, and half of 7 is
// 3.5 and gives 3. The full 100 percent must still ask for all 9 points, and 0 percent for none.
TEST(DebugCompatibilityProviderTest, RequiredSnapPointsTruncateThePercent) {
    const struct {
        int checkpoints;
        float percent;
        int required;
    } cases[] = {{10, 50.0f, 5}, {10, 59.9f, 5}, {7, 50.0f, 3}, {9, 100.0f, 9}, {9, 0.0f, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DebugCompatibilityProvider::RequiredSnapPoints(c.checkpoints, c.percent),
                  c.required)
            << c.checkpoints << " x " << c.percent;
    }
}

TEST(DebugCompatibilityProviderTest, WritesThePhaseControlsAndFollowsLiveChanges) {
    GridDeveloperSettings developer;
    developer.snapToggle = false;
    developer.snapPercent = 50.0f;
    developer.highlightRadius = 0.5f;
    // Null stands for the time between phases. The provider asks through the lambda, which
    // captures this variable by reference, so assigning it later is enough to make the new
    // controls the live ones.
    GridControls* current = nullptr;
    DebugCompatibilityProvider provider(developer, 10, [&] { return current; });

    // Changes between phases are kept for the next phase.
    auto values = DebugSettingSystem::Create(std::make_shared<DebugSettingSystemParameters>());
    // No controls exist yet, so the 0.8 has to be remembered; PrepareForPhase then writes it in
    // place of the 0.5 given at construction.
    values->UpdateFloatSetting(DebugSettingType::HighlightRadius, 0.8f);
    GridControls controls;
    current = &controls;
    provider.PrepareForPhase(controls);
    EXPECT_EQ(controls.HighlightRadius(), 0.8f);
    EXPECT_FALSE(controls.IsSnapActive());
    EXPECT_EQ(controls.RequiredSnapPoints(), 5);

    // From here on PrepareForPhase is not called again: each update must reach the current
    // controls directly, with 70 percent of 10 checkpoints giving 7.
    values->UpdateBoolSetting(DebugSettingType::SnapToggle, true);
    values->UpdateFloatSetting(DebugSettingType::SnapPercent, 70.0f);
    EXPECT_TRUE(controls.IsSnapActive());
    EXPECT_EQ(controls.RequiredSnapPoints(), 7);
    values->UpdateFloatSetting(DebugSettingType::ZoomSpeed, 3.0f);  // not the grid's
    EXPECT_EQ(controls.HighlightRadius(), 0.8f);
}

}  // namespace
