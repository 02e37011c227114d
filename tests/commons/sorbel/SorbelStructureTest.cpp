// The built hierarchy: the root in the UI scene, the UI camera, the master
// canvas and its scaler, and per layer its canvas, roots and overlay.
#include <gtest/gtest.h>

#include "commons/sorbel/SorbelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/ui/CanvasScaler.h"

namespace korvel::Commons::Sorbel::testing {
namespace {

// Initializes the root once from the fixture's settings with two values altered, then walks the
// built objects from the top down: the scene root, the UI camera, the master canvas with its
// scaler and raycaster, and the two layers. Initialize must succeed before Structure() is
// dereferenced, so that check aborts the test on failure. At the end it opens a popup, to show
// that a new instance lands inside the hierarchy checked before.
TEST_F(SorbelFixture, TheHierarchyFollowsTheSetupParameters) {
    UiSettings settings = Settings();
    settings.SetupParameters.UiCameraDepth = 7;
    settings.SetupParameters.MatchWidthOrHeightRatio = 3.0f;  // limited to 1
    ASSERT_TRUE(root.Initialize(settings).IsSuccess());
    const UiStructure& structure = *root.Structure();
    const int uiLayer = engine::LayerMask::NameToLayer("UI");

    engine::GameObject* top = engine::GameObject::Find("[UI] Sorbel_Root");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->scene(), engine::SceneManager::GetSceneByName("UI"));
    engine::Camera& camera = *structure.UICamera();
    EXPECT_EQ(camera.gameObject().name(), "UI_Camera");
    EXPECT_TRUE(camera.orthographic());
    EXPECT_EQ(camera.depth(), 7.0f);
    // Layer indexes become mask bits by shifting: an index of 5 would give 1 << 5 = 32, so the
    // camera draws the UI layer and nothing else.
    EXPECT_EQ(camera.cullingMask(), 1 << uiLayer);
    EXPECT_EQ(camera.clearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_EQ(camera.nearClipPlane(), 90.0f);
    EXPECT_EQ(camera.farClipPlane(), 100.0f);

    engine::Canvas& master = *root.Canvas();
    EXPECT_EQ(master.gameObject().name(), "UiCanvas");
    EXPECT_EQ(master.gameObject().layer(), uiLayer);
    EXPECT_EQ(master.worldCamera(), &camera);
    // The canvas plane lies at the far clip plane of 100, within the camera's range of 90 to 100.
    EXPECT_EQ(master.planeDistance(), 100.0f);
    const auto* scaler = master.gameObject().GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution(), engine::Vector2(360, 640));
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    EXPECT_EQ(structure.MasterRaycaster()->blockingMask(), 1 << uiLayer);

    ASSERT_EQ(structure.Layers().size(), 2u);
    EXPECT_EQ(structure.LayerIndexMap().at("Screens"), 0);
    EXPECT_EQ(structure.LayerIndexMap().at("Popups"), 1);
    const UiLayer& screens = structure.Layers()[0];
    const UiLayer& popups = structure.Layers()[1];
    EXPECT_FALSE(screens.canvas->overrideSorting());
    EXPECT_TRUE(popups.canvas->overrideSorting());
    EXPECT_EQ(popups.canvas->sortingOrder(), 10);
    EXPECT_EQ(screens.elementsRoot->gameObject().name(), "[Elements]");
    EXPECT_NE(engine::GameObject::Find("[UI] Sorbel_Root/UiCanvas/Screens/[Overlay]"), nullptr);
    EXPECT_FALSE(screens.overlay);
    ASSERT_TRUE(popups.overlay);
    EXPECT_FALSE(popups.overlay->IsActive());
    EXPECT_EQ(structure.OverlayRequesterCount("Popups"), 0);
    // Popups has an overlay with no requesters yet, hence 0; Screens has none to count, hence no
    // value, although its [Overlay] object exists.
    EXPECT_EQ(structure.OverlayRequesterCount("Screens"), std::nullopt);

    // An instance sits under its layer's elements root, on the UI layer, named after its template.
    auto opened = root.Open("Popup");
    EXPECT_EQ(opened.value()->transform().parent(), &*popups.elementsRoot);
    EXPECT_EQ(opened.value()->gameObject().layer(), uiLayer);
    EXPECT_EQ(opened.value()->Id(), "Popup");
    EXPECT_EQ(opened.value()->CurrentLayer(), "Popups");
}

}  // namespace
}  // namespace korvel::Commons::Sorbel::testing
