// Tweens from game code, on the running engine, plus the common transform
// tweens. A transform tween stops quietly when its object is destroyed.
//
//     Tween move = Tweens::Move(piece.transform(), target, 0.2f).SetEase(Ease::Linear);
//     move.Kill();          // stays where it is
//     move.Kill(true);      // jumps to the target, OnComplete runs
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Transform;

class Tweens {
public:
    // The running engine's manager; throws std::logic_error without an engine.
    static TweenManager& Manager();

    template <class T, class Getter, class Setter>
    static Tween To(Getter&& getter, Setter&& setter, T end, float duration) {
        return Manager().To(std::forward<Getter>(getter), std::forward<Setter>(setter),
                            std::move(end), duration);
    }
    static Sequence CreateSequence() { return Manager().CreateSequence(); }
    static Tween DelayedCall(float seconds, std::function<void()> callback) {
        return Manager().DelayedCall(seconds, std::move(callback));
    }
    static void KillAll(bool complete = false) { Manager().KillAll(complete); }

    static Tween Move(Transform& transform, Vector3 end, float duration);
    static Tween MoveLocal(Transform& transform, Vector3 end, float duration);
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    static Tween Rotate(Transform& transform, Quaternion end, float duration);
    static Tween RotateLocal(Transform& transform, Quaternion end, float duration);
    // Through world points from where the object is; resolution as in
    // TweenManager::Path.
    static Tween Path(Transform& transform, std::vector<Vector3> points, float duration,
                      bool closed = false, int resolution = 10);
};

}  // namespace engine
