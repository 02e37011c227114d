// The level's sounds: words found (at most one per 0.1 s), the level's
// result, the clock's warning loop near the end, the freeze booster's
// sound, loop and music slow-down ("BgmPitch"), and the reward icons'
// spawn and landing sounds (at most one of each kind per 0.05 s). Starting,
// ending or leaving a level stops both loops and puts the music pitch back.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "commons/fx/ClipIdHolder.h"
#include "commons/fx/SoundHandlerBase.h"
#include "engine/core/Event.h"
#include "game/Gameflow/GameFx/CurrencyCollectionFxArgs.h"
#include "game/Gameflow/GameFx/SpawnableFxIdContainer.h"
#include "game/Gameflow/GameFx/TimedLevelFxArgs.h"

namespace korvel::Plovets::Gameflow::GameFx {

class UiSoundHandler final : public korvel::Commons::Fx::SoundHandlerBase {
public:
    static constexpr float SIMULTANEOUS_WORD_COMPLETION_SOUND_THRESHOLD = 0.1f;
    static constexpr float SIMULTANEOUS_SPAWNABLE_FX_SOUND_THRESHOLD = 0.05f;
    static constexpr const char* BGM_PITCH = "BgmPitch";

    korvel::Commons::Fx::ClipIdHolder timeFreezeBoosterActivationSfx;
    korvel::Commons::Fx::ClipIdHolder timeFreezeBoosterLoop;
    korvel::Commons::Fx::ClipIdHolder limitedTimeLoopSfx;
    korvel::Commons::Fx::ClipIdHolder levelSuccess;
    korvel::Commons::Fx::ClipIdHolder levelFailed;
    korvel::Commons::Fx::ClipIdHolder confetti;
    korvel::Commons::Fx::ClipIdHolder wordCompleted;
    std::vector<SpawnableFxIdContainer> spawnableFxs;
    std::int32_t limitedTimeStatusLoopThresholdSeconds = 5;
    // Seconds after a level's result that its sounds play.
    float levelSuccessDelay = 2.2f;
    float confettiDelay = 2.7f;
    float levelFailedDelay = 0.2f;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("timeFreezeBoosterActivationSfx", timeFreezeBoosterActivationSfx);
        v("timeFreezeBoosterLoop", timeFreezeBoosterLoop);
        v("limitedTimeLoopSfx", limitedTimeLoopSfx);
        v("levelSuccess", levelSuccess);
        v("levelFailed", levelFailed);
        v("confetti", confetti);
        v("wordCompleted", wordCompleted);
        v("spawnableFxs", spawnableFxs);
        v("limitedTimeStatusLoopThresholdSeconds", limitedTimeStatusLoopThresholdSeconds);
        v("levelSuccessDelay", levelSuccessDelay);
        v("confettiDelay", confettiDelay);
        v("levelFailedDelay", levelFailedDelay);
    }

    void Initialize(std::shared_ptr<korvel::Commons::Audio::AudioSystem> system,
                    std::weak_ptr<korvel::Commons::Fx::IFxEventLinkerSystem> linker) override;
    void Kill() override {
        subscriptions_.clear();
        SoundHandlerBase::Kill();
    }

    void OnWordCompleted();
    void OnLimitedTimeStatusUpdated(const TimedLevelFxArgs& args);
    void OnFreezeStatusUpdated(bool isFrozen);
    void OnCurrencyCollectionUpdate(const CurrencyCollectionFxArgs& args);
    void OnLevelResulted(bool success);
    // Level started or destroyed.
    void ResetLevelSounds();

    std::optional<int> LimitedTimeLoopId() const { return limitedTimeLoopId; }
    std::optional<int> FreezeId() const { return freezeId; }

private:
    void StopLoops();
    void PlayClip(const korvel::Commons::Fx::ClipIdHolder& clip, float delay = 0.0f);

    std::map<PoolableUIType, SpawnableFxIdContainer> spawnableFxBuffer;
    std::optional<int> limitedTimeLoopId;
    std::optional<int> freezeId;
    std::optional<float> lastWordCompletionTime;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace korvel::Plovets::Gameflow::GameFx
