// Spline editing: moving points and handles, anchor modes, adding and
// inserting curves, closing the loop, reversing and resetting. Every edit
// marks the spline as needing a new sampling; none samples it.
#include <algorithm>

#include "commons/spline/BezierSpline.h"
#include "engine/core/Transform.h"

namespace korvel::Commons::Utility::Spline {

using engine::Vector3;

// Changes the control points and modes in the shared data record while keeping neighbouring curves
// joined. Moving a point, changing a mode, adding or inserting a curve and closing the loop all
// end in EnforceMode, which places one handle of an anchor according to the other. In a loop the
// first and last points are one anchor, so their positions and modes are kept equal. The edits
// only change control data, and the samples stay as they were until the next update.
void BezierSpline::EnforceMode(int index) {
    std::vector<Vector3>& points = data_->MutablePoints();
    const std::vector<BezierControlPointMode>& modes = data_->Modes();
    const int count = static_cast<int>(points.size());
    const int m = (index + 1) / 3;
    const BezierControlPointMode mode = modes.at(static_cast<std::size_t>(m));
    // Free handles are independent, and the end anchors of an open chain have just one handle, so
    // there is nothing to match.
    if (mode == BezierControlPointMode::Free ||
        (!data_->IsLoop() && (m == 0 || m == static_cast<int>(modes.size()) - 1))) {
        return;
    }
    const int middle = m * 3;
    int fixed = 0;
    int enforced = 0;
    // The handle on the side of the edited index stays and the opposite one moves: index 4 keeps 4
    // and moves 2, while 2 or the anchor 3 keeps 2 and moves 4. In a loop of 7 points the
    // neighbours of the join are 5 and 1, because 0 and 6 are the same place.
    if (index <= middle) {
        fixed = middle - 1 < 0 ? count - 2 : middle - 1;
        enforced = middle + 1 >= count ? 1 : middle + 1;
    } else {
        fixed = middle + 1 >= count ? 1 : middle + 1;
        enforced = middle - 1 < 0 ? count - 2 : middle - 1;
    }
    const Vector3 anchor = points[static_cast<std::size_t>(middle)];
    Vector3 tangent = anchor - points[static_cast<std::size_t>(fixed)];
    // With the anchor at (3,0,0), the fixed handle at (2,0,0) and the other 5 units away, Aligned
    // keeps that length and gives (8,0,0). Otherwise the fixed handle is mirrored to (4,0,0).
    if (mode == BezierControlPointMode::Aligned) {
        tangent = tangent.normalized() * (anchor - points[static_cast<std::size_t>(enforced)]).magnitude();
    }
    points[static_cast<std::size_t>(enforced)] = anchor + tangent;
    isNeedingUpdate_ = true;
}

void BezierSpline::SetControlPoint(int index, Vector3 point, Space space) {
    if (space == Space::World) {
        point = transform().InverseTransformPoint(point);
    }
    isNeedingUpdate_ = true;
    std::vector<Vector3>& points = data_->MutablePoints();
    const int count = static_cast<int>(points.size());
    const auto at = [&points](int i) -> Vector3& { return points.at(static_cast<std::size_t>(i)); };
    if (index % 3 == 0) {
        // Moving an anchor carries its handles along by the same delta, which keeps the shape
        // around it. The delta must be taken before the anchor is overwritten at the end.
        const Vector3 delta = point - at(index);
        if (data_->IsLoop()) {
            // Either end of a loop moves its twin and the handles on both sides of the join.
            if (index == 0) {
                at(1) += delta;
                at(count - 2) += delta;
                at(count - 1) = point;
            } else if (index == count - 1) {
                at(0) = point;
                at(1) += delta;
                at(index - 1) += delta;
            } else {
                at(index - 1) += delta;
                at(index + 1) += delta;
            }
        } else {
            if (index > 0) {
                at(index - 1) += delta;
            }
            if (index + 1 < count) {
                at(index + 1) += delta;
            }
        }
    }
    at(index) = point;
    EnforceMode(index);
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    std::vector<BezierControlPointMode>& modes = data_->MutableModes();
    const int m = (index + 1) / 3;
    modes.at(static_cast<std::size_t>(m)) = mode;
    if (data_->IsLoop()) {
        // The first and last modes of a loop describe the same anchor, so they change together.
        if (m == 0) {
            modes.back() = mode;
        } else if (m == static_cast<int>(modes.size()) - 1) {
            modes.front() = mode;
        }
    }
    EnforceMode(index);
}

void BezierSpline::AddCurve() {
    if (data_->Points().empty()) {
        ResetSpline();
    }
    // Direction and last point are taken before the resize, while the old end is still the end of
    // the chain.
    const Vector3 dir = GetDirection(0.9f);
    const Vector3 last = data_->Points().back();
    data_->ResizePointsAndModes(3, 1);
    std::vector<Vector3>& points = data_->MutablePoints();
    const std::size_t n = points.size();
    points[n - 3] = last + dir * 1.5f;
    points[n - 2] = last + dir * 4.5f;
    points[n - 1] = last + dir * 9.0f;
    std::vector<BezierControlPointMode>& modes = data_->MutableModes();
    modes[modes.size() - 1] = modes[modes.size() - 2];
    // Point n - 4 is the old end, now an inner anchor. Going from 4 to 7 points, this is index 3:
    // handle 2 stays, and the new handle 4 is lined up with it unless the mode is Free.
    EnforceMode(static_cast<int>(n) - 4);
    if (data_->IsLoop()) {
        points[n - 1] = points[0];
        modes.back() = modes.front();
        EnforceMode(0);
    }
    isNeedingUpdate_ = true;
}

void BezierSpline::InsertCurve() {
    if (data_->Points().empty()) {
        ResetSpline();
    }
    const Vector3 dir = GetDirection(0.0f);
    const Vector3 first = data_->Points().front();
    data_->ResizePointsAndModes(3, 1);
    std::vector<Vector3>& points = data_->MutablePoints();
    // The resize adds its three slots at the back; rotating through reverse iterators brings them
    // to the front, so a b c d x y z becomes x y z a b c d.
    std::rotate(points.rbegin(), points.rbegin() + 3, points.rend());
    points[0] = first - dir * 2.0f;
    points[1] = first - dir;
    // Lies on the line of the old starting direction, so the join at index 3 begins without a
    // kink.
    points[2] = first - dir * 0.5f;
    std::vector<BezierControlPointMode>& modes = data_->MutableModes();
    std::rotate(modes.rbegin(), modes.rbegin() + 1, modes.rend());
    modes[0] = modes[1];  // the first mode keeps its value
    EnforceMode(0);
    if (data_->IsLoop()) {
        points[0] = points.back();
        modes[0] = modes.back();
        EnforceMode(static_cast<int>(points.size()) - 1);
    }
    isNeedingUpdate_ = true;
}

void BezierSpline::SetLoop(bool value) {
    // The flag has to be set first, because SetControlPoint and EnforceMode choose their loop
    // handling by it.
    data_->SetLoopState(value);
    if (value) {
        std::vector<BezierControlPointMode>& modes = data_->MutableModes();
        modes.back() = modes.front();
        // Setting the first point to its own position gives a zero delta, but it also copies that
        // position to the last point and enforces the mode at the join. Opening the loop again
        // leaves the points where they are.
        SetControlPoint(0, data_->Points().front(), Space::Local);
    }
}

void BezierSpline::Reverse() {
    std::vector<Vector3>& points = data_->MutablePoints();
    std::reverse(points.begin(), points.end());
    isNeedingUpdate_ = true;
}

void BezierSpline::ResetSpline() {
    if (data_) {
        data_->ResetData();
        isNeedingUpdate_ = true;
    }
}

}  // namespace korvel::Commons::Utility::Spline
