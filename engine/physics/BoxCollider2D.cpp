// The world rectangle of a 2D box collider.
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

OrientedBox2D BoxCollider2D::WorldBox() const {
    const Transform& t = transform();
    OrientedBox2D box;
    const Vector3 centre = t.TransformPoint(Vector3(offset().x, offset().y, 0.0f));
    box.center = {centre.x, centre.y};
    const Vector3 xAxis = t.TransformVector(Vector3(std::fabs(size_.x) / 2.0f, 0.0f, 0.0f));
    const Vector3 yAxis = t.TransformVector(Vector3(0.0f, std::fabs(size_.y) / 2.0f, 0.0f));
    const Vector2 x{xAxis.x, xAxis.y};
    const Vector2 y{yAxis.x, yAxis.y};
    box.halfExtents = {x.magnitude(), y.magnitude()};
    // A side squashed to nothing keeps an axis at right angles to the other.
    if (box.halfExtents.x > 0.0f) {
        box.axisX = x / box.halfExtents.x;
        box.axisY =
            box.halfExtents.y > 0.0f ? y / box.halfExtents.y : Vector2(-box.axisX.y, box.axisX.x);
    } else if (box.halfExtents.y > 0.0f) {
        box.axisY = y / box.halfExtents.y;
        box.axisX = {box.axisY.y, -box.axisY.x};
    }
    return box;
}

}  // namespace engine
