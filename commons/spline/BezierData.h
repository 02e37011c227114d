// The data of one spline: its control points, anchor modes, loop flag and
// starting normal, and its sampled form in local space (points, derivatives,
// tangents, normals, binormals and the arc length of every sample). Kept as
// a shared record so that several spline objects may use one, and written
// to and read from a compact JSON object with these eleven keys in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commons/spline/BezierControlPointMode.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Utility::Spline {

class BezierData {
public:
    const std::vector<engine::Vector3>& Points() const { return points; }
    std::vector<engine::Vector3>& MutablePoints() { return points; }
    const std::vector<BezierControlPointMode>& Modes() const { return modes; }
    std::vector<BezierControlPointMode>& MutableModes() { return modes; }
    bool IsLoop() const { return isLoop; }
    engine::Vector3 StartingNormal() const { return startingNormal; }
    float Length() const { return length; }
    const std::vector<engine::Vector3>& LocalRenderedDerivatives() const { return localRenderedDerivatives; }
    const std::vector<engine::Vector3>& LocalRenderedNormals() const { return localRenderedNormals; }
    const std::vector<engine::Vector3>& LocalRenderedPoints() const { return localRenderedPoints; }
    const std::vector<engine::Vector3>& LocalRenderedRadials() const { return localRenderedRadials; }
    const std::vector<engine::Vector3>& LocalRenderedTangents() const { return localRenderedTangents; }
    const std::vector<float>& RenderedDistances() const { return renderedDistances; }

    void SetLoopState(bool value) { isLoop = value; }
    void SetStartingNormal(engine::Vector3 value) { startingNormal = value; }
    void GetFrom(std::vector<engine::Vector3> newPoints, std::vector<BezierControlPointMode> newModes,
                 bool loop, engine::Vector3 normal);
    // Four points (1,0,0) .. (4,0,0) and two Free modes; loop and normal kept.
    void ResetData();
    void ResizePointsAndModes(int pointSizeIncrease, int modeSizeIncrease);
    // Zero-filled local sample arrays and distances of that length.
    void Reallocate(int pointCount);
    void SetDistances(std::vector<float> distancesArray);
    // The sampled arrays, written by the sampling.
    void SetSample(std::size_t i, engine::Vector3 point, engine::Vector3 derivative,
                   engine::Vector3 tangent, engine::Vector3 normal, engine::Vector3 radial);

    std::string GetJson() const;
    // Throws engine::JsonFieldError naming the key for text that is not such
    // an object; the record is unchanged then.
    void ImportFromJson(std::string_view jsonString);

private:
    std::vector<engine::Vector3> points;
    std::vector<BezierControlPointMode> modes;
    bool isLoop = false;
    engine::Vector3 startingNormal{0.0f, 1.0f, 0.0f};
    float length = 0.0f;
    std::vector<engine::Vector3> localRenderedDerivatives;
    std::vector<engine::Vector3> localRenderedNormals;
    std::vector<engine::Vector3> localRenderedPoints;
    std::vector<engine::Vector3> localRenderedRadials;
    std::vector<engine::Vector3> localRenderedTangents;
    std::vector<float> renderedDistances;
};

}  // namespace korvel::Commons::Utility::Spline
