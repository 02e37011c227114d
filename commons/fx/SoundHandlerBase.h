// The base of every sound handler: a settings record listed by the effect
// bus, started with the audio system and the bus. Its one-shot links map
// effect ids to library sounds; with autolinking each id is heard as soon
// as its link is read, and plays its sound at the origin, at once, at level
// 1 and pitch 1.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/fx/IFxEventLinkerSystem.h"
#include "commons/fx/ISoundHandler.h"
#include "commons/fx/OneShotSoundEventLink.h"

namespace korvel::Commons::Fx {

class SoundHandlerBase : public ISoundHandler {
public:
    std::vector<OneShotSoundEventLink> oneShotSounds;
    bool willAutolinkOneShots = true;
    // The name the handler is listed by in its settings file.
    std::string name;

    template <class V>
    void BaseFields(V& v) {
        v("name", name);
        v("oneShotSounds", oneShotSounds);
        v("willAutolinkOneShots", willAutolinkOneShots);
    }

    // Throws std::invalid_argument naming an effect id linked twice.
    void Initialize(std::shared_ptr<Audio::AudioSystem> system,
                    std::weak_ptr<IFxEventLinkerSystem> linker) override;
    // Lets go of the audio system; derived handlers also drop what they hear.
    void Kill() override { system.reset(); }
    virtual void HandleTrigger(int eventToTrigger) { (void)eventToTrigger; }
    virtual void Link(int eventId);
    // The save store, for handlers that keep something in it; handed over
    // when the bus is created.
    virtual void UseStore(Persistence& store) { (void)store; }

    const std::map<int, std::string>& OneShotSoundBuffer() const { return oneShotSoundBuffer; }

protected:
    void OnPlayOneShot(int eventId);

    std::weak_ptr<IFxEventLinkerSystem> linker;
    std::map<int, std::string> oneShotSoundBuffer;
    std::shared_ptr<Audio::AudioSystem> system;
};

}  // namespace korvel::Commons::Fx
