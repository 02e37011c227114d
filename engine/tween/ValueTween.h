// A tween of one value from wherever it is when the tween starts to an end
// value, read and written through a getter and a setter.
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValueTraits.h"

namespace engine {

template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), start_(end), end_(end) {}

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Initialise() override {
        if (getter_) {
            start_ = getter_();
        }
    }
    void Render(float easedProgress, bool) override {
        if (setter_) {
            setter_(TweenValueTraits<T>::Lerp(start_, end_, easedProgress));
        }
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_;
    T end_;
};

}  // namespace engine
