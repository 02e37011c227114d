// Level, clock, freeze, word and reward-icon sounds.
#include "game/Gameflow/GameFx/UiSoundHandler.h"

#include "commons/audio/AudioSystem.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Time.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"

namespace korvel::Plovets::Gameflow::GameFx {

using korvel::Commons::Fx::FxArguments;

// Turns effect events and level events into clips, loops and changes of the music pitch.
// Initialize rebuilds the table of reward-icon clips and subscribes to both sources; the listeners
// check the argument's type where one is needed and call the matching method. The two loop ids
// carry the state between calls: an id is set while its loop is held and is needed to stop it.
// One-shot clips go through PlayClip, which skips those that are not set.
void UiSoundHandler::Initialize(std::shared_ptr<korvel::Commons::Audio::AudioSystem> audioSystem,
                                std::weak_ptr<korvel::Commons::Fx::IFxEventLinkerSystem> bus) {
    SoundHandlerBase::Initialize(std::move(audioSystem), bus);
    spawnableFxBuffer.clear();
    // The loop takes copies, so play times are tracked in the buffer and the configured list stays
    // as it was. emplace keeps the first entry for a type, so a later container of the same type
    // is dropped.
    for (SpawnableFxIdContainer container : spawnableFxs) {
        container.LastSpawnPlayTime = 0.0f;
        container.LastCollectPlayTime = 0.0f;
        spawnableFxBuffer.emplace(container.type, std::move(container));
    }
    limitedTimeLoopId.reset();
    freezeId.reset();
    if (auto linked = bus.lock()) {
        linked->AddListenersTo<GameFxEvents>({
            {GameFxEvents::UiCurrencyCollectionUpdate,
             [this](const FxArguments::IEventArgs* args) {
                 if (const auto* icon = dynamic_cast<const CurrencyCollectionFxArgs*>(args)) {
                     OnCurrencyCollectionUpdate(*icon);
                 }
             }},
            {GameFxEvents::LimitedTimeStatusUpdated,
             [this](const FxArguments::IEventArgs* args) {
                 if (const auto* clock = dynamic_cast<const TimedLevelFxArgs*>(args)) {
                     OnLimitedTimeStatusUpdated(*clock);
                 }
             }},
            {GameFxEvents::BoosterFreezeTimeStatusUpdate,
             [this](const FxArguments::IEventArgs* args) {
                 if (const auto* frozen = dynamic_cast<const FxArguments::FxBoolEventArgs*>(args)) {
                     OnFreezeStatusUpdated(frozen->value);
                 }
             }},
            // The result sounds follow the level's result itself, below.
            {GameFxEvents::LevelCompleted, [](const FxArguments::IEventArgs*) {}},
            {GameFxEvents::LevelFailed, [](const FxArguments::IEventArgs*) {}},
            {GameFxEvents::WordCompleted,
             [this](const FxArguments::IEventArgs*) { OnWordCompleted(); }},
        });
    }
    using CoreGameplay::GameplayEvents;
    // The scoped subscriptions last as long as they are held in this list; Kill clears it, which
    // ends the calls into this handler.
    subscriptions_.push_back(GameplayEvents::OnLevelStarted.SubscribeScoped(
        [this](const CoreGameplay::LevelParameters&) { ResetLevelSounds(); }));
    subscriptions_.push_back(GameplayEvents::OnLevelResulted.SubscribeScoped(
        [this](const CoreGameplay::LevelParameters&,
               const CoreGameplay::LevelResultParameters& result) {
            OnLevelResulted(result.success);
        }));
    subscriptions_.push_back(
        GameplayEvents::OnLevelDestroyed.SubscribeScoped([this] { ResetLevelSounds(); }));
}

void UiSoundHandler::PlayClip(const korvel::Commons::Fx::ClipIdHolder& clip, float delay) {
    if (system && clip.IsSet()) {
        system->Play(clip.name, {}, delay);
    }
}

void UiSoundHandler::StopLoops() {
    if (system && limitedTimeLoopId) {
        system->StopLoop(*limitedTimeLoopId, true);
    }
    if (system && freezeId) {
        system->StopLoop(*freezeId, true);
    }
    // The ids are cleared even without an audio system, so a later warning or freeze is not
    // blocked by an old id.
    limitedTimeLoopId.reset();
    freezeId.reset();
}

void UiSoundHandler::ResetLevelSounds() {
    engine::AudioModule::Current().Mixer().SetFloat(BGM_PITCH, 1.0f);
    StopLoops();
}

void UiSoundHandler::OnLevelResulted(bool success) {
    if (success) {
        // The delays are handed to the audio system, so nothing waits here. With the defaults,
        // confetti follows the success clip by half a second, at 2.7 s against 2.2 s.
        PlayClip(levelSuccess, levelSuccessDelay);
        PlayClip(confetti, confettiDelay);
    } else {
        PlayClip(levelFailed, levelFailedDelay);
    }
    // This stops the two loops at once and does not touch the clips just requested.
    ResetLevelSounds();
}

void UiSoundHandler::OnWordCompleted() {
    const float now = engine::Time::time();
    // The time is stored only when the sound is let through, so the 0.1 s window runs from the
    // last such word. For words at 1.00, 1.06 and 1.12 s, the first and third pass. The empty
    // optional lets the first word through at any time.
    if (lastWordCompletionTime &&
        now - *lastWordCompletionTime < SIMULTANEOUS_WORD_COMPLETION_SOUND_THRESHOLD) {
        return;
    }
    lastWordCompletionTime = now;
    PlayClip(wordCompleted);
}

void UiSoundHandler::OnLimitedTimeStatusUpdated(const TimedLevelFxArgs& args) {
    // With the default threshold of 5, an active clock at 6 seconds gives no warning and one at 5
    // does. Later ticks find the id set and start no second loop; a pause, or a clock back above
    // 5, stops it.
    const bool warn = args.isActive && args.remaining <= limitedTimeStatusLoopThresholdSeconds;
    if (warn && !limitedTimeLoopId && system) {
        const int id = system->StartLoop(limitedTimeLoopSfx.name);
        // An id of -1 is not kept, so the next tick that warns tries to start the loop again.
        if (id != -1) {
            limitedTimeLoopId = id;
        }
    } else if (!warn && limitedTimeLoopId) {
        if (system) {
            system->StopLoop(*limitedTimeLoopId, true);
        }
        limitedTimeLoopId.reset();
    }
}

// A repeated frozen update moves the pitch and plays the activation clip again, but the held id
// keeps a second loop from starting. Unfreezing moves the pitch back whether or not a loop is
// held.
void UiSoundHandler::OnFreezeStatusUpdated(bool isFrozen) {
    auto& mixer = engine::AudioModule::Current().Mixer();
    if (isFrozen) {
        mixer.MoveFloat(BGM_PITCH, 0.3f, 1.0f);
        PlayClip(timeFreezeBoosterActivationSfx);
        if (!freezeId && system) {
            const int id = system->StartLoop(timeFreezeBoosterLoop.name);
            if (id != -1) {
                freezeId = id;
            }
        }
    } else {
        mixer.MoveFloat(BGM_PITCH, 1.0f, 1.0f);
        if (freezeId) {
            if (system) {
                system->StopLoop(*freezeId, true);
            }
            freezeId.reset();
        }
    }
}

void UiSoundHandler::OnCurrencyCollectionUpdate(const CurrencyCollectionFxArgs& args) {
    auto it = spawnableFxBuffer.find(args.type);
    if (it == spawnableFxBuffer.end()) {
        return;
    }
    SpawnableFxIdContainer& container = it->second;
    const float now = engine::Time::time();
    const bool spawned = args.state == CurrencyCollectionFxArgs::State::Spawned;
    const auto& clip = spawned ? container.spawn : container.collect;
    // A reference, so the assignment below updates the buffer. Spawn and landing keep separate
    // times, so one does not silence the other.
    float& last = spawned ? container.LastSpawnPlayTime : container.LastCollectPlayTime;
    // The clip must be tested before it is read. After a sound at 3.00 s, an icon of the same kind
    // and state at 3.03 s is silent and leaves the time alone, so one at 3.06 s plays.
    if (!clip || !clip->IsSet() || now - last < SIMULTANEOUS_SPAWNABLE_FX_SOUND_THRESHOLD) {
        return;
    }
    last = now;
    PlayClip(*clip);
}

}  // namespace korvel::Plovets::Gameflow::GameFx
