// The square looks of a level theme and the feedback switches that choose between them.
#pragma once

#include "game/CoreGameplay/LevelSystems/Blocks/BlockColorSettings.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockUXSettings.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

// Bundles four looks with the switches that go with them, and gives each a built-in value that a
// visitor can read or replace through Fields. Each look lists its background, screw and letter
// colours in that order, and its durations stay at the 0.2 default of BlockColorSettings.
struct BlockPieceThemeSettings {
    BlockColorSettings defaultBlockSettings{
        {0.96f, 0.93f, 0.85f, 1.0f}, {0.55f, 0.5f, 0.45f, 1.0f}, {0.15f, 0.12f, 0.1f, 1.0f}};
    BlockColorSettings correctBlockSetting{
        {0.45f, 0.8f, 0.4f, 1.0f}, {0.25f, 0.5f, 0.2f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    BlockColorSettings realButNotCorrectBlockSetting{
        {0.95f, 0.8f, 0.35f, 1.0f}, {0.6f, 0.45f, 0.15f, 1.0f}, {0.15f, 0.12f, 0.1f, 1.0f}};
    // White letters go with this look and the correct one; the other two use dark letters.
    BlockColorSettings inCorrectCorrectBlockSetting{
        {0.9f, 0.4f, 0.35f, 1.0f}, {0.55f, 0.2f, 0.15f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    BlockUXSettings blockUxSettings;

    template <class V>
    void Fields(V& v) {
        v("defaultBlockSettings", defaultBlockSettings);
        v("correctBlockSetting", correctBlockSetting);
        v("realButNotCorrectBlockSetting", realButNotCorrectBlockSetting);
        // The key repeats the member's exact spelling, so renaming it here also means changing the
        // data that uses it.
        v("inCorrectCorrectBlockSetting", inCorrectCorrectBlockSetting);
        v("blockUxSettings", blockUxSettings);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
