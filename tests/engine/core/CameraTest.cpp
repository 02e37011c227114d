// Camera conversions between world, screen and viewport points, and rays
// through screen points.
#include "engine/core/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Places cameras in a world shown on an 800 by 400 screen and checks conversions in both
// directions. The orthographic test compares with coordinates worked out by hand, while the
// perspective test converts a point to the screen and back and casts a ray through it. The last
// test covers how the main camera is chosen by tag and enabled state.
class CameraTest : public EngineFixture {
protected:
    CameraTest() { platform_.SetScreenSize(800, 400); }

    Camera& Make(bool orthographic, Vector3 at, Quaternion rotation = Quaternion::identity()) {
        GameObject& object = GameObject::Create("Camera");
        object.transform().SetPosition(at);
        object.transform().SetRotation(rotation);
        auto& camera = object.AddComponent<Camera>();
        camera.SetOrthographic(orthographic);
        return camera;
    }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraTest, OrthographicCameraMapsItsViewOntoTheScreen) {
    Camera& camera = Make(true, {1.0f, 2.0f, -10.0f});
    camera.SetOrthographicSize(5.0f);  // 10 high, 20 wide on a 2:1 screen
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    ExpectNear(camera.WorldToScreenPoint({1.0f, 2.0f, 0.0f}), {400.0f, 200.0f, 10.0f});
    // The point is 10 right of and 5 above the camera, exactly half the view each way, so it lands
    // on the top right corner. The third value is the distance in front of the camera: 5 + 10 =
    // 15.
    ExpectNear(camera.WorldToScreenPoint({11.0f, 7.0f, 5.0f}), {800.0f, 400.0f, 15.0f});
    ExpectNear(camera.ScreenToWorldPoint({0.0f, 0.0f, 10.0f}), {-9.0f, -3.0f, 0.0f});
    // Viewport x 0.75 is a quarter of the 20-unit width right of centre: 1 + 5 = 6. Depth 3 from z
    // -10 gives -7.
    ExpectNear(camera.ViewportToWorldPoint({0.75f, 0.5f, 3.0f}), {6.0f, 2.0f, -7.0f});
    ExpectNear(camera.WorldToViewportPoint({6.0f, 2.0f, -7.0f}), {0.75f, 0.5f, 3.0f});
    const Ray ray = camera.ScreenPointToRay({200.0f, 100.0f, 0.0f});
    // The pixel lies a quarter of the screen left of and below centre, so 5 and 2.5 units away.
    // The ray starts on the near plane, not at the camera.
    ExpectNear(ray.origin, {-4.0f, -0.5f, -10.0f + camera.nearClipPlane()});
    ExpectNear(ray.direction, {0.0f, 0.0f, 1.0f});
}

TEST_F(CameraTest, PerspectiveCameraRaysPassThroughThePointsTheyShow) {
    Camera& camera = Make(false, {0.0f, 10.0f, -5.0f}, Quaternion::Euler(60.0f, 0.0f, 0.0f));
    camera.SetFieldOfView(50.0f);
    const Vector3 world{3.0f, 0.0f, 4.0f};
    const Vector3 screen = camera.WorldToScreenPoint(world);
    ExpectNear(camera.ScreenToWorldPoint(screen), world);
    const Ray ray = camera.ScreenPointToRay(screen);
    // Projects the point onto the ray to get its distance along it, which relies on a direction of
    // length 1. A ray that missed the point would give a different position below.
    const float along = Vector3::Dot(world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), world);
    // The centre of the screen looks straight down the camera's forward axis.
    const Ray centre = camera.ScreenPointToRay({400.0f, 200.0f, 0.0f});
    ExpectNear(centre.direction, camera.transform().forward());
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera& other = Make(true, {});
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& main = Make(true, {});
    main.gameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Disabling a camera removes it from this list too, not just from the choice of main.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{&other});
}

}  // namespace
}  // namespace engine
