// The UI keeps what it works out from the hierarchy between frames: every
// change to the tree (activity, order, parents, components, destroys) must
// still show in the very next frame, and rects must measure against what is
// above them now.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

// Builds small trees, draws or measures them once so that kept results exist, then changes them
// and checks what comes out. The painting cases go from Build through a Step, the change and
// another Step to Painted, which reads the order out of the last frame. The measuring cases read a
// rect straight after the change, with no frame in between. The expected numbers rest on canvases
// of 360 x 640.
class UiTreeChangesTest : public UiFixture {
protected:
    // Plain pointers that own nothing. They go stale once a case destroys the object or its
    // canvas, so each case takes a new Scene from Build.
    struct Scene {
        GameObject* screens = nullptr;
        GameObject* popups = nullptr;
        RectTransform* panel = nullptr;
        Image* back = nullptr;
        Image* front = nullptr;
        Image* popup = nullptr;
    };

    // Two canvases: a panel with two images under the popups' canvas.
    Scene Build() {
        Scene scene;
        scene.screens = &UiFactory::CreateCanvas("Screens", Vector2(360, 640));
        scene.panel = &UiFactory::CreateRect("Panel", scene.screens->transform());
        scene.back = &UiFactory::CreateImage("Back", *scene.panel, Vector2(100, 100), Color::red());
        scene.front =
            &UiFactory::CreateImage("Front", *scene.panel, Vector2(50, 50), Color::blue());
        // Sorting order 10 lifts this canvas above Screens, so Popup is painted last until a case
        // changes the order.
        scene.popups = &UiFactory::CreateCanvas("Popups", Vector2(360, 640), 1.0f, 10);
        scene.popup = &UiFactory::CreateImage("Popup", scene.popups->transform(),
                                              Vector2(80, 80), Color::green());
        return scene;
    }

    // The scene's images in the order the last frame paints them.
    std::vector<std::string> Painted() const {
        std::vector<std::string> names;
        for (const DrawItem& item : platform_.lastFrame().Items()) {
            // Other items of the frame are left out. An image with a new name must be added here,
            // or a case could not see it.
            if (item.name == "Back" || item.name == "Front" || item.name == "Popup" ||
                item.name == "New") {
                names.push_back(item.name);
            }
        }
        return names;
    }
};

TEST_F(UiTreeChangesTest, EveryChangeToTheTreeShowsInTheNextFrame) {
    using Names = std::vector<std::string>;
    // The change gets a freshly built scene, and the names run from the bottom of the picture to
    // the top.
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        Names painted;
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}, {"Back", "Front", "Popup"}},
        {"the panel deactivated", [](Scene& s) { s.panel->gameObject().SetActive(false); },
         {"Popup"}},
        {"an image deactivated", [](Scene& s) { s.back->gameObject().SetActive(false); },
         {"Front", "Popup"}},
        {"the front image moved first", [](Scene& s) { s.front->transform().SetAsFirstSibling(); },
         {"Front", "Back", "Popup"}},
        {"the back image moved to the popups' canvas",
         [](Scene& s) { s.back->transform().SetParent(&s.popups->transform(), false); },
         {"Front", "Popup", "Back"}},
        {"an image disabled", [](Scene& s) { s.front->SetEnabled(false); }, {"Back", "Popup"}},
        {"an image destroyed", [](Scene& s) { Object::Destroy(&s.back->gameObject()); },
         {"Front", "Popup"}},
        {"an image added",
         [](Scene& s) { UiFactory::CreateImage("New", *s.panel, Vector2(10, 10), Color::white()); },
         {"Back", "Front", "New", "Popup"}},
        {"a clear group added to the panel",
         [](Scene& s) { s.panel->gameObject().AddComponent<CanvasGroup>().SetAlpha(0.0f); },
         {"Popup"}},
        {"a canvas sorting above the popups added to the panel",
         [](Scene& s) {
             // Order 20 lies above the popups' 10, so the whole panel is painted after Popup,
             // while Back and Front keep their order inside it.
             auto& canvas = s.panel->gameObject().AddComponent<Canvas>();
             canvas.SetOverrideSorting(true);
             canvas.SetSortingOrder(20);
         },
         {"Popup", "Back", "Front"}},
        {"the popups' canvas disabled", [](Scene& s) { s.popups->GetComponent<Canvas>()->SetEnabled(false); },
         {"Back", "Front"}},
    };
    for (const Case& c : cases) {
        Scene scene = Build();
        Step();  // the tree as built is drawn once, so what follows is a change
        c.change(scene);
        Step();
        EXPECT_EQ(Painted(), c.painted) << c.what;
        // Both canvases go, and a frame runs, before the next case builds objects of the same
        // names; leftovers would add extra names to its list. An image moved to the other canvas
        // goes with that canvas.
        Object::Destroy(scene.screens);
        Object::Destroy(scene.popups);
        Step();
    }
}

