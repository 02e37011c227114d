// Strip mesh along a spline.
#include "commons/spline/SplineMeshGenerator.h"

#include <algorithm>
#include <cmath>

#include "commons/spline/MeshTools.h"

namespace korvel::Commons::Utility::Spline {

using engine::Vector2;
using engine::Vector3;
using Space = BezierSpline::Space;

// Builds a strip mesh from the spline and lets part of it be shifted afterwards. Enabling only
// subscribes, so the mesh appears at the spline's next update. OnSplineUpdate then refills the
// shared vertex, normal, texture and index lists in a fixed order: start cap, sections, end cap.
// It keeps a copy of the built positions and hands the lists to the mesh through Apply.
// SetCrossOverDistance needs such a build first, since it moves recorded section vertices relative
// to that copy.
void SplineMeshGenerator::OnEnable() {
    if (BezierSpline* source = spline.Get()) {
        onUpdated_ = source->OnUpdated.SubscribeScoped([this] { OnSplineUpdate(); });
    }
}

void SplineMeshGenerator::OnDisable() {
    onUpdated_.Reset();
}

float SplineMeshGenerator::TextureV(float s) const {
    const float u = uvStepLength;
    // Takes s modulo two steps, measured in steps, so x lies between 0 and 2. The second step then
    // starts again near 0. With a step of 1, s = 1 gives 1, s = 1.25 gives 0.25 and s = 2 gives 0.
    float x = (s - std::floor(s / (2.0f * u)) * 2.0f * u) / u;
    if (x > 1.0f) {
        x -= 1.0f;
    }
    // Rounding in the modulo can land slightly outside the range.
    return std::clamp(x, 0.0f, 1.0f);
}

// The position comes from s but the normal and binormal from frameAt, so the first section can sit
// at distance 0 and borrow its frame from one step further on.
void SplineMeshGenerator::AddSection(const BezierSpline& source, float s, float frameAt) {
    const Vector3 n = source.GetStandardNormalAtDistance(frameAt, Space::Local);
    const Vector3 b = source.GetStandardBinormalAtDistance(frameAt, Space::Local);
    const Vector3 p = source.GetPointAtDistance(s, Space::Local);
    const Vector3 left = p - b * width;
    const Vector3 right = p + b * width;
    const auto lower = [this, n](Vector3 edge) {
        const Vector3 dropped = edge - n * height;
        return Vector3(dropped.x, (hasZeroHeightBase ? 0.0f : edge.y) - height * n.y, dropped.z);
    };
    const int first = static_cast<int>(vertices_.size());
    // Both top edges appear twice because wall and top need different normals at the same point; a
    // shared vertex would blend the shading over the edge.
    vertices_.insert(vertices_.end(), {lower(left), left, left, right, right, lower(right)});
    normals_.insert(normals_.end(), {-b, -b, n, n, b, b});
    const float e = TextureV(s);
    uvs_.insert(uvs_.end(), {Vector2(0, e), Vector2(1, e), Vector2(1, e), Vector2(0, e),
                             Vector2(0, e), Vector2(1, e)});
    // Records the right wall's upper and lower vertex, the pair that SetCrossOverDistance moves.
    vertexIndicesBySegment_.push_back({first + 4, first + 5});
    if (vertexIndicesBySegment_.size() > 1) {
        // Relies on sections being added back to back with six vertices each. After the four cap
        // vertices the first section starts at 4 and the second at 10, so prev is 4; a cap added
        // in between would break the quads.
        const int prev = first - 6;
        MeshTools::GenerateQuad(prev, first, prev + 1, first + 1, true, indices_[1]);
        MeshTools::GenerateQuad(prev + 2, first + 2, prev + 3, first + 3, true, indices_[0]);
        MeshTools::GenerateQuad(prev + 4, first + 4, prev + 5, first + 5, true, indices_[1]);
    }
}

void SplineMeshGenerator::OnSplineUpdate() {
    const BezierSpline* source = spline.Get();
    // Written as a negated comparison so that a NaN step is refused along with zero and negative
    // ones.
    if (source == nullptr || !(stepLength > 0.0f)) {
        return;
    }
    if (!mesh_) {
        mesh_ = std::make_shared<engine::Mesh>();
    }
    mesh_->Clear();
    mesh_->SetSubMeshCount(3);
    const float length = source->Length();
    // Rounds up so a partial last step gets its own section. Length 1.1 with step 0.25 gives 5
    // sections at 0 to 1.0, and the closing one at 1.1 makes 6. Length 0 gives none, leaving just
    // the caps.
    const auto count = static_cast<int>(std::ceil(length / stepLength));
    vertexIndicesBySegment_.clear();
    vertexIndicesBySegment_.reserve(static_cast<std::size_t>(count + 1));
    const auto capacity = static_cast<std::size_t>(std::max(count, 1) * 6);
    for (auto* list : {&vertices_, &normals_}) {
        list->clear();
        list->reserve(capacity);
    }
    uvs_.clear();
    uvs_.reserve(capacity);
    for (std::vector<int>& list : indices_) {
        list.clear();
        list.reserve(capacity);
    }

    // Everything is read in the spline's local space, so caps and strip
    // stay together wherever the object stands.
    CreateCap(source->GetPointAtDistance(0.0f, Space::Local),
              source->GetTangentsAtDistance(stepLength, Space::Local), Vector3(0, 1, 0), true);
    float s = 0.0f;
    for (int i = 0; i < count; ++i) {
        AddSection(*source, s, i == 0 ? stepLength : s);
        // The last step is shortened to what remains, so s cannot run past the end of the spline.
        s += std::min(stepLength, length - s);
    }
    // A last section at the very end, so the strip reaches its end cap.
    if (count > 0) {
        AddSection(*source, length, length);
    }
    const Vector3 endUp = vertexIndicesBySegment_.empty()
                              ? Vector3(0, 1, 0)
                              : source->GetStandardNormalAtDistance(length, Space::Local);
    // The direction is negated so that this cap's normals point out of the far end; its side
    // vector flips with it, which is why both caps can use the same winding flag.
    CreateCap(source->GetPointAtDistance(length, Space::Local),
              -source->GetTangentsAtDistance(length, Space::Local), endUp, true);

    // Taken before any shift, so a rebuild drops an earlier crossover and later offsets start from
    // the built positions.
    originalVerticePositions_ = vertices_;
    Apply();
    if (engine::MeshFilter* filter = meshFilter.Get()) {
        filter->SetMesh(mesh_);
    }
}

void SplineMeshGenerator::CreateCap(Vector3 pos, Vector3 dir, Vector3 up, bool isReversed) {
    const int first = static_cast<int>(vertices_.size());
    const Vector3 side = Vector3::Cross(dir, up) * width;
    const Vector3 wall(0, -height, 0);
    Vector3 lowerLeft = pos - side + wall;
    // Overwrites the y set through wall: the bottom lies height below the edge, or at -height in
    // the spline's space when the base is level.
    lowerLeft.y = (hasZeroHeightBase ? 0.0f : pos.y - side.y) - height;
    Vector3 lowerRight = pos + side + wall;
    lowerRight.y = (hasZeroHeightBase ? 0.0f : pos.y + side.y) - height;
    vertices_.insert(vertices_.end(), {lowerLeft, pos - side, lowerRight, pos + side});
    uvs_.insert(uvs_.end(), {Vector2(0, 1), Vector2(0, 0), Vector2(1, 1), Vector2(1, 0)});
    normals_.insert(normals_.end(), {-dir, -dir, -dir, -dir});
    MeshTools::GenerateQuad(first, first + 1, first + 2, first + 3, isReversed, indices_[2]);
}

void SplineMeshGenerator::SetCrossOverDistance(float crossOverValue, Vector3 crossoverOffset) {
    const BezierSpline* source = spline.Get();
    if (source == nullptr || !mesh_) {
        return;
    }
    const float length = source->Length();
    const float limit = std::min(crossOverValue, length);
    // The index test below cannot reach the closing section, whose index times the step is at
    // least the length. With length 1.1 and step 0.25 it has index 5, which gives 1.25.
    const bool everySection = crossOverValue >= length;  // the closing section too
    for (std::size_t i = 0; i < vertexIndicesBySegment_.size() &&
                            (everySection || static_cast<float>(i) * stepLength < limit);
         ++i) {
        for (const int index : vertexIndicesBySegment_[i]) {
            // Adds to the built position, not the current one, so repeated calls do not pile up
            // offsets.
            vertices_[static_cast<std::size_t>(index)] =
                originalVerticePositions_[static_cast<std::size_t>(index)] + crossoverOffset;
        }
    }
    Apply();  // once for all sections: the same mesh as applying after each
}

void SplineMeshGenerator::Apply() {
    const std::vector<std::vector<int>> lists(indices_.begin(), indices_.end());
    MeshTools::ApplyToMesh(*mesh_, vertices_, &normals_, lists, &uvs_);
}

}  // namespace korvel::Commons::Utility::Spline
