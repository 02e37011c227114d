// What the pointer reaches: topmost canvas first, raycast targets, canvas
// groups, clipping, and raycaster-less canvases.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {
namespace {

class UiRaycastTest : public UiFixture {
protected:
    UiRaycastTest() {
        GameObject& canvas = UiFactory::CreateCanvas("Screens", Vector2(360, 640));
        button_ = &UiFactory::CreateButton("Button", canvas.transform(), Vector2(200, 100), "Go");
        button_->onClick.Subscribe([this] { ++clicks_; });
        // A second canvas, above the first, with a full-screen blocker.
        GameObject& popups = UiFactory::CreateCanvas("Popups", Vector2(360, 640), 1.0f, 10);
        blocker_ = &UiFactory::CreateImage("Blocker", popups.transform(), Vector2::zero(),
                                           Color(0, 0, 0, 0.5f));
        UiFactory::RectOf(blocker_->gameObject()).Stretch();
        group_ = &popups.AddComponent<CanvasGroup>();
        Step();
    }

    GameObject* HitAtCentre() {
        const auto hits = UiSystem::Raycast(Vector2(180, 320), Screen());
        return hits.empty() ? nullptr : hits.front().gameObject;
    }

    Button* button_ = nullptr;
    Image* blocker_ = nullptr;
    CanvasGroup* group_ = nullptr;
    int clicks_ = 0;
};

TEST_F(UiRaycastTest, AnOverlayOnAHigherCanvasStopsTheClick) {
    EXPECT_EQ(HitAtCentre(), &blocker_->gameObject());
    Click(180, 320);
    EXPECT_EQ(clicks_, 0);
}

TEST_F(UiRaycastTest, WhatLetsThePointerThroughTheOverlay) {
    struct Case {
        const char* what;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"group does not block raycasts", [this] { group_->SetBlocksRaycasts(false); }},
        {"image is no raycast target", [this] { blocker_->SetRaycastTarget(false); }},
        {"overlay object inactive", [this] { blocker_->gameObject().SetActive(false); }},
        {"canvas without raycaster",
         [this] { group_->GetComponent<GraphicRaycaster>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        group_->SetBlocksRaycasts(true);
        blocker_->SetRaycastTarget(true);
        blocker_->gameObject().SetActive(true);
        group_->GetComponent<GraphicRaycaster>()->SetEnabled(true);
        c.apply();
        clicks_ = 0;
        Click(180, 320);
        EXPECT_EQ(clicks_, 1) << c.what;
    }
}

TEST_F(UiRaycastTest, AnInvisibleGroupStillBlocksWhileItBlocksRaycasts) {
    group_->SetAlpha(0.0f);
    Click(180, 320);
    EXPECT_EQ(clicks_, 0);
    EXPECT_TRUE(platform_.lastFrame().FindByName("Blocker").empty());  // not drawn
}

TEST_F(UiRaycastTest, ANonInteractableGroupTurnsItsButtonsOff) {
    blocker_->gameObject().SetActive(false);
    CanvasGroup& buttonGroup = button_->gameObject().AddComponent<CanvasGroup>();
    buttonGroup.SetInteractable(false);
    Click(180, 320);
    EXPECT_EQ(clicks_, 0);
    button_->Click();  // a click from code obeys the same rule
    EXPECT_EQ(clicks_, 0);
    buttonGroup.SetInteractable(true);
    button_->Click();
    EXPECT_EQ(clicks_, 1);
}

TEST_F(UiRaycastTest, OverrideSortingLiftsANestedCanvasAboveLaterSiblings) {
    blocker_->gameObject().SetActive(false);
    GameObject& canvas = *GameObject::Find("Screens");
    // Two full-screen images: "Back" nested in an overriding canvas with order 5,
    // "Front" after it in the hierarchy but on the root canvas (order 0).
    RectTransform& holder = UiFactory::CreateRect("Holder", canvas.transform());
    Canvas& nested = holder.gameObject().AddComponent<Canvas>();
    holder.gameObject().AddComponent<GraphicRaycaster>();
    Image& back = UiFactory::CreateImage("Back", holder, Vector2::zero(), Color::red());
    UiFactory::RectOf(back.gameObject()).Stretch();
    Image& front =
        UiFactory::CreateImage("Front", canvas.transform(), Vector2::zero(), Color::blue());
    UiFactory::RectOf(front.gameObject()).Stretch();
    Step();
    EXPECT_EQ(HitAtCentre(), &front.gameObject());
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(5);
    Step();
    EXPECT_EQ(HitAtCentre(), &back.gameObject());
    const auto& items = platform_.lastFrame().Items();
    EXPECT_EQ(items.back().name, "Back");
}

TEST_F(UiRaycastTest, AMaskClipsHitsToItsRectangle) {
    blocker_->gameObject().SetActive(false);
    // Shrink a mask around the button to its left half.
    GameObject& canvas = *GameObject::Find("Screens");
    RectTransform& mask = UiFactory::CreateRect("Mask", canvas.transform());
    mask.gameObject().AddComponent<RectMask2D>();
    mask.SetAnchors(Vector2(0, 0), Vector2(0.5f, 1));
    mask.SetSizeDelta(Vector2::zero());
    button_->transform().SetParent(&mask, true);
    Step();
    Click(150, 320);
    EXPECT_EQ(clicks_, 1);
    Click(220, 320);  // on the button, outside the mask
    EXPECT_EQ(clicks_, 1);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Counts clicks that reach a scene object.
class ClickCounter : public Component, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

TEST_F(UiRaycastTest, TheUiIsAskedBeforeTheSceneBelowIt) {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5.0f);  // 64 px a unit on 360 x 640
    eye.AddComponent<Physics2DRaycaster>();
    GameObject& piece = GameObject::Create("Piece");
    piece.AddComponent<BoxCollider2D>();  // a unit square at the centre
    ClickCounter& counter = piece.AddComponent<ClickCounter>();
    Step();
    Click(180, 320);  // the popup's blocker covers the piece
    EXPECT_EQ(counter.clicks, 0);
    blocker_->gameObject().SetActive(false);
    // The button of the screen canvas is over the piece too: it takes the click.
    Click(180, 320);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(counter.clicks, 0);
    button_->gameObject().SetActive(false);
    Click(180, 320);
    EXPECT_EQ(counter.clicks, 1);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// The quick test of whether any target lies under the point must follow targets as they
// come, go, move and stop being targets, within the same frame.
TEST_F(UiFixture, HitsFollowTargetsThatAppearMoveAndGoWithinAFrame) {
    GameObject& canvas = UiFactory::CreateCanvas("Canvas", Vector2(360, 640));
    Step();
    const Vector2 point(40, 40);
    auto hit = [&] { return !UiSystem::Raycast(point, Screen()).empty(); };
    EXPECT_FALSE(hit());
    Image& image = UiFactory::CreateImage("Corner", canvas.transform(), Vector2(60, 60),
                                          Color::white());
    RectTransform& rect = UiFactory::RectOf(image.gameObject());
    rect.SetAnchors(Vector2::zero(), Vector2::zero());
    rect.SetPivot(Vector2::zero());
    rect.SetAnchoredPosition(Vector2::zero());
    UiSystem::Layout(Screen());
    EXPECT_TRUE(hit()) << "a target made this frame";
    image.SetRaycastTarget(false);
    EXPECT_FALSE(hit()) << "no longer a target";
    image.SetRaycastTarget(true);
    image.SetEnabled(false);
    EXPECT_FALSE(hit()) << "disabled";
    image.SetEnabled(true);
    EXPECT_TRUE(hit()) << "enabled again";
    rect.SetAnchoredPosition(Vector2(200, 200));
    UiSystem::Layout(Screen());
    EXPECT_FALSE(hit()) << "moved away";
}

}  // namespace
}  // namespace engine::testing
