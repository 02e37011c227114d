// The one-shot listener list every bookstore animation keeps: notifying
// calls each listener in order and then drops them all.
#pragma once

#include <memory>

#include "commons/Signals/Signal.h"
#include "commons/metagame/blueprint/IBlueprintAnimation.h"

namespace korvel::Commons::MetaGame::Blueprint {

class AnimationListeners {
public:
    IBlueprintAnimation::ListenerToken Add(IBlueprintAnimation::Listener listener) {
        if (!signal) {
            signal = std::make_unique<Signals::Signal<IBlueprintAnimation*>>();
        }
        return signal->AddListener(
            [listener = std::move(listener)](IBlueprintAnimation* const& sender) {
                listener(*sender);
            });
    }
    void Remove(IBlueprintAnimation::ListenerToken token) {
        if (signal) {
            signal->RemoveListener(token);
        }
    }
    // Without listeners this does nothing.
    void Notify(IBlueprintAnimation& sender) {
        if (signal) {
            signal->Invoke(&sender);
        }
    }

private:
    // Created on the first listener.
    std::unique_ptr<Signals::Signal<IBlueprintAnimation*>> signal;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
