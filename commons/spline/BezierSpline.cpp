// Spline sampling, queries by distance, projections and updates.
#include "commons/spline/BezierSpline.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>

#include "commons/spline/Bezier.h"
#include "commons/spline/SplineTools.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Transform.h"

namespace korvel::Commons::Utility::Spline {

using engine::Vector3;

// Samples a chain of cubic curves and answers queries by arc length from the samples. Render turns
// the control points of the shared data record into local samples, and UpdateWorldData turns those
// into the world arrays with the transform copied beforehand by UpdateTransformData. This work
// runs either at once or through StartTask, whose result Update collects on a later frame.
// Distance queries use GetDistanceLerp to find two neighbouring samples and Interpolate to blend
// them, so they need a finished update first. GetPoint and GetVelocity evaluate the control points
// directly and do not.
BezierSpline::BezierSpline() : data_(std::make_shared<BezierData>()), localToWorld_(engine::Matrix4x4::identity()) {
    data_->ResetData();
}

BezierSpline::~BezierSpline() {
    // The background work writes into this component: it must end first.
    if (updateTask_.valid()) {
        // wait, unlike get, does not rethrow, so a failed update cannot throw out of the
        // destructor.
        updateTask_.wait();
    }
}

Vector3 BezierSpline::GetControlPoint(int index) const {
    return data_->Points().at(static_cast<std::size_t>(index));
}

// An anchor and the handles on either side of it share one mode: points 2, 3 and 4 all give (index
// + 1) / 3 = 1, while points 0 and 1 give 0.
BezierControlPointMode BezierSpline::GetControlPointMode(int index) const {
    return data_->Modes().at(static_cast<std::size_t>((index + 1) / 3));
}

namespace {
// The first point index of the curve holding chain parameter t, and the
// curve's own parameter.
std::pair<std::size_t, float> CurveAt(float t, int curveCount, int pointCount) {
    // The end needs its own case: with 7 points and 2 curves, t = 1 would scale to curve 2, whose
    // first index 6 has no three points after it. The last curve starts at 7 - 4 = 3.
    if (t >= 1.0f) {
        return {static_cast<std::size_t>(pointCount - 4), 1.0f};
    }
    // With 7 points and t = 0.75, s is 1.5: curve 1, first point 3, own parameter 0.5.
    const float s = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(curveCount);
    const int curve = static_cast<int>(s);
    return {static_cast<std::size_t>(curve) * 3, s - static_cast<float>(curve)};
}
}  // namespace

Vector3 BezierSpline::GetPoint(float t) const {
    const auto [i, local] = CurveAt(t, CurveCount(), ControlPointCount());
    const auto& p = data_->Points();
    return Bezier::GetPoint(p.at(i), p.at(i + 1), p.at(i + 2), p.at(i + 3), local);
}

Vector3 BezierSpline::GetVelocity(float t) const {
    const auto [i, local] = CurveAt(t, CurveCount(), ControlPointCount());
    const auto& p = data_->Points();
    return Bezier::GetFirstDerivative(p.at(i), p.at(i + 1), p.at(i + 2), p.at(i + 3), local);
}

Vector3 BezierSpline::GetDirection(float t) const {
    return GetVelocity(t).normalized();
}

// Treats t as a fraction of the arc length: on a spline of length 8, t = 0.25 gives 2. The point
// found there generally differs from GetPoint(0.25), because a cubic's parameter does not advance
// evenly along its arc.
float BezierSpline::GetDistance(float t) const {
    return std::clamp(t, 0.0f, 1.0f) * Length();
}

float BezierSpline::GetDistanceLerp(float distance, int& i1, int& i2) const {
    const int count = static_cast<int>(RenderedPoints.size());
    if (count == 0) {
        throw std::logic_error("The spline has no samples: update it before querying by distance");
    }
    if (count == 1) {  // four coincident control points: one sample, length 0
        i1 = i2 = 0;
        return 0.0f;
    }
    // Distances outside the spline are clamped to its ends, yet still return a valid pair of
    // neighbours, so callers can index both samples without a check.
    if (distance >= Length()) {
        i1 = count - 2;
        i2 = count - 1;
        return 1.0f;
    }
    if (distance <= 0.0f) {
        i1 = 0;
        i2 = 1;
        return 0.0f;
    }
    // The first i with d[i] < distance <= d[i + 1]: distances never decrease.
    const std::vector<float>& d = data_->RenderedDistances();
    // With distances 0, 2, 5 and a query of 3, lower_bound stops at index 2, so the pair is 1 and
    // 2 and the fraction is (3 - 2) / (5 - 2), about 0.33. A query of exactly 2 gives the pair 0
    // and 1 with fraction 1.
    const auto upper = std::lower_bound(d.begin(), d.end(), distance);
    if (upper == d.begin() || upper == d.end() ||
        static_cast<int>(upper - d.begin()) >= count) {
        throw std::runtime_error(
            "Distance is out of bounds, there must be a problem with length calculation.");
    }
    i2 = static_cast<int>(upper - d.begin());
    i1 = i2 - 1;
    // The span is above zero, because d[i1] is strictly below the distance and d[i2] is not.
    // Repeated distances therefore cannot cause a division by zero.
    const float span = d[static_cast<std::size_t>(i2)] - d[static_cast<std::size_t>(i1)];
    return std::clamp((distance - d[static_cast<std::size_t>(i1)]) / span, 0.0f, 1.0f);
}

// The indices are found from the size of RenderedPoints even when the values are local, so the
// local and world arrays must hold the same number of samples. Blended unit vectors are not
// normalized again and can come out slightly shorter than 1.
Vector3 BezierSpline::Interpolate(const std::vector<Vector3>& values, float dist) const {
    int i1 = 0;
    int i2 = 0;
    const float fraction = GetDistanceLerp(dist, i1, i2);
    return Vector3::LerpUnclamped(values.at(static_cast<std::size_t>(i1)),
                                  values.at(static_cast<std::size_t>(i2)), fraction);
}

Vector3 BezierSpline::GetPointAtDistance(float dist, Space space) const {
    if (space == Space::Local) {
        return Interpolate(data_->LocalRenderedPoints(), dist);
    }
    // The world samples already hold the position captured at their update,
    // and the object's current position is added again: callers that want
    // the true world point subtract the object's position.
    return transform().position() + Interpolate(RenderedPoints, dist);
}

// Derivatives, like the tangents and normals below, are directions, so no object position is added
// to them in either space.
Vector3 BezierSpline::GetVelocityAtDistance(float dist, Space space) const {
    return Interpolate(space == Space::Local ? data_->LocalRenderedDerivatives() : RenderedDerivatives,
                       dist);
}

Vector3 BezierSpline::GetTangentsAtDistance(float dist, Space space) const {
    return Interpolate(space == Space::Local ? data_->LocalRenderedTangents() : RenderedTangents,
                       dist);
}

Vector3 BezierSpline::GetStandardNormalAtDistance(float dist, Space space) const {
    return Interpolate(space == Space::Local ? data_->LocalRenderedNormals() : RenderedNormals,
                       dist);
}

// The binormals are the arrays stored under the name radials.
Vector3 BezierSpline::GetStandardBinormalAtDistance(float dist, Space space) const {
    return Interpolate(space == Space::Local ? data_->LocalRenderedRadials() : RenderedRadials,
                       dist);
}

namespace {
// The sample nearest to a position, the later one on a tie.
std::size_t Nearest(const std::vector<Vector3>& samples, Vector3 position, float& sqDistance) {
    std::size_t best = 0;
    sqDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float d = (samples[i] - position).sqrMagnitude();
        // The comparison with <= is what lets a later sample win a tie. Where the first and last
        // samples of a closed spline coincide exactly, a projection onto the join yields the end
        // of the spline, not distance 0.
        if (d <= sqDistance) {
            sqDistance = d;
            best = i;
        }
    }
    return best;
}
}  // namespace

