// Music per game-flow state.
#include "game/Gameflow/GameFx/BgmSoundController.h"

#include <stdexcept>
#include <string>

#include "commons/audio/AudioSystem.h"

namespace korvel::Plovets::Gameflow::GameFx {

// Switches between two music loops as the game-flow state changes, keeping each running loop's id
// so that it is not started twice. Attach must come before Initialize, which subscribes only if it
// already has the event.
void BgmSoundController::Attach(const GameFxServices& services) {
    stateChanged_ = services.gameFlowStateChanged;
}

void BgmSoundController::Initialize(
    std::shared_ptr<korvel::Commons::Audio::AudioSystem> audioSystem,
    std::weak_ptr<korvel::Commons::Fx::IFxEventLinkerSystem> bus) {
    SoundHandlerBase::Initialize(std::move(audioSystem), std::move(bus));
    if (stateChanged_ != nullptr) {
        subscription_ = stateChanged_->SubscribeScoped(
            [this](GameFlowState state) { OnGameFlowChanged(state); });
    }
}

void BgmSoundController::OnGameFlowChanged(GameFlowState state) {
    switch (state) {
        case GameFlowState::LoadingCore:
            // A held id means the loop is already running, so a second LoadingCore does not stack
            // another copy.
            if (system && !coreBgmId) {
                const int id = system->StartLoop(coreBgm.name);
                // An id of -1 is not stored, so the next LoadingCore tries to start the loop
                // again.
                if (id != -1) {
                    coreBgmId = id;
                }
            }
            if (system && metaBgmId) {
                system->UpdateLoop(*metaBgmId, 0.0f, 1.0f);
            }
            break;
        case GameFlowState::LoadingMeta:
            if (system && coreBgmId) {
                system->StopLoop(*coreBgmId, true);
            }
            // Forgetting the id lets the next level start its music afresh.
            coreBgmId.reset();
            if (system && !metaBgmId) {
                const int id = system->StartLoop(metaBgm.name);
                if (id != -1) {
                    metaBgmId = id;
                }
            }
            // Brings back the loop that LoadingCore turned down to 0. Its id was kept, so the
            // start above is skipped and the music is not restarted.
            if (system && metaBgmId) {
                system->UpdateLoop(*metaBgmId, 1.0f, 1.0f);
            }
            break;
        case GameFlowState::Uninitialized:
        case GameFlowState::CoreLoaded:
        case GameFlowState::MetaLoaded:
            break;
        default:
            throw std::out_of_range("[BgmSoundController] Unknown game flow state " +
                                    std::to_string(static_cast<int>(state)));
    }
}

}  // namespace korvel::Plovets::Gameflow::GameFx
