// One-shot links of a sound handler.
#include "commons/fx/SoundHandlerBase.h"

#include <stdexcept>

#include "commons/audio/AudioSystem.h"

namespace korvel::Commons::Fx {

// Turns a handler's one-shot links into sounds. Initialize maps each effect id to its clip name
// and, with autolinking, adds a listener for the id. When the bus raises that id, the listener
// looks the clip up in the map and plays it.
void SoundHandlerBase::Initialize(std::shared_ptr<Audio::AudioSystem> audioSystem,
                                  std::weak_ptr<IFxEventLinkerSystem> bus) {
    system = std::move(audioSystem);
    linker = std::move(bus);
    // Emptied first, or a second start would find its own ids and report them as linked twice.
    oneShotSoundBuffer.clear();
    for (const OneShotSoundEventLink& link : oneShotSounds) {
        if (!oneShotSoundBuffer.emplace(link.event.value, link.clipId.name).second) {
            throw std::invalid_argument("[SoundHandler] " + name + " links the effect " +
                                        std::to_string(link.event.value) + " (" + link.event.name +
                                        ") twice");
        }
        if (willAutolinkOneShots) {
            Link(link.event.value);
        }
    }
}

void SoundHandlerBase::Link(int eventId) {
    if (auto bus = linker.lock()) {
        // The listener holds a bare this, so the handler must live for as long as the bus can
        // raise the id.
        bus->AddListenerTo(eventId, [this, eventId](const FxArguments::IEventArgs*) {
            OnPlayOneShot(eventId);
        });
    }
}

void SoundHandlerBase::OnPlayOneShot(int eventId) {
    auto it = oneShotSoundBuffer.find(eventId);
    // After Kill the audio system is null, so a listener still on the bus stays silent.
    if (it == oneShotSoundBuffer.end() || !system) {
        return;
    }
    system->Play(it->second, {}, 0.0f, 1.0f, {}, 1.0f, -1);
}

}  // namespace korvel::Commons::Fx
