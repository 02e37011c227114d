// An animation authored on a scene object (an item's entry or exit, a
// section's unlock). Its id is set in the scene.
#pragma once

#include <string>

#include "commons/metagame/blueprint/AnimationListeners.h"
#include "commons/metagame/blueprint/IBlueprintAnimation.h"
#include "engine/core/Component.h"

namespace korvel::Commons::MetaGame::Blueprint {

class AnimationHandlerBase : public engine::Component, public IBlueprintAnimation {
public:
    ListenerToken AddListener(Listener onComplete) override {
        return listeners.Add(std::move(onComplete));
    }
    void RemoveListener(ListenerToken token) override { listeners.Remove(token); }
    [[nodiscard]] const std::string& Id() const override { return id; }
    [[nodiscard]] AnimationState State() const override { return state; }

    std::string id;

protected:
    void NotifyListeners() { listeners.Notify(*this); }

    AnimationState state = AnimationState::Idle;

private:
    AnimationListeners listeners;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
