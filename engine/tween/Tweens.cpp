// The static tween API and the transform tweens.
#include "engine/tween/Tweens.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHost.h"

namespace engine {

namespace {

// Builds transform tweens on the running engine's manager. Bind pairs a getter and a setter of
// Transform with a handle to the object, and the move, scale and rotate calls differ only in the
// pair they pass. Path goes to the manager's own Path but captures and watches the object the same
// way.
template <class T>
Tween Bind(Transform& transform, T end, float duration, T (Transform::*get)() const,
           void (Transform::*set)(T)) {
    Handle<Transform> target(transform);
    // The lambdas do not test target.Get() for null. They rely on SetTarget, which makes Goto
    // check the target at the start of each move, before the getter or setter runs.
    return Tweens::To([target, get] { return (target.Get()->*get)(); },
                      [target, set](const T& v) { (target.Get()->*set)(v); }, end, duration)
        .SetTarget(target);
}

}  // namespace

TweenManager& Tweens::Manager() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        throw std::logic_error("[Tween] tweens need a running engine");
    }
    return engine->Service<TweenHost>().manager();
}

// The start position is read when the delay has passed, not here, so an object moved in the
// meantime sets off from its new place.
Tween Tweens::Move(Transform& transform, Vector3 end, float duration) {
    return Bind(transform, end, duration, &Transform::position, &Transform::SetPosition);
}

Tween Tweens::MoveLocal(Transform& transform, Vector3 end, float duration) {
    return Bind(transform, end, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}

Tween Tweens::Scale(Transform& transform, Vector3 end, float duration) {
    return Bind(transform, end, duration, &Transform::localScale, &Transform::SetLocalScale);
}

Tween Tweens::Rotate(Transform& transform, Quaternion end, float duration) {
    return Bind(transform, end, duration, &Transform::rotation, &Transform::SetRotation);
}

Tween Tweens::RotateLocal(Transform& transform, Quaternion end, float duration) {
    return Bind(transform, end, duration, &Transform::localRotation, &Transform::SetLocalRotation);
}

Tween Tweens::Path(Transform& transform, std::vector<Vector3> points, float duration, bool closed,
                   int resolution) {
    // A handle is captured instead of the reference because the tween can outlive the transform.
    Handle<Transform> target(transform);
    return Manager()
        .Path([target] { return target.Get()->position(); },
              [target](const Vector3& v) { target.Get()->SetPosition(v); }, std::move(points),
              duration, closed, resolution)
        .SetTarget(target);
}

}  // namespace engine