TEST_F(UiTreeChangesTest, AMaskAddedAfterTheFirstFrameClipsTheNextOne) {
    Scene scene = Build();
    scene.panel->SetSizeDelta(Vector2(-300, -600));  // 60 x 40 in the middle
    Step();
    // No clip may exist yet, so the one found below must come from the added mask.
    for (const DrawItem* item : platform_.lastFrame().FindByName("Back")) {
        EXPECT_FALSE(item->clip.has_value());
    }
    scene.panel->gameObject().AddComponent<RectMask2D>();
    Step();
    const auto backs = platform_.lastFrame().FindByName("Back");
    // Stops here if nothing was drawn or clipped, since the lines below index the list and read
    // the optional.
    ASSERT_FALSE(backs.empty());
    ASSERT_TRUE(backs[0]->clip.has_value());
    // The panel is (360 - 300) x (640 - 600) = 60 x 40, starting at (360 - 60) / 2 = 150 and (640
    // - 40) / 2 = 300. Back is 100 x 100, so the clip is smaller than the image.
    EXPECT_EQ(*backs[0]->clip, (DrawRect{150, 300, 60, 40}));
}

TEST_F(UiTreeChangesTest, ARectMeasuresAgainstWhatIsAboveItNow) {
    GameObject& canvas = UiFactory::CreateCanvas("Canvas", Vector2(360, 640));
    RectTransform& holder = UiFactory::CreateRect("Holder", canvas.transform());
    RectTransform& parent = UiFactory::CreateRect("Parent", holder);
    parent.SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    parent.SetSizeDelta(Vector2(200, 100));
    // Left stretched over its parent, so the child's world rect equals the parent's and shows
    // every change made above it.
    RectTransform& child = UiFactory::CreateRect("Child", parent);
    RectTransform& other = UiFactory::CreateRect("Other", canvas.transform());
    other.SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    other.SetSizeDelta(Vector2(80, 40));
    Step();
    // The cases share one tree and build on each other, so their order matters: the moved parent
    // still has the size set by the case before.
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<Rect()> measure;
        Rect expected;
    };
    auto world = [&child] { return child.WorldRect(); };
    // The parent starts centred on (180, 320), so 200 x 100 begins at (80, 270), and 300 x 50 at
    // (30, 295). Moving it by (10, 20) gives (40, 315). Scaling the holder by 2 about its centre
    // doubles that offset to (20, 40) and the size to 600 x 100: the centre is (200, 360) and the
    // corner (-100, 310). Under the other parent, outside the holder, the scale no longer counts.
    const Case cases[] = {
        {"as built", [] {}, world, Rect(80, 270, 200, 100)},
        {"the parent resized", [&] { parent.SetSizeDelta(Vector2(300, 50)); }, world,
         Rect(30, 295, 300, 50)},
        {"the parent moved", [&] { parent.SetLocalPosition(Vector3(10, 20, 0)); }, world,
         Rect(40, 315, 300, 50)},
        {"the holder scaled", [&] { holder.SetLocalScale(Vector3(2, 2, 1)); }, world,
         Rect(-100, 310, 600, 100)},
        {"the child moved under another parent",
         [&] { child.SetParent(&other, false); }, world, Rect(140, 300, 80, 40)},
    };
    for (const Case& c : cases) {
        (void)c.measure();  // measured before the change, so a kept measure would show
        c.change();
        const Rect r = c.measure();
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << c.what;
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f) << c.what;
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f) << c.what;
    }
}

TEST_F(UiTreeChangesTest, ARectUnderAPlainParentMeasuresAgainstItOnceItBecomesARect) {
    GameObject& canvas = UiFactory::CreateCanvas("Canvas", Vector2(360, 640));
    // The canvas further up has a size, but a rect measures against its direct parent, and this
    // one has a plain transform.
    GameObject& plain = GameObject::Create("Plain", &canvas.transform());
    // The cast holds because the object was created with a RectTransform as its transform.
    auto& inner = static_cast<RectTransform&>(
        GameObject::CreateWithTransform<RectTransform>("Inner", &plain.transform()).transform());
    inner.Stretch();
    // Nothing rect-shaped above it: stretched over nothing.
    EXPECT_EQ(inner.rect().size(), Vector2(0, 0));
    // Only the parent's transform is swapped: the reference to the inner rect stays in use, and it
    // must measure the new parent at once, without a frame.
    plain.ReplaceTransform<RectTransform>();  // a rect of the default 100 x 100
    EXPECT_EQ(inner.rect().size(), Vector2(100, 100));
}

}  // namespace
}  // namespace engine::testing
