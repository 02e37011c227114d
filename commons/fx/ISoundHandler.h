// A sound handler as the effect bus starts and ends it.
#pragma once

#include <memory>

namespace korvel::Commons::Audio {
class AudioSystem;
}

namespace korvel::Commons::Fx {

class IFxEventLinkerSystem;

class ISoundHandler {
public:
    virtual ~ISoundHandler() = default;
    virtual void Initialize(std::shared_ptr<Audio::AudioSystem> system,
                            std::weak_ptr<IFxEventLinkerSystem> linker) = 0;
    virtual void Kill() = 0;
};

}  // namespace korvel::Commons::Fx
