// Starts the bus's sound handlers with the audio system, in their order.
#pragma once

#include <memory>
#include <vector>

#include "commons/fx/IFxEventLinkerSystem.h"
#include "commons/fx/SoundHandlerBase.h"

namespace korvel::Commons::Fx {

// Passes the bus's start and end on to its handlers, in list order, skipping null entries. It
// shares ownership of the handlers, and one built by default has none, so both calls then do
// nothing.
class SoundHandlerActivator {
public:
    SoundHandlerActivator() = default;
    SoundHandlerActivator(std::vector<std::shared_ptr<SoundHandlerBase>> handlers,
                          std::weak_ptr<IFxEventLinkerSystem> linker)
        : handlers_(std::move(handlers)), linker_(std::move(linker)) {}

    // An exception from a handler passes to the caller, and the handlers after it are not started.
    void Initialize(const std::shared_ptr<Audio::AudioSystem>& system) {
        for (const auto& handler : handlers_) {
            if (handler) {
                handler->Initialize(system, linker_);
            }
        }
    }
    // The bus calls this from its destructor too, even after an explicit Kill, so a handler's Kill
    // must bear being called twice and finding the linker expired.
    void Kill() {
        for (const auto& handler : handlers_) {
            if (handler) {
                handler->Kill();
            }
        }
    }
    const std::vector<std::shared_ptr<SoundHandlerBase>>& Handlers() const { return handlers_; }

private:
    std::vector<std::shared_ptr<SoundHandlerBase>> handlers_;
    // Weak because the bus owns this activator; a shared pointer back would keep both alive.
    std::weak_ptr<IFxEventLinkerSystem> linker_;
};

}  // namespace korvel::Commons::Fx
