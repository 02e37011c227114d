// Ambience repetitions, their indicators and the game-flow switch.
#include "game/Gameflow/GameFx/EnvironmentalSoundHandler.h"

#include <algorithm>
#include <stdexcept>

#include "commons/audio/AudioSystem.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"

namespace korvel::Plovets::Gameflow::GameFx {

// Keeps the ambience of placed items repeating: an emitter's event starts a clip, and the end of
// each clip queues the next after a pause. Turning an emitter off only marks it as stopping, and
// the chain ends when the current clip does. Each repetition also schedules an on-screen indicator
// from a reused pool. Entering a level mutes the ambience and marks the emitters as stopping.
// Attach must precede Initialize, which uses the state event it stores.
void EnvironmentalSoundHandler::Attach(const GameFxServices& services) {
    stateChanged_ = services.gameFlowStateChanged;
    timers_ = services.timerSystem;
}

void EnvironmentalSoundHandler::Initialize(
    std::shared_ptr<korvel::Commons::Audio::AudioSystem> audioSystem,
    std::weak_ptr<korvel::Commons::Fx::IFxEventLinkerSystem> bus) {
    SoundHandlerBase::Initialize(std::move(audioSystem), bus);
    buffer.clear();
    for (const EnvironmentalSoundContainer& container : environmentalSounds) {
        buffer.emplace(container.type, container);
    }
    playingSoundEmitters.clear();
    stoppingSoundEmitters.clear();
    indicatorsAwaitingDisplay.clear();
    if (auto linked = bus.lock()) {
        linked->AddListenerTo(
            GameFxEvents::EnvironmentalSoundEmitterStateChanged,
            [this](const korvel::Commons::Fx::FxArguments::IEventArgs* args) {
                // Null or arguments of another type fail the cast and are ignored.
                if (const auto* emitter =
                        dynamic_cast<const EnvironmentalSoundEmitterEventArgs*>(args)) {
                    OnEmitterStateChanged(*emitter);
                }
            });
    }
    if (stateChanged_ != nullptr) {
        subscription_ = stateChanged_->SubscribeScoped(
            [this](GameFlowState state) { OnGameFlowChanged(state); });
    }
    // MetaLoaded restores this value, so it has to be read before LoadingCore mutes the mixer;
    // otherwise the muted level would be taken as the default.
    defaultEnvironmentVolumeLevel =
        engine::AudioModule::Current().Mixer().GetFloat(ENVIRONMENT_VOLUME_LEVEL).value_or(0.0f);
}

bool EnvironmentalSoundHandler::IsStopping(int emitter) const {
    return std::find(stoppingSoundEmitters.begin(), stoppingSoundEmitters.end(), emitter) !=
           stoppingSoundEmitters.end();
}

// Throws for a kind with no configured ambience, even when the emitter is being turned off.
void EnvironmentalSoundHandler::OnEmitterStateChanged(
    const EnvironmentalSoundEmitterEventArgs& args) {
    auto container = buffer.find(args.type);
    if (container == buffer.end()) {
        throw std::out_of_range("[EnvironmentalSoundHandler] No ambience for the kind " +
                                std::to_string(static_cast<int>(args.type)));
    }
    const bool playing = std::find(playingSoundEmitters.begin(), playingSoundEmitters.end(),
                                   args.guid) != playingSoundEmitters.end();
    if (args.isActive) {
        if (!playing) {
            playingSoundEmitters.push_back(args.guid);
            // The first repetition has no delay; later ones wait for the container's playInterval.
            PlayRepetition(args.guid, container->second, args.position, 0.0f);
        } else if (IsStopping(args.guid)) {
            // The old chain has not ended yet, so withdrawing the stop is enough to keep it going.
            // Starting another repetition here would double the sound.
            std::erase(stoppingSoundEmitters, args.guid);
        }
    } else if (playing && !IsStopping(args.guid)) {
        stoppingSoundEmitters.push_back(args.guid);
    }
}

void EnvironmentalSoundHandler::PlayRepetition(int emitter,
                                               const EnvironmentalSoundContainer& container,
                                               engine::Vector3 position, float delay) {
    if (system) {
        const EnvironmentalSounds type = container.type;
        // The callback carries the kind rather than the container reference, and OnRepetitionEnded
        // looks the container up again, so it does not rely on that reference staying valid.
        system->Play(container.clip.name, position, delay, 1.0f,
                     [this, emitter, type, position] { OnRepetitionEnded(emitter, type, position); },
                     1.0f, -1);
    }
    EnsureIndicatorPool();
    ScheduleIndicator(emitter, position, delay);
}

void EnvironmentalSoundHandler::ScheduleIndicator(int emitter, engine::Vector3 position,
                                                  float delay) {
    if (!canTriggerEnvIndicators || IsStopping(emitter) || !timers_) {
        return;
    }
    // The timer id is the key to the waiting entry. Erasing the entry is how a display is called
    // off: the timer still fires, finds nothing and returns.
    const std::string id = timers_->RegisterTimer(delay, [this](const std::string& timerId) {
        auto awaiting = indicatorsAwaitingDisplay.find(timerId);
        if (!canTriggerEnvIndicators || awaiting == indicatorsAwaitingDisplay.end()) {
            return;
        }
        const engine::Vector3 at = awaiting->second.second;
        indicatorsAwaitingDisplay.erase(awaiting);
        if (auto* indicator = NextIndicator()) {
            indicator->SetPositionTo(at + INDICATOR_OFFSET, INDICATOR_SLEEP_TIME);
        }
    });
    indicatorsAwaitingDisplay[id] = {emitter, position};
}

void EnvironmentalSoundHandler::OnRepetitionEnded(int emitter, EnvironmentalSounds type,
                                                  engine::Vector3 position) {
    if (!IsStopping(emitter)) {
        auto container = buffer.find(type);
        if (container != buffer.end()) {
            // With a playInterval of 4, the next clip is requested with a delay of 4 once this one
            // has ended, so the clip's own length does not shorten the pause.
            PlayRepetition(emitter, container->second, position, container->second.playInterval);
        }
        return;
    }
    std::erase(playingSoundEmitters, emitter);
    std::string last;
    for (const auto& [timerId, awaiting] : indicatorsAwaitingDisplay) {
        if (awaiting.first == emitter) {
            last = timerId;
        }
    }
    if (!last.empty()) {
        indicatorsAwaitingDisplay.erase(last);
    }
    std::erase(stoppingSoundEmitters, emitter);
}

// Throws std::out_of_range for a state outside the enumeration. LoadingMeta changes nothing, so
// the ambience stays muted until the bookstore has loaded.
void EnvironmentalSoundHandler::OnGameFlowChanged(GameFlowState state) {
    auto& mixer = engine::AudioModule::Current().Mixer();
    switch (state) {
        case GameFlowState::LoadingCore:
            canTriggerEnvIndicators = false;
            mixer.SetFloat(ENVIRONMENT_VOLUME_LEVEL, -80.0f);
            for (const auto& indicator : indicatorPool) {
                if (auto* live = indicator.Get()) {
                    live->Hide();
                }
            }
            indicatorsAwaitingDisplay.clear();
            // This must run before the playing list is cleared, as it reads that list. Repetitions
            // still under way then find their emitter marked when they end and do not queue
            // another. The check avoids marking one twice.
            for (int emitter : playingSoundEmitters) {
                if (!IsStopping(emitter)) {
                    stoppingSoundEmitters.push_back(emitter);
                }
            }
            playingSoundEmitters.clear();
            break;
        case GameFlowState::MetaLoaded:
            canTriggerEnvIndicators = true;
            mixer.SetFloat(ENVIRONMENT_VOLUME_LEVEL, defaultEnvironmentVolumeLevel);
            break;
        case GameFlowState::Uninitialized:
        case GameFlowState::CoreLoaded:
        case GameFlowState::LoadingMeta:
            break;
        default:
            throw std::out_of_range("[EnvironmentalSoundHandler] Unknown game flow state " +
                                    std::to_string(static_cast<int>(state)));
    }
}

// The pool is built on first use and only once. Its root outlives scene loads, and the indicators
// are its children, so they survive with it. A size of 0 or less leaves the pool empty, and
// NextIndicator then returns null.
void EnvironmentalSoundHandler::EnsureIndicatorPool() {
    if (!indicatorPool.empty() || indicatorPoolSize <= 0) {
        return;
    }
    auto& root = engine::GameObject::Create(INDICATOR_POOL);
    engine::Object::DontDestroyOnLoad(root);
    for (int i = 0; i < indicatorPoolSize; ++i) {
        auto& object = engine::GameObject::Create("Indicator:" + std::to_string(i), &root.transform());
        auto& indicator = object.AddComponent<EnvironmentalSoundIndicator>();
        indicator.OnSleep();
        indicatorPool.emplace_back(&indicator);
    }
}

EnvironmentalSoundIndicator* EnvironmentalSoundHandler::NextIndicator() {
    if (indicatorPool.empty()) {
        return nullptr;
    }
    // Takes the slots in turn without looking for a free one: in a pool of 3, counter 7 gives slot
    // 1. When more are needed at once than the pool has, one already in use is moved. The result
    // can be null if that indicator no longer exists.
    auto* indicator = indicatorPool[nextIndicator_ % indicatorPool.size()].Get();
    ++nextIndicator_;
    return indicator;
}

std::vector<EnvironmentalSoundIndicator*> EnvironmentalSoundHandler::ShownIndicators() const {
    std::vector<EnvironmentalSoundIndicator*> shown;
    for (const auto& indicator : indicatorPool) {
        // Indicators that have been destroyed are skipped, so the list holds no null pointers.
        if (auto* live = indicator.Get(); live != nullptr && live->IsShown()) {
            shown.push_back(live);
        }
    }
    return shown;
}

}  // namespace korvel::Plovets::Gameflow::GameFx
