// A chain of cubic Bezier curves sharing their end points, as a scene
// component: control points and modes in the object's local space (in its
// BezierData), a sampled form every 0.01 units of arc in local and world
// space, and queries by arc length. Sampling happens only when the owner
// asks (UpdateSpline at once, UpdateSplineTask on a background task whose
// completion Update picks up); OnUpdated is raised on the main thread after
// each completed update. Editing operations keep the chain consistent and
// mark the spline as needing a new sampling.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "commons/spline/BezierControlPointMode.h"
#include "commons/spline/BezierData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Utility::Spline {

class BezierSpline : public engine::Component {
public:
    enum class Space : std::int32_t { World = 0, Local = 1 };

    static constexpr float LENGTH_CALCULATION_RESOLUTION = 0.01f;
    static constexpr float ACCURACY = 100.0f;

    BezierSpline();
    ~BezierSpline() override;

    // Data
    void SetData(std::shared_ptr<BezierData> bezierData) { data_ = std::move(bezierData); }
    const std::shared_ptr<BezierData>& Data() const { return data_; }
    engine::Vector3 StartingNormal() const { return data_->StartingNormal(); }
    void SetStartingNormal(engine::Vector3 normal) { data_->SetStartingNormal(normal); }
    bool Loop() const { return data_->IsLoop(); }
    void SetLoop(bool value);
    float Length() const { return data_->Length(); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    int ControlPointCount() const { return static_cast<int>(data_->Points().size()); }
    bool isDebugging = false;

    // Control points and the chain parameter t in [0, 1] (local space).
    engine::Vector3 GetControlPoint(int index) const;
    BezierControlPointMode GetControlPointMode(int index) const;
    engine::Vector3 GetPoint(float t) const;
    engine::Vector3 GetVelocity(float t) const;
    engine::Vector3 GetDirection(float t) const;

    // Queries by arc length, valid after a sampling or world update.
    float GetDistance(float t) const;
    float GetLinearTimeAtDistance(float dist) const { return dist / Length(); }
    engine::Vector3 GetPointAtDistance(float dist, Space space) const;
    engine::Vector3 GetVelocityAtDistance(float dist, Space space) const;
    engine::Vector3 GetTangentsAtDistance(float dist, Space space) const;
    engine::Vector3 GetStandardNormalAtDistance(float dist, Space space) const;
    engine::Vector3 GetStandardBinormalAtDistance(float dist, Space space) const;
    // The bracketing sample pair and the fraction between them. Throws
    // std::logic_error when the spline has no samples, and std::runtime_error
    // when no pair brackets a distance inside the length.
    float GetDistanceLerp(float distance, int& i1, int& i2) const;
    float GetPointProjectionSplineDistanceApproximation(engine::Vector3 worldPosition,
                                                        engine::Vector3& point,
                                                        float& sqDistanceToSpline) const;
    float GetPointProjectionSplineDistancePrecise(engine::Vector3 relativeLocalPosition,
                                                  engine::Vector3& point,
                                                  float& sqDistanceToSpline) const;

    // Updates
    void UpdateSpline();
    void UpdateSplineTask();
    void UpdateWorldPoints();
    void UpdateWorldPointsTask();
    // Drops a background update that failed, so that a new one may start.
    void ClearFaultedTask();
    bool IsUpdating() const { return isUpdating_; }
    bool IsNeedingUpdate() const { return isNeedingUpdate_; }
    bool HasTask() const { return updateTask_.valid(); }
    engine::Event<> OnUpdated;

    // The sampled form in world space.
    std::vector<engine::Vector3> RenderedPoints;
    std::vector<engine::Vector3> RenderedDerivatives;
    std::vector<engine::Vector3> RenderedTangents;
    std::vector<engine::Vector3> RenderedNormals;
    std::vector<engine::Vector3> RenderedRadials;

    // Editing (local space).
    void AddCurve();
    void InsertCurve();
    void SetControlPoint(int index, engine::Vector3 point, Space space);
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void Reverse();
    void ResetSpline();

protected:
    void Update() override;

private:
    void UpdateTransformData();
    void Render();
    void UpdateWorldData();
    void EnforceMode(int index);
    void StartTask(void (BezierSpline::*work)());
    engine::Vector3 Interpolate(const std::vector<engine::Vector3>& values, float dist) const;

    std::shared_ptr<BezierData> data_;
    engine::Matrix4x4 localToWorld_;
    engine::Vector3 worldOffset_;
    std::shared_future<void> updateTask_;
    bool isUpdating_ = false;
    bool isNeedingUpdate_ = true;
};

}  // namespace korvel::Commons::Utility::Spline