// Scans all the world samples and returns the stored distance of the nearest one. There is no
// blending between samples, so the result moves in steps of the sample spacing.
float BezierSpline::GetPointProjectionSplineDistanceApproximation(Vector3 worldPosition,
                                                                  Vector3& point,
                                                                  float& sqDistanceToSpline) const {
    if (RenderedPoints.empty()) {
        throw std::logic_error("The spline has no samples: update it before projecting onto it");
    }
    const std::size_t i = Nearest(RenderedPoints, worldPosition, sqDistanceToSpline);
    point = RenderedPoints[i];
    return data_->RenderedDistances().at(i);
}

// Refines the nearest sample by projecting onto the chord to one of its neighbours. The position
// is compared with RenderedPoints, so it has to be in the same space as those world samples.
float BezierSpline::GetPointProjectionSplineDistancePrecise(Vector3 relativeLocalPosition,
                                                            Vector3& point,
                                                            float& sqDistanceToSpline) const {
    if (RenderedPoints.size() < 2) {
        return GetPointProjectionSplineDistanceApproximation(relativeLocalPosition, point,
                                                             sqDistanceToSpline);
    }
    float nearestSq = 0.0f;
    const std::size_t i = Nearest(RenderedPoints, relativeLocalPosition, nearestSq);
    constexpr float kNone = std::numeric_limits<float>::infinity();
    // An absent neighbour counts as infinitely far and so loses the comparison below. At the last
    // sample nextSq is infinite, which selects the chord back to i - 1.
    const float previousSq =
        i >= 2 ? (RenderedPoints[i - 1] - relativeLocalPosition).sqrMagnitude() : kNone;
    const float nextSq = i + 1 < RenderedPoints.size()
                             ? (RenderedPoints[i + 1] - relativeLocalPosition).sqrMagnitude()
                             : kNone;
    const std::size_t h = previousSq > nextSq ? i + 1 : i - 1;
    if (h >= RenderedPoints.size()) {  // sample 0 with no counted neighbour
        point = RenderedPoints[i];
        sqDistanceToSpline = nearestSq;
        return data_->RenderedDistances().at(i);
    }
    double t = 0.0;
    sqDistanceToSpline = SplineTools::PDistanceToSegmentSq3d({RenderedPoints[i], RenderedPoints[h]},
                                                             relativeLocalPosition, point, t);
    // t is a distance along the chord; as a fraction of the chord it places
    // the projection between the two samples' distances.
    const float chord = (RenderedPoints[h] - RenderedPoints[i]).magnitude();
    const float fraction = chord > 0.0f ? static_cast<float>(t) / chord : 0.0f;
    const std::vector<float>& d = data_->RenderedDistances();
    // The chord may run backwards: with d(i) = 4, d(h) = 3 and a fraction of 0.25 the result is
    // 3.75.
    return d.at(i) + (d.at(h) - d.at(i)) * std::clamp(fraction, 0.0f, 1.0f);
}

