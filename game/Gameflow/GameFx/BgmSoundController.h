// Background music by game-flow state: the level's music while a level
// loads and runs, the bookstore's otherwise. The bookstore music is only
// silenced during a level, so it goes on where it was when the player
// comes back.
#pragma once

#include <optional>

#include "commons/fx/ClipIdHolder.h"
#include "commons/fx/SoundHandlerBase.h"
#include "engine/core/Event.h"
#include "game/Gameflow/GameFx/GameFxServices.h"

namespace korvel::Plovets::Gameflow::GameFx {

class BgmSoundController final : public korvel::Commons::Fx::SoundHandlerBase,
                                 public IGameFxHandler {
public:
    korvel::Commons::Fx::ClipIdHolder coreBgm;
    korvel::Commons::Fx::ClipIdHolder metaBgm;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("coreBgm", coreBgm);
        v("metaBgm", metaBgm);
    }

    void Attach(const GameFxServices& services) override;
    void Initialize(std::shared_ptr<korvel::Commons::Audio::AudioSystem> system,
                    std::weak_ptr<korvel::Commons::Fx::IFxEventLinkerSystem> linker) override;
    void Kill() override {
        subscription_ = {};
        SoundHandlerBase::Kill();
    }
    // Throws std::out_of_range for a state outside the enumeration.
    void OnGameFlowChanged(GameFlowState state);

    std::optional<int> CoreBgmId() const { return coreBgmId; }
    std::optional<int> MetaBgmId() const { return metaBgmId; }

private:
    std::optional<int> coreBgmId;
    std::optional<int> metaBgmId;
    engine::Event<GameFlowState>* stateChanged_ = nullptr;
    engine::Subscription subscription_;
};

}  // namespace korvel::Plovets::Gameflow::GameFx
