// An item or section animation: started, sped up, finished or cancelled;
// its listeners hear it end once and are then dropped.
#pragma once

#include <functional>
#include <string>

namespace korvel::Commons::MetaGame::Blueprint {

class IBlueprintAnimation {
public:
    enum class AnimationState { Idle = 0, Playing = 1, Completed = 2, Cancelled = 3 };
    using Listener = std::function<void(IBlueprintAnimation&)>;
    using ListenerToken = long;

    virtual ~IBlueprintAnimation() = default;
    virtual void Execute() = 0;
    virtual void Expedite() = 0;
    virtual void Complete() = 0;
    virtual void Restart() = 0;
    virtual void Cancel() = 0;
    virtual ListenerToken AddListener(Listener onComplete) = 0;
    virtual void RemoveListener(ListenerToken token) = 0;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual AnimationState State() const = 0;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
