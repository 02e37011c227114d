// Keeps a flat-topped strip with side walls and end caps along a spline, in
// the spline's local space, rebuilt whenever the spline announces a
// completed update. Submesh 0 is the top, 1 the two walls, 2 the two caps.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "commons/spline/BezierSpline.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace korvel::Commons::Utility::Spline {

class SplineMeshGenerator : public engine::Component {
public:
    engine::Handle<engine::MeshFilter> meshFilter;
    engine::Handle<BezierSpline> spline;  // takes effect at the next enable
    float stepLength = 0.25f;
    float width = 0.5f;   // half-width: the edges lie this far either side
    float height = 0.1f;  // depth of the side walls
    float uvStepLength = 1.0f;
    bool hasZeroHeightBase = false;

    void OnSplineUpdate();
    // Shifts the right edge of the sections up to crossOverValue along the
    // spline by crossoverOffset (from where they were built).
    void SetCrossOverDistance(float crossOverValue, engine::Vector3 crossoverOffset);

    const std::shared_ptr<engine::Mesh>& GetMesh() const { return mesh_; }
    int SectionCount() const { return static_cast<int>(vertexIndicesBySegment_.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateCap(engine::Vector3 pos, engine::Vector3 dir, engine::Vector3 up, bool isReversed);
    void AddSection(const BezierSpline& source, float s, float frameAt);
    float TextureV(float s) const;
    void Apply();

    std::array<std::vector<int>, 3> indices_;
    std::shared_ptr<engine::Mesh> mesh_;
    std::vector<engine::Vector3> normals_;
    std::vector<engine::Vector2> uvs_;
    std::vector<engine::Vector3> vertices_;
    std::vector<engine::Vector3> originalVerticePositions_;
    std::vector<std::array<int, 2>> vertexIndicesBySegment_;
    engine::Subscription onUpdated_;
};

}  // namespace korvel::Commons::Utility::Spline
