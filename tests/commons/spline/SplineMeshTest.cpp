// Strip and collider meshes along splines, quads, mesh copies and the
// engine's mesh record.
#include <gtest/gtest.h>

#include "commons/spline/MeshTools.h"
#include "commons/spline/SplineMeshGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/support/EngineFixture.h"

namespace korvel::Commons::Utility::Spline {
namespace {

using engine::Vector3;

class SplineMeshTest : public engine::testing::EngineFixture {
protected:
    // A straight spline of length 1 along x from (0,0,0), normal up.
    BezierSpline& UnitSpline(engine::GameObject& object) {
        auto& spline = object.AddComponent<BezierSpline>();
        auto data = std::make_shared<BezierData>();
        data->GetFrom({{0, 0, 0}, {1.0f / 3, 0, 0}, {2.0f / 3, 0, 0}, {1, 0, 0}},
                      {BezierControlPointMode::Free, BezierControlPointMode::Free}, false,
                      Vector3(0, 1, 0));
        spline.SetData(data);
        return spline;
    }
    SplineMeshGenerator& Generator(engine::GameObject& object, BezierSpline& spline) {
        auto& filter = object.AddComponent<engine::MeshFilter>();
        object.SetActive(false);
        auto& generator = object.AddComponent<SplineMeshGenerator>();
        generator.spline = &spline;
        generator.meshFilter = &filter;
        generator.stepLength = 0.25f;
        generator.width = 0.5f;
        generator.height = 0.2f;
        object.SetActive(true);
        return generator;
    }
};

TEST_F(SplineMeshTest, TheStripFollowsEverySplineUpdateFromCapToCap) {
    auto& object = engine::GameObject::Create("Road");
    BezierSpline& spline = UnitSpline(object);
    SplineMeshGenerator& generator = Generator(object, spline);
    spline.UpdateSpline();
    const std::shared_ptr<engine::Mesh> mesh = object.GetComponent<engine::MeshFilter>()->mesh();
    ASSERT_NE(mesh, nullptr);
    // Sections at 0, 0.25, 0.5, 0.75 and one closing at the end (1).
    EXPECT_EQ(generator.SectionCount(), 5);
    EXPECT_EQ(mesh->vertices.size(), 4u + 5u * 6u + 4u);
    EXPECT_EQ(mesh->subMeshCount(), 3);
    EXPECT_EQ(mesh->GetIndices(0).size(), 4u * 6u);      // top: one quad between sections
    EXPECT_EQ(mesh->GetIndices(1).size(), 4u * 12u);     // two walls
    EXPECT_EQ(mesh->GetIndices(2).size(), 12u);          // two caps
    EXPECT_EQ(mesh->normals.size(), mesh->vertices.size());
    EXPECT_EQ(mesh->GetUVs(0).size(), mesh->vertices.size());
    // Binormal of a strip along +x with normal up is -z: the left edge is +z.
    EXPECT_EQ(mesh->vertices[4 + 1], Vector3(0, 0, 0.5f));
    EXPECT_EQ(mesh->vertices[4 + 3], Vector3(0, 0, -0.5f));
    EXPECT_EQ(mesh->vertices[4 + 0], Vector3(0, -0.2f, 0.5f));  // lower edge, wall depth down
    const std::size_t last = 4 + 4 * 6;
    EXPECT_NEAR(mesh->vertices[last + 1].x, 1.0f, 1e-4f);      // the strip reaches the end
    // Caps: the start cap at 0, the end cap at 1, joined to the strip.
    EXPECT_NEAR(mesh->vertices[1].x, 0.0f, 1e-5f);
    EXPECT_NEAR(mesh->vertices.back().x, 1.0f, 1e-4f);
    // Texture v runs 0..1 over each uvStepLength along the strip.
    EXPECT_FLOAT_EQ(mesh->GetUVs(0)[4 + 6].y, 0.25f);

    spline.SetControlPoint(3, Vector3(2, 0, 0), BezierSpline::Space::Local);
    spline.UpdateSpline();  // a new sampling rebuilds the same mesh object
    EXPECT_EQ(object.GetComponent<engine::MeshFilter>()->mesh(), mesh);
    EXPECT_GT(generator.SectionCount(), 5);
    object.SetActive(false);
    const int sections = generator.SectionCount();
    spline.SetControlPoint(3, Vector3(3, 0, 0), BezierSpline::Space::Local);
    spline.UpdateSpline();  // disabled: no longer listening
    EXPECT_EQ(generator.SectionCount(), sections);
}

TEST_F(SplineMeshTest, ZeroHeightBaseAndCrossOverOffsets) {
    auto& object = engine::GameObject::Create("Road");
    object.transform().SetPosition(Vector3(30, 4, 0));  // the strip stays in local space
    BezierSpline& spline = UnitSpline(object);
    SplineMeshGenerator& generator = Generator(object, spline);
    generator.hasZeroHeightBase = true;
    spline.UpdateSpline();
    const auto& mesh = *generator.GetMesh();
    EXPECT_FLOAT_EQ(mesh.vertices[4].y, -0.2f);
    EXPECT_FLOAT_EQ(mesh.vertices[0].y, -0.2f);  // the caps' lower corners too
    EXPECT_NEAR(mesh.vertices[1].x, 0.0f, 1e-5f);  // the cap sits with the strip

    const std::vector<Vector3> before = mesh.vertices;
    generator.SetCrossOverDistance(0.3f, Vector3(0, 1, 0));
    for (int section = 0; section < generator.SectionCount(); ++section) {
        const std::size_t right = 4 + static_cast<std::size_t>(section) * 6 + 4;
        const float expected = section <= 1 ? 1.0f : 0.0f;  // sections at 0 and 0.25
        EXPECT_FLOAT_EQ(mesh.vertices[right].y - before[right].y, expected) << section;
        EXPECT_EQ(mesh.vertices[right - 3], before[right - 3]);  // left edge unchanged
    }
    generator.SetCrossOverDistance(5.0f, Vector3(0, 2, 0));  // beyond the length: every section
    for (int section = 0; section < generator.SectionCount(); ++section) {
        const std::size_t right = 4 + static_cast<std::size_t>(section) * 6 + 5;
        EXPECT_FLOAT_EQ(mesh.vertices[right].y - before[right].y, 2.0f) << section;
    }
}

TEST_F(SplineMeshTest, TheColliderStripHasACapTopAndSides) {
    auto& object = engine::GameObject::Create("Rail");
    BezierSpline& spline = UnitSpline(object);
    spline.UpdateSpline();
    const auto mesh = MeshTools::CreateBasicColliderMeshFromSpline(spline, 0.5f, 0.2f, 0.25f,
                                                                    BezierSpline::Space::Local);
    EXPECT_EQ(mesh->subMeshCount(), 1);
    EXPECT_EQ(mesh->vertices.size(), 4u + 5u * 4u);  // cap, sections at 0 .. 1
    EXPECT_EQ(mesh->GetIndices(0).size(), 6u + 4u * 18u);
    EXPECT_EQ(mesh->vertices[4 + 4 * 4], Vector3(1, 0, 0.5f));
    EXPECT_EQ(mesh->vertices[4 + 2], Vector3(0, -0.2f, -0.5f));
    ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
    EXPECT_NEAR(mesh->normals[4 + 4 * 4 + 1].magnitude(), 1.0f, 1e-5f);
}

TEST(MeshToolsTest, QuadsLargeIndexListsAndCopies) {
    std::vector<int> indices;
    MeshTools::GenerateQuad(0, 1, 2, 3, false, indices);
    MeshTools::GenerateQuad(0, 1, 2, 3, true, indices);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 1, 3, 2, 0, 2, 1, 1, 2, 3}));

    engine::testing::LogCapture log;
    engine::Mesh mesh;
    mesh.name = "Big";
    std::vector<Vector3> vertices(4, Vector3(1, 2, 3));
    std::vector<std::vector<int>> lists = {std::vector<int>(65536, 0), {0, 1, 2}};
    MeshTools::ApplyToMesh(mesh, vertices, nullptr, lists, nullptr);
    EXPECT_TRUE(log.Contains(MeshTools::kIndexWarning));
    EXPECT_EQ(mesh.GetIndices(0).size(), 65536u);  // still applied
    EXPECT_TRUE(mesh.normals.empty());
    mesh.SetUVs(5, {{1, 1}});
    mesh.colors = {engine::Color::red()};
    const auto copy = MeshTools::Clone(mesh);
    EXPECT_EQ(copy->name, "Big");
    EXPECT_EQ(copy->GetIndices(1), mesh.GetIndices(1));
    EXPECT_EQ(copy->GetUVs(5), mesh.GetUVs(5));
    EXPECT_EQ(copy->colors.size(), 1u);
    EXPECT_EQ(copy->bounds, mesh.bounds);
    EXPECT_EQ(copy->bounds.center, Vector3(1, 2, 3));

    EXPECT_EQ(MeshTools::CalculateVAlongTheLongAxis(MeshTools::SegmentData{{}, {}, {}, {}, 0.75f}, 0.25f), 1.0f);
    EXPECT_EQ(MeshTools::CalculateVAlongTheLongAxis(MeshTools::SegmentData{{}, {}, {}, {}, 0.5f}, 0.25f), 0.0f);
    EXPECT_EQ(MeshTools::CalculateVAlongTheLongAxis(3, 0.25f), 1.0f);
    EXPECT_EQ(MeshTools::CalculateVAlongTheLongAxis(4, 0.25f), 0.0f);
}

}  // namespace
}  // namespace korvel::Commons::Utility::Spline
