// A tween along a Catmull-Rom path: from wherever the value is when the tween
// starts, through each given point in turn, at an even speed (a closed path
// ends back where it started).
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenCore.h"

namespace engine {

template <class T>
class PathTween final : public TweenCore {
public:
    PathTween(std::function<T()> getter, std::function<void(const T&)> setter,
              std::vector<T> points, bool closed, int resolution)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          points_(std::move(points)),
          closed_(closed),
          resolution_(resolution) {}

    const CatmullRomPath<T>* Path() const { return path_ ? &*path_ : nullptr; }

protected:
    void Initialise() override {
        std::vector<T> all;
        all.reserve(points_.size() + 1);
        if (getter_) {
            all.push_back(getter_());
        }
        all.insert(all.end(), points_.begin(), points_.end());
        if (!all.empty()) {
            path_.emplace(std::move(all), closed_, resolution_);
        }
    }
    void Render(float easedProgress, bool) override {
        if (setter_ && path_) {
            setter_(path_->Evaluate(easedProgress));
        }
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    std::vector<T> points_;
    bool closed_;
    int resolution_;
    std::optional<CatmullRomPath<T>> path_;
};

}  // namespace engine