// Copies the transform into members on the calling thread. Render and UpdateWorldData read only
// these copies, so this has to run before either of them, and before a background task is
// launched.
void BezierSpline::UpdateTransformData() {
    worldOffset_ = transform().position();
    localToWorld_ = transform().localToWorldMatrix();
}

// Collects the samples of the whole chain in local lists first, and then writes them to the data
// record and the world arrays. With fewer than four control points the lists stay empty, and later
// distance queries throw.
void BezierSpline::Render() {
    if (!data_) {
        throw std::logic_error("The spline has no data to sample");
    }
    const std::vector<Vector3>& p = data_->Points();
    const std::size_t capacity = p.size() / 3 * 10;
    std::vector<Vector3> points, derivatives, tangents, normals, radials;
    std::vector<float> distances;
    for (auto* list : {&points, &derivatives, &tangents, &normals, &radials}) {
        list->reserve(capacity);
    }
    distances.reserve(capacity);
    if (p.size() >= 4) {
        const Vector3 startingNormal = data_->StartingNormal();
        const Vector3 derivative = GetVelocity(0.0f);
        const Vector3 tangent = derivative.normalized();
        Vector3 lastNormal = startingNormal;
        // The starting frame is built from the stored normal and the tangent at t = 0. The normal
        // itself is stored as given, without being made perpendicular to the tangent.
        Vector3 lastBinormal = Vector3::Cross(startingNormal, tangent).normalized();
        points.push_back(p[0]);
        derivatives.push_back(derivative);
        tangents.push_back(tangent);
        normals.push_back(startingNormal);
        radials.push_back(lastBinormal);
        distances.push_back(0.0f);
        for (std::size_t i = 0; i + 3 < p.size(); i += 3) {
            Bezier::Samples curve = Bezier::RenderBezierByLength(
                p[i], p[i + 1], p[i + 2], p[i + 3], lastBinormal, lastNormal,
                LENGTH_CALCULATION_RESOLUTION, ACCURACY);
            points.insert(points.end(), curve.points.begin(), curve.points.end());
            derivatives.insert(derivatives.end(), curve.derivatives.begin(), curve.derivatives.end());
            normals.insert(normals.end(), curve.normals.begin(), curve.normals.end());
            radials.insert(radials.end(), curve.binormals.begin(), curve.binormals.end());
            tangents.insert(tangents.end(), curve.tangents.begin(), curve.tangents.end());
            // Each curve measures its lengths from its own start, so the distance reached so far
            // is added. It is read once before the loop, since every push changes back(). If the
            // first curve ends at 2.5, a length of 0.01 on the second becomes 2.51.
            const float base = distances.back();
            for (const float length : curve.lengths) {
                distances.push_back(base + length);
            }
        }
    }
    data_->Reallocate(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        data_->SetSample(i, points[i], derivatives[i], tangents[i], normals[i], radials[i]);
    }
    RenderedPoints.clear();  // the world arrays are made again at the new count
    UpdateWorldData();
    // Reallocate leaves zeroed distances behind, so the real ones must be stored after it.
    data_->SetDistances(std::move(distances));
}

