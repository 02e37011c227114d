// The fluent handle operations, each a no-op once the tween is gone.
#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"

namespace engine {

// Turns calls on a handle into changes to the shared TweenCore, which the timeline code reads when
// it next moves. The handle holds a weak pointer and locks it for the length of each call, so it
// does not keep the tween alive. Calls that change the tween go through Live, which also turns
// away a killed core that is still in memory. Completion, duration and elapsed time go through
// Core and still answer for such a core.
std::shared_ptr<TweenCore> Tween::Core() const {
    return core_.lock();
}

std::shared_ptr<TweenCore> Tween::Live() const {
    auto core = core_.lock();
    return core && !core->killed ? core : nullptr;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto c = Live()) {
        c->delay = seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto c = Live()) {
        c->ease = ease;
        // Eased prefers customEase whenever it is set, so it must be emptied or the new ease would
        // have no effect.
        c->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (auto c = Live()) {
        // An empty function here puts the tween back on its plain ease.
        c->customEase = std::move(curve);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = Live()) {
        // Any negative count becomes -1 and zero becomes 1, so -5 loops for ever, 0 plays once and
        // 3 stays 3.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::UseUnscaledTime(bool unscaled) {
    if (auto c = Live()) {
        c->unscaledTime = unscaled;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto c = Live()) {
        c->autoKill = autoKill;
    }
    return *this;
}

Tween& Tween::SetTarget(std::function<bool()> targetAlive) {
    if (auto c = Live()) {
        c->targetAlive = std::move(targetAlive);
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto c = Live()) {
        c->onStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto c = Live()) {
        c->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto c = Live()) {
        c->onStepComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto c = Live()) {
        c->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto c = Live()) {
        c->onKill = std::move(callback);
    }
    return *this;
}

void Tween::Pause() {
    if (auto c = Live()) {
        c->paused = true;
    }
}

void Tween::Play() {
    if (auto c = Live()) {
        c->paused = false;
    }
}

void Tween::Restart() {
    // A nested tween's position belongs to its sequence, so restarting it alone would put the two
    // out of step.
    if (auto c = Live(); c && !c->nested) {
        c->Restart();
    }
}

void Tween::PlayBackwards() {
    if (auto c = Live()) {
        c->backwards = true;
        c->paused = false;
    }
}

void Tween::PlayForward() {
    if (auto c = Live()) {
        c->backwards = false;
        c->paused = false;
    }
}

void Tween::Kill(bool complete) {
    if (auto c = Live(); c && !c->nested) {
        c->Kill(complete);
    }
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    auto c = Live();
    if (!c || c->paused) {
        return false;
    }
    // Backward play runs until the position is back at 0, forward play until it reaches the full
    // length.
    return c->backwards ? c->Position() > 0.0 : !c->IsComplete();
}

bool Tween::IsComplete() const {
    auto c = Core();
    return c && c->IsComplete();
}

float Tween::Duration(bool includeLoops) const {
    auto c = Core();
    if (!c) {
        return 0.0f;
    }
    // With loops included, an endless tween of positive duration gives infinity.
    return static_cast<float>(includeLoops ? c->FullDuration() : c->duration);
}

float Tween::Elapsed() const {
    auto c = Core();
    return c ? static_cast<float>(c->Position()) : 0.0f;
}

}  // namespace engine
