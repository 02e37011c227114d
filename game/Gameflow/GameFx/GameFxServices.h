// What the game's own sound handlers hear besides the effect bus: the game
// flow's state changes, the timer service and the pools. Handed to each
// handler that asks for it before the bus starts them.
#pragma once

#include <memory>

#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Event.h"
#include "game/Gameflow/GameFlowState.h"

namespace korvel::Plovets::Gameflow::GameFx {

struct GameFxServices {
    engine::Event<GameFlowState>* gameFlowStateChanged = nullptr;
    std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timerSystem;
};

// A handler that needs the game's services.
class IGameFxHandler {
public:
    virtual ~IGameFxHandler() = default;
    virtual void Attach(const GameFxServices& services) = 0;
};

}  // namespace korvel::Plovets::Gameflow::GameFx
