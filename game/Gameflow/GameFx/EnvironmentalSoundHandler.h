// The ambience of placed bookstore items: each emitter that is switched on
// repeats its kind's clip at its place, with a pause between repetitions,
// and shows an indicator above the item as each repetition starts. Switched
// off, it finishes the repetition it is in. Loading a level silences the
// ambience group ("EnvironmentVolumeLevel" to -80 dB) and winds every
// emitter down; the bookstore loaded brings the group back.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commons/fx/SoundHandlerBase.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/Gameflow/GameFx/EnvironmentalSoundContainer.h"
#include "game/Gameflow/GameFx/EnvironmentalSoundEmitterEventArgs.h"
#include "game/Gameflow/GameFx/EnvironmentalSoundIndicator.h"
#include "game/Gameflow/GameFx/GameFxServices.h"

namespace korvel::Plovets::Gameflow::GameFx {

class EnvironmentalSoundHandler final : public korvel::Commons::Fx::SoundHandlerBase,
                                        public IGameFxHandler {
public:
    static constexpr const char* ENVIRONMENT_VOLUME_LEVEL = "EnvironmentVolumeLevel";
    static constexpr float INDICATOR_SLEEP_TIME = 2.0f;
    static constexpr const char* INDICATOR_POOL = "Environmental_Sound_Indicator";
    static inline const engine::Vector3 INDICATOR_OFFSET{0.5f, 3.0f, -0.5f};

    std::vector<EnvironmentalSoundContainer> environmentalSounds;
    // How many indicators the pool holds.
    std::int32_t indicatorPoolSize = 8;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("environmentalSounds", environmentalSounds);
        v("indicatorPoolSize", indicatorPoolSize);
    }

    void Attach(const GameFxServices& services) override;
    void Initialize(std::shared_ptr<korvel::Commons::Audio::AudioSystem> system,
                    std::weak_ptr<korvel::Commons::Fx::IFxEventLinkerSystem> linker) override;
    void Kill() override {
        subscription_ = {};
        SoundHandlerBase::Kill();
    }

    // Throws std::out_of_range for a kind without a container.
    void OnEmitterStateChanged(const EnvironmentalSoundEmitterEventArgs& args);
    // Throws std::out_of_range for a state outside the enumeration.
    void OnGameFlowChanged(GameFlowState state);

    [[nodiscard]] const std::vector<int>& PlayingSoundEmitters() const {
        return playingSoundEmitters;
    }
    [[nodiscard]] const std::vector<int>& StoppingSoundEmitters() const {
        return stoppingSoundEmitters;
    }
    [[nodiscard]] std::size_t AwaitingIndicatorCount() const {
        return indicatorsAwaitingDisplay.size();
    }
    [[nodiscard]] std::vector<EnvironmentalSoundIndicator*> ShownIndicators() const;

private:
    void PlayRepetition(int emitter, const EnvironmentalSoundContainer& container,
                        engine::Vector3 position, float delay);
    void ScheduleIndicator(int emitter, engine::Vector3 position, float delay);
    void OnRepetitionEnded(int emitter, EnvironmentalSounds type, engine::Vector3 position);
    bool IsStopping(int emitter) const;
    void EnsureIndicatorPool();
    EnvironmentalSoundIndicator* NextIndicator();

    std::map<EnvironmentalSounds, EnvironmentalSoundContainer> buffer;
    std::vector<int> playingSoundEmitters;
    std::vector<int> stoppingSoundEmitters;
    std::map<std::string, std::pair<int, engine::Vector3>> indicatorsAwaitingDisplay;
    float defaultEnvironmentVolumeLevel = 0.0f;
    std::vector<engine::Handle<EnvironmentalSoundIndicator>> indicatorPool;
    std::size_t nextIndicator_ = 0;
    bool canTriggerEnvIndicators = true;
    engine::Event<GameFlowState>* stateChanged_ = nullptr;
    std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers_;
    engine::Subscription subscription_;
};

}  // namespace korvel::Plovets::Gameflow::GameFx
