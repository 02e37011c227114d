// An animation that ends as soon as it starts: what an item without an
// authored entry or exit plays.
#pragma once

#include <string>

#include "commons/metagame/blueprint/AnimationListeners.h"
#include "commons/metagame/blueprint/IBlueprintAnimation.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Goes straight to an end state with nothing played. Execute, Expedite and Complete share one
// path: record Completed, then notify the listeners, all before the call returns; Cancel does the
// same with Cancelled. Whoever starts it must therefore be ready for the completion to arrive
// inside the call.
class NullAnimationHandler final : public IBlueprintAnimation {
public:
    explicit NullAnimationHandler(std::string id) : id(std::move(id)) {}

    void Execute() override { Finish(AnimationState::Completed); }
    void Expedite() override { Finish(AnimationState::Completed); }
    void Complete() override { Finish(AnimationState::Completed); }
    // Goes back to Idle without telling the listeners.
    void Restart() override { state = AnimationState::Idle; }
    void Cancel() override { Finish(AnimationState::Cancelled); }
    ListenerToken AddListener(Listener onComplete) override {
        return listeners.Add(std::move(onComplete));
    }
    void RemoveListener(ListenerToken token) override { listeners.Remove(token); }
    [[nodiscard]] const std::string& Id() const override { return id; }
    [[nodiscard]] AnimationState State() const override { return state; }

private:
    void Finish(AnimationState end) {
        // Set first, so a listener that reads State() sees the end state.
        state = end;
        listeners.Notify(*this);
    }

    std::string id;
    AnimationState state = AnimationState::Idle;
    AnimationListeners listeners;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
