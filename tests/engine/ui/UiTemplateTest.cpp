// UI templates instantiated under a parent: the copy is a UI object placed
// by its own anchors inside the parent it was given.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

// Registers a row template once, instantiates it twice under a list half the canvas wide, and runs
// a frame before measuring the copies. The expected rects come from the template's own anchors and
// size delta applied to that list.
class UiTemplateTest : public UiFixture {};

TEST_F(UiTemplateTest, RowTemplateInstancesFillTheirParentsWidth) {
    Resources::RegisterTemplate("TaskRow", [](GameObject& root) {
        Image& background = root.AddComponent<Image>();
        background.SetColor(Color::gray());
        RectTransform& rect = UiFactory::RectOf(root);
        rect.SetAnchors(Vector2(0, 1), Vector2(1, 1));
        rect.SetPivot(Vector2(0.5f, 1));
        // The anchors span the parent's top edge, so -20 is taken off the parent's width while 50
        // is the height itself.
        rect.SetSizeDelta(Vector2(-20, 50));
        UiFactory::CreateText("Caption", rect, "Task", 20, Color::black());
    });
    GameObject& canvas = UiFactory::CreateCanvas("Canvas", Vector2(360, 640));
    RectTransform& list = UiFactory::CreateRect("List", canvas.transform());
    list.SetAnchors(Vector2(0, 0), Vector2(0.5f, 1));
    list.SetSizeDelta(Vector2::zero());

    GameObject& first = Resources::Instantiate("TaskRow", &list);
    GameObject& second = Resources::Instantiate("TaskRow", &list);
    UiFactory::RectOf(second).SetAnchoredPosition(Vector2(0, -60));
    Step();
    EXPECT_EQ(first.name(), "TaskRow");
    EXPECT_EQ(&first.transform(), list.GetChild(0));
    const Rect a = UiFactory::RectOf(first).WorldRect();
    const Rect b = UiFactory::RectOf(second).WorldRect();
    // The list is 180 x 640: a row is 180 - 20 = 160 wide with 10 left on each side, and hangs
    // from 640 down to 590. The second row sits 60 lower.
    EXPECT_EQ(a, Rect(10, 590, 160, 50));
    EXPECT_EQ(b, Rect(10, 530, 160, 50));
    EXPECT_EQ(platform_.lastFrame().FindByName("Caption").size(), 2u);
}

}  // namespace
}  // namespace engine::testing
