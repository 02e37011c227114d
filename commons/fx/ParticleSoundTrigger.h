// Plays a handler's trigger in time with a particle burst: while active it
// calls the handler first after the burst's delay and then once every
// duration of the effect. The particle effect's timing is given at set-up,
// as the engine has no particle system to read it from.
#pragma once

#include <memory>

#include "commons/fx/SoundHandlerBase.h"
#include "engine/core/Component.h"

namespace korvel::Commons::Fx {

class ParticleSoundTrigger final : public engine::Component {
public:
    struct ParticleTiming {
        float firstBurstTime = 0.0f;
        float duration = 1.0f;
    };

    int eventToTrigger = 0;
    std::shared_ptr<SoundHandlerBase> handler;

    void SetParticleTiming(ParticleTiming timing) { timing_ = timing; }

protected:
    void OnEnable() override;
    void OnDisable() override { repeating_ = false; }
    void Update() override;

private:
    ParticleTiming timing_;
    bool repeating_ = false;
    float nextBurst_ = 0.0f;
};

}  // namespace korvel::Commons::Fx
