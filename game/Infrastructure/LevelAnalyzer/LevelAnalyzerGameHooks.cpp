// Binding the analyser to the running game's systems.
#include "game/Infrastructure/LevelAnalyzer/LevelAnalyzerGameHooks.h"

#include <stdexcept>

#include "engine/tween/Tweens.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"

namespace korvel::Plovets::Infrastructure::LevelAnalyzer {

// Wraps the running game's systems in callbacks, so the analyser can stash the game state, drive
// the level scene and read the play area without knowing the features behind them. Nothing is
// called on those systems while the set is built; work happens when the analyser invokes a
// callback. The game flow is captured as a plain pointer and so must outlive the returned set,
// while the debug settings are kept alive by a shared pointer.
RuntimeLevelAnalyzer::Game LevelAnalyzerGameHooks::ForRunningGame() {
    auto* flow = Init::GameSystems::Flux();
    auto* core = Init::GameSystems::Core();
    auto* infra = Init::GameSystems::Infra();
    // The features are tested before their members, so the short-circuit keeps a null feature from
    // being dereferenced. Passing this check lets the callbacks skip null tests of their own.
    if (flow == nullptr || core == nullptr || infra == nullptr || !core->LevelManager ||
        !core->GameplayAreaSystem || !infra->DebugSettingSystem) {
        throw std::logic_error("[RuntimeLevelAnalyzer] the game has not started");
    }
    auto levelManager = core->LevelManager;
    auto area = core->GameplayAreaSystem;
    auto values = infra->DebugSettingSystem;
    RuntimeLevelAnalyzer::Game game;
    game.stashLoadedState = [flow](std::function<void()> done) {
        flow->StashLoadedState(std::move(done));
    };
    game.restoreStashedState = [flow](std::function<void()> done) {
        flow->RestoreStashedState(std::move(done));
    };
    game.setWillAutoCreateTheNextLevel = [levelManager](bool on) {
        levelManager->SetWillAutoCreateTheNextLevel(on);
    };
    game.levelProcessBegin = [levelManager](std::function<void()> done) {
        levelManager->LevelProcessBegin(std::move(done));
    };
    game.forceLevelProcessEnd = [levelManager](std::function<void()> done) {
        levelManager->ForceLevelProcessEnd(std::move(done));
    };
    game.areaBorders = [area](const Data::AreaOffsetHolder& offsets) {
        return area->GetGameplayAreaBorders(offsets);
    };
    // Reads the four settings on each call, so the analyser gets the values current at that
    // moment, not those from when the hooks were made.
    game.stagingOffsets = [values] {
        Data::AreaOffsetHolder offsets;
        offsets.leftOffset = values->GetCurrentFloatSetting(DebugSettingType::PVLeftOffset);
        offsets.rightOffset = values->GetCurrentFloatSetting(DebugSettingType::PVRightOffset);
        offsets.topOffset = values->GetCurrentFloatSetting(DebugSettingType::PVTopOffset);
        offsets.bottomOffset = values->GetCurrentFloatSetting(DebugSettingType::PVBottomOffset);
        return offsets;
    };
    game.stopAnimations = [] { engine::Tweens::KillAll(false); };
    return game;
}

}  // namespace korvel::Plovets::Infrastructure::LevelAnalyzer
