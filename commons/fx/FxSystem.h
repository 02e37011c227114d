// The effect bus: game code raises presentation moments as integer ids, and
// listeners of an id are called in the order they were added, with an
// optional payload. An id nobody listens to is ignored. Created from its
// settings (the sound handlers) and the save store; started with the audio
// system, which it initialises before its handlers.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/audio/IAudioSystem.h"
#include "commons/fx/FxArguments.h"
#include "commons/fx/FxSystemSettings.h"
#include "commons/fx/IFxEventLinkerSystem.h"
#include "commons/fx/SoundHandlerActivator.h"

namespace korvel::Commons::Audio {
class AudioSystem;
}

namespace korvel::Commons::Fx {

class FxSystem final : public IFxEventLinkerSystem,
                       public std::enable_shared_from_this<FxSystem> {
public:
    // The record must be an FxSystemSettings (else std::invalid_argument);
    // a null record gives a bus without handlers. store: handed to the
    // handlers that keep something; may be null.
    static std::shared_ptr<FxSystem> Create(const std::shared_ptr<ISystemParameters>& record,
                                            Persistence* store = nullptr);
    FxSystem() = default;
    // Ends the handlers, so that none outlives the bus still listening.
    ~FxSystem() override { Kill(); }
    FxSystem(const FxSystem&) = delete;
    FxSystem& operator=(const FxSystem&) = delete;

    // The audio system must be the game's AudioSystem (else
    // std::invalid_argument); without one the handlers start silent.
    void Initialize(std::shared_ptr<Audio::IAudioSystem> audioSystem);
    // Ends every handler.
    void Kill() { activator_.Kill(); }

    using IFxEventLinkerSystem::AddListenersTo;
    using IFxEventLinkerSystem::AddListenerTo;
    using IFxEventLinkerSystem::RemoveAllListenersOf;
    using IFxEventLinkerSystem::RemoveListenerFrom;
    ListenerId AddListenerTo(int id, Listener listener) override;
    std::vector<ListenerId> AddListenersTo(
        const std::vector<std::pair<int, Listener>>& listeners) override;
    void RemoveListenerFrom(int id, ListenerId listener) override;
    void RemoveAllListenersOf(const std::vector<int>& ids,
                              const std::vector<std::string>& names = {}) override;

    // Listeners added or removed by a listener take effect from the next raise.
    void Invoke(int id, const FxArguments::IEventArgs* args = nullptr) const;
    template <class T>
    requires std::is_enum_v<T>
    void Invoke(T type, const FxArguments::IEventArgs* args = nullptr) const {
        Invoke(static_cast<int>(type), args);
    }

    [[nodiscard]] bool HasListeners(int id) const { return listenerRegistry_.contains(id); }
    const std::shared_ptr<FxSystemSettings>& Settings() const { return settings_; }
    const std::shared_ptr<Audio::AudioSystem>& GetAudioSystem() const { return audioSystem_; }
    // The non-null handlers of a list, as handlers to start and end.
    static std::vector<std::shared_ptr<ISoundHandler>> ExtractHandlersFrom(
        const std::vector<std::shared_ptr<SoundHandlerBase>>& handlers);

private:
    std::shared_ptr<FxSystemSettings> settings_;
    SoundHandlerActivator activator_;
    std::shared_ptr<Audio::AudioSystem> audioSystem_;
    // An id is present only while it has a listener.
    std::map<int, std::vector<std::pair<ListenerId, Listener>>> listenerRegistry_;
    ListenerId nextListenerId_ = 1;
};

}  // namespace korvel::Commons::Fx
