// World sprites seen through cameras, and their place under the UI.
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

// Builds a small world in front of an orthographic camera, steps one frame and inspects the draw
// items that come out. The fixture's constructor sets up the camera the tests share, and AddSprite
// places lettered tiles in its view. Expected pixels follow from 64 pixels to a unit and the
// screen centre at (180, 320). Items have to be read after Step(), since that is what fills the
// last frame.
class SceneRendererTest : public UiFixture {
protected:
    SceneRendererTest() {
        GameObject& eye = GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.transform().SetPosition(Vector3(0, 0, -10));
        camera_ = &eye.AddComponent<Camera>();
        camera_->SetOrthographic(true);
        camera_->SetOrthographicSize(5);  // 10 units high on a 360 x 640 screen: 64 px a unit
    }
    SpriteRenderer& AddSprite(const char* name, Vector3 at, int order) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(Sprites::Tile(name, "A", {}, {0, 0, 0, 255}, {0, 0, 0, 60}));
        sprite.SetSortingOrder(order);
        return sprite;
    }
    Camera* camera_ = nullptr;
};

TEST_F(SceneRendererTest, CameraMapsWorldToScreenAndBack) {
    EXPECT_EQ(Camera::main(), camera_);
    const Vector3 screen = camera_->WorldToScreenPoint(Vector3(1, 2, 0));
    EXPECT_NEAR(screen.x, 180 + 64, 1e-3f);
    EXPECT_NEAR(screen.y, 320 + 128, 1e-3f);
    EXPECT_NEAR(screen.z, 10, 1e-3f);
    const Vector3 back = camera_->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, 1, 1e-4f);
    EXPECT_NEAR(back.y, 2, 1e-4f);
    // In perspective the round trip has to hold too: a point 25 units along the centre ray must
    // land on the same screen x.
    camera_->SetOrthographic(false);
    const Ray ray = camera_->ScreenPointToRay(Vector3(180, 320, 0));
    EXPECT_NEAR(ray.direction.z, 1, 1e-5f);  // through the centre: straight ahead
    const Vector3 seen = camera_->WorldToScreenPoint(ray.GetPoint(25));
    EXPECT_NEAR(seen.x, 180, 1e-3f);
}

TEST_F(SceneRendererTest, SpritesSortByLayerAndOrderAndSitUnderTheUi) {
    // Added in the opposite order to their sorting orders, so creation order alone could not give
    // the expected result.
    AddSprite("Front", Vector3(1, 2, 0), 5);
    AddSprite("Back", Vector3(1, 2, 0), 1);
    SpriteRenderer& hidden = AddSprite("Hidden", Vector3(0, 0, 0), 0);
    hidden.gameObject().SetLayer(5);
    // Clears bit 5 only, so the sprite moved to layer 5 drops out while the others stay visible.
    camera_->SetCullingMask(~(1 << 5));
    GameObject& canvas = UiFactory::CreateCanvas("Canvas", Vector2(360, 640));
    canvas.GetComponent<Canvas>()->SetWorldCamera(
        &GameObject::Create("UI Camera").AddComponent<Camera>());
    // The greater depth makes this camera draw after the main one, which puts the Hud on top.
    canvas.GetComponent<Canvas>()->worldCamera()->SetDepth(1);
    UiFactory::CreateImage("Hud", canvas.transform(), Vector2(10, 10), Color::white());
    Step();
    std::vector<std::string> order;
    for (const DrawItem& item : platform_.lastFrame().Items()) {
        // Neighbouring items of one name collapse into one entry, as a sprite emits a shadow and a
        // face. If two sprites' items were interleaved, a name would appear twice and the
        // comparison would fail.
        if (order.empty() || order.back() != item.name) {
            order.push_back(item.name);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Back", "Front", "Hud"}));
    const DrawItem& front = *platform_.lastFrame().FindByName("Front")[1];  // after its shadow
    // Draw rectangles count y downwards: world (1, 2) is screen (244, 448) from the bottom, hence
    // 640 - 448 = 192 from the top. The tile is one unit, 64 pixels, centred there.
    EXPECT_EQ(front.rect, (DrawRect{244 - 32, 192 - 32, 64, 64}));
}

TEST_F(SceneRendererTest, WorldTextIsSizedInWorldUnitsAndSortsWithSprites) {
    SpriteRenderer& cell = AddSprite("Cell", Vector3(0, 0, 0), 0);
    TextRenderer& letter = cell.gameObject().AddComponent<TextRenderer>();
    letter.SetText("<b>W</b>");
    letter.SetFontSize(0.5f);
    letter.SetSortingOrder(1);
    cell.transform().SetLocalScale(Vector3(2, 2, 1));  // scale grows text and box alike
    Step();
    // Text items carry their object's name, so this finds the tile's items and the letter's
    // together.
    const auto found = platform_.lastFrame().FindByName("Cell");
    ASSERT_FALSE(found.empty());
    const DrawItem& text = *found.back();  // order 1: painted after the cell's own items
    ASSERT_EQ(text.kind, DrawKind::Text);
    // One unit at scale 2 is 128 pixels, centred on the screen; the font size of 0.5 units becomes
    // 64 pixels the same way.
    EXPECT_EQ(text.rect, (DrawRect{180 - 64, 320 - 64, 128, 128}));
    ASSERT_EQ(text.runs.size(), 1u);
    EXPECT_NEAR(text.runs[0].size, 0.5f * 128, 1e-3f);
    EXPECT_TRUE(text.runs[0].bold);
}

}  // namespace
}  // namespace engine::testing
