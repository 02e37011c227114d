// The timeline of a sequence: child tweens and callbacks placed at times on
// one track, moved together. Children run in time order, so a child that
// starts where another ends takes its start value after the first finished.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    void Append(std::shared_ptr<TweenCore> child);
    void Join(std::shared_ptr<TweenCore> child);
    void Insert(double at, std::shared_ptr<TweenCore> child);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    void MarkKilled() override;

protected:
    void Render(float easedProgress, bool fireCallbacks) override;

private:
    struct Item {
        double start = 0.0;
        std::size_t order = 0;  // insertion order breaks ties of start time
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    void CheckOpen() const;
    void Place(double at, std::shared_ptr<TweenCore> child);
    void AddItem(Item item);

    std::vector<Item> items_;  // kept sorted by (start, order)
    double lastStart_ = 0.0;
    double lastTime_ = -1.0;  // -1: before the start, so callbacks at 0 fire
};

}  // namespace engine
