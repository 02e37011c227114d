// The bus's listener table, raising and start-up.
#include "commons/fx/FxSystem.h"

#include <stdexcept>

#include "commons/audio/AudioSystem.h"
#include "engine/core/Debug.h"

namespace korvel::Commons::Fx {

// Builds the effect bus, connects it to audio and delivers events to listeners by integer id.
// Create settles the settings and hands the sound handlers to an activator; Initialize then gives
// that activator the audio system. Listeners live in listenerRegistry_, one list per event id, and
// Invoke calls them in the order they were added.
std::shared_ptr<FxSystem> FxSystem::Create(const std::shared_ptr<ISystemParameters>& record,
                                           Persistence* store) {
    auto system = std::make_shared<FxSystem>();
    if (record) {
        // The cast gives null for a record of another type, which is reported instead of being
        // replaced by defaults; only a missing record gets those.
        system->settings_ = std::dynamic_pointer_cast<FxSystemSettings>(record);
        if (!system->settings_) {
            throw std::invalid_argument("[FxSystem] The effect settings must be FxSystemSettings");
        }
    } else {
        system->settings_ = std::make_shared<FxSystemSettings>();
    }
    if (store != nullptr) {
        for (const auto& handler : system->settings_->soundHandlers) {
            if (handler) {
                handler->UseStore(*store);
            }
        }
    }
    system->activator_ = SoundHandlerActivator(system->settings_->soundHandlers, system);
    return system;
}

void FxSystem::Initialize(std::shared_ptr<Audio::IAudioSystem> audioSystem) {
    if (audioSystem) {
        audioSystem_ = std::dynamic_pointer_cast<Audio::AudioSystem>(audioSystem);
        if (!audioSystem_) {
            throw std::invalid_argument("[FxSystem] The audio system must be an AudioSystem");
        }
        // Audio is initialized before the activator below receives it.
        audioSystem_->Initialize();
    } else {
        engine::Debug::LogWarning("[FxSystem] No audio system: the sound handlers stay silent");
    }
    activator_.Initialize(audioSystem_);
}

// The returned number is the only handle for removal, since std::function objects cannot be
// compared with each other.
FxSystem::ListenerId FxSystem::AddListenerTo(int id, Listener listener) {
    const ListenerId added = nextListenerId_++;
    listenerRegistry_[id].emplace_back(added, std::move(listener));
    return added;
}

std::vector<FxSystem::ListenerId> FxSystem::AddListenersTo(
    const std::vector<std::pair<int, Listener>>& listeners) {
    std::vector<ListenerId> ids;
    ids.reserve(listeners.size());
    for (const auto& [id, listener] : listeners) {
        // The returned ids follow the order of the input pairs, so callers can match them by
        // position.
        ids.push_back(AddListenerTo(id, listener));
    }
    return ids;
}

void FxSystem::RemoveListenerFrom(int id, ListenerId listener) {
    auto chain = listenerRegistry_.find(id);
    if (chain == listenerRegistry_.end()) {
        return;
    }
    auto& listeners = chain->second;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
        if (it->first == listener) {
            // A reverse iterator's base() points one element further on. With listeners a, b, c
            // and the match on b, it.base() is c, while std::next(it).base() is b, the one to
            // erase.
            listeners.erase(std::next(it).base());
            break;
        }
    }
    // Dropping the emptied list lets RemoveAllListenersOf tell from erase that nobody was
    // subscribed.
    if (listeners.empty()) {
        listenerRegistry_.erase(chain);
    }
}

void FxSystem::RemoveAllListenersOf(const std::vector<int>& ids,
                                    const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (listenerRegistry_.erase(ids[i]) == 0) {
            // Names pair with ids by position. With ids 4 and 9 but a single name, a warning about
            // 9 shows the number.
            const std::string name = i < names.size() ? names[i] : std::to_string(ids[i]);
            engine::Debug::LogWarning("Tried to remove " + name +
                                      " listener when no subscriber exists.");
        }
    }
}

void FxSystem::Invoke(int id, const FxArguments::IEventArgs* args) const {
    auto chain = listenerRegistry_.find(id);
    if (chain == listenerRegistry_.end()) {
        return;
    }
    // A copy, because a listener may add or remove listeners while it runs. One removed meanwhile
    // still hears this event; one added first hears the next.
    const auto listeners = chain->second;
    for (const auto& [_, listener] : listeners) {
        listener(args);
    }
}

std::vector<std::shared_ptr<ISoundHandler>> FxSystem::ExtractHandlersFrom(
    const std::vector<std::shared_ptr<SoundHandlerBase>>& handlers) {
    std::vector<std::shared_ptr<ISoundHandler>> extracted;
    for (const auto& handler : handlers) {
        // Empty entries are dropped, so the result can be shorter than the input.
        if (handler) {
            extracted.push_back(handler);
        }
    }
    return extracted;
}

}  // namespace korvel::Commons::Fx
