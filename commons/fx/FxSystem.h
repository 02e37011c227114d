// The effect bus: game code raises presentation moments as integer ids, and
// listeners of an id are called in the order they were added, with an
// optional payload. An id nobody listens to is ignored. Created from its
// settings and given the audio system at start-up.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/audio/IAudioSystem.h"
#include "commons/fx/FxArguments.h"
#include "commons/fx/FxSystemSettings.h"

namespace korvel::Commons::Fx {

class FxSystem final {
public:
    using Listener = std::function<void(const FxArguments::IEventArgs*)>;
    // Names one added listener, for taking it out again.
    using ListenerId = int;

    static std::shared_ptr<FxSystem> Create(const std::shared_ptr<ISystemParameters>& record) {
        auto system = std::make_shared<FxSystem>();
        system->settings_ = std::dynamic_pointer_cast<FxSystemSettings>(record);
        return system;
    }
    FxSystem() = default;
    FxSystem(const FxSystem&) = delete;
    FxSystem& operator=(const FxSystem&) = delete;

    void Initialize(std::shared_ptr<Audio::IAudioSystem> audioSystem) {
        audioSystem_ = std::move(audioSystem);
    }

    ListenerId AddListenerTo(int id, Listener listener) {
        const ListenerId added = nextListenerId_++;
        listenerRegistry_[id].emplace_back(added, std::move(listener));
        return added;
    }
    template <class T>
    requires std::is_enum_v<T> ListenerId AddListenerTo(T type, Listener listener) {
        return AddListenerTo(static_cast<int>(type), std::move(listener));
    }

    // Nothing for an id or listener that is not there.
    void RemoveListenerFrom(int id, ListenerId listener) {
        auto chain = listenerRegistry_.find(id);
        if (chain == listenerRegistry_.end()) {
            return;
        }
        auto& listeners = chain->second;
        for (auto it = listeners.begin(); it != listeners.end(); ++it) {
            if (it->first == listener) {
                listeners.erase(it);
                break;
            }
        }
        if (listeners.empty()) {
            listenerRegistry_.erase(chain);
        }
    }
    template <class T>
    requires std::is_enum_v<T>
    void RemoveListenerFrom(T type, ListenerId listener) {
        RemoveListenerFrom(static_cast<int>(type), listener);
    }

    // Listeners added or removed by a listener take effect from the next raise.
    void Invoke(int id, const FxArguments::IEventArgs* args = nullptr) const {
        auto chain = listenerRegistry_.find(id);
        if (chain == listenerRegistry_.end()) {
            return;
        }
        const auto listeners = chain->second;
        for (const auto& [_, listener] : listeners) {
            listener(args);
        }
    }
    template <class T>
    requires std::is_enum_v<T>
    void Invoke(T type, const FxArguments::IEventArgs* args = nullptr) const {
        Invoke(static_cast<int>(type), args);
    }

private:
    std::shared_ptr<FxSystemSettings> settings_;
    std::shared_ptr<Audio::IAudioSystem> audioSystem_;
    // An id is present only while it has a listener.
    std::map<int, std::vector<std::pair<ListenerId, Listener>>> listenerRegistry_;
    ListenerId nextListenerId_ = 1;
};

}  // namespace korvel::Commons::Fx