void BezierSpline::UpdateWorldData() {
    const std::size_t count = data_->LocalRenderedPoints().size();
    // Recreated also when the data record now holds another sample count.
    if (RenderedPoints.size() != count) {
        for (auto* list : {&RenderedPoints, &RenderedDerivatives, &RenderedTangents,
                           &RenderedNormals, &RenderedRadials}) {
            list->assign(count, Vector3());
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Only points receive the offset; the four direction arrays below go through the matrix
        // alone.
        RenderedPoints[i] = localToWorld_.MultiplyVector(data_->LocalRenderedPoints()[i]) + worldOffset_;
        RenderedDerivatives[i] = localToWorld_.MultiplyVector(data_->LocalRenderedDerivatives()[i]);
        RenderedTangents[i] = localToWorld_.MultiplyVector(data_->LocalRenderedTangents()[i]);
        RenderedNormals[i] = localToWorld_.MultiplyVector(data_->LocalRenderedNormals()[i]);
        RenderedRadials[i] = localToWorld_.MultiplyVector(data_->LocalRenderedRadials()[i]);
    }
}

void BezierSpline::UpdateSpline() {
    UpdateTransformData();
    isUpdating_ = true;
    const auto started = std::chrono::steady_clock::now();
    Render();
    if (isDebugging) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - started)
                            .count();
        Debug::DebugWrapper::Log("Spine rendered in " + std::to_string(ms) + " ms");
    }
    isUpdating_ = false;
    isNeedingUpdate_ = false;
    // Raised after both flags are cleared, so that listeners see the spline as up to date.
    OnUpdated.Raise();
}

// Places the existing local samples with the current transform, without sampling the curves again.
// isNeedingUpdate_ stays as it was, since edits to control points are not picked up here.
void BezierSpline::UpdateWorldPoints() {
    UpdateTransformData();
    isUpdating_ = true;
    UpdateWorldData();
    isUpdating_ = false;
}

void BezierSpline::StartTask(void (BezierSpline::*work)()) {
    // Only one task exists at a time. A request made while one is held, even a finished one that
    // Update has not yet collected, is dropped and not queued.
    if (updateTask_.valid()) {
        return;
    }
    UpdateTransformData();
    isUpdating_ = true;
    updateTask_ = std::async(std::launch::async, work, this).share();
}

void BezierSpline::UpdateSplineTask() {
    StartTask(&BezierSpline::Render);
}

void BezierSpline::UpdateWorldPointsTask() {
    StartTask(&BezierSpline::UpdateWorldData);
}

// A task still running is left alone. wait_for does not rethrow, so a stored exception goes away
// with the future, and isNeedingUpdate_ keeps its value.
void BezierSpline::ClearFaultedTask() {
    if (updateTask_.valid() &&
        updateTask_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        updateTask_ = {};
        isUpdating_ = false;
    }
}

void BezierSpline::Update() {
    if (!isUpdating_ || !updateTask_.valid()) {
        return;
    }
    // A wait of zero seconds only polls, so the frame is never held up by the sampling.
    if (updateTask_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    // A shared_future keeps its result after get, which is why the exception can be raised
    // repeatedly. The throw also skips the reset below, so StartTask refuses new work until
    // ClearFaultedTask runs.
    updateTask_.get();  // a failed update is raised here, every frame until cleared
    updateTask_ = {};
    isUpdating_ = false;
    isNeedingUpdate_ = false;
    OnUpdated.Raise();
}

}  // namespace korvel::Commons::Utility::Spline
