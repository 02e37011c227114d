// Controls driven headless: the slider's handle, toggles, scroll views,
// layout groups, image fills and labels as they reach the draw list.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

// Builds controls under one canvas, changes them through setters or queued platform input, and
// checks the resulting geometry, events and draw items. Queued input takes effect when a frame is
// stepped, so the tests queue first, step, then read. Pointer positions count y down from the top
// of the screen, while world rects count it up from the bottom.
class ControlsTest : public UiFixture {
protected:
    // The canvas reference size equals the headless screen, so one canvas unit is one pixel and
    // the expected numbers need no scaling. A centred control has its middle at (180, 320).
    ControlsTest() : canvas_(UiFactory::CreateCanvas("Canvas", Vector2(360, 640))) {}
    GameObject& canvas_;
};

TEST_F(ControlsTest, SliderHandleIsInPlaceRightAfterASet) {
    // 300 wide, handles 40 wide: the handle's centre travels over 260.
    Slider& slider = UiFactory::CreateSlider("Slider", canvas_.transform(), Vector2(300, 40));
    Step();
    std::vector<float> reported;
    slider.onValueChanged.Subscribe([&](float v) { reported.push_back(v); });
    // The slider is centred at 180, so its left edge is at 30 and the handle's centre starts half
    // a handle further in, at 50.
    const float left = 180 - 150 + 20;
    for (float value : {0.0f, 0.25f, 1.0f}) {
        // No frame is stepped between setting and checking: the handle and fill must move within
        // the call. At 0.25 the handle is at 50 + 65 = 115 and the fill is 75 wide.
        slider.SetValue(value);
        EXPECT_NEAR(slider.handleRect()->position().x, left + 260 * value, 1e-3f) << value;
        EXPECT_NEAR(slider.fillRect()->WorldRect().width, 300 * value, 1e-3f) << value;
    }
    slider.SetValue(1.0f);  // unchanged: no event
    slider.SetValue(7.0f);  // limited to the range: still 1, no event
    slider.SetValueWithoutNotify(0.5f);
    // The first SetValue(0) is missing too, because the slider already stood at 0.
    EXPECT_EQ(reported, (std::vector<float>{0.25f, 1.0f}));
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    // 3.4 rounds to 3, which is 0.3 of the range 0 to 10, and 0.3 x 260 = 78.
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.value(), 3.0f);
    EXPECT_NEAR(slider.handleRect()->position().x, left + 78, 1e-3f);
}

TEST_F(ControlsTest, DraggingTheSliderSetsItsValue) {
    Slider& slider = UiFactory::CreateSlider("Slider", canvas_.transform(), Vector2(300, 40));
    Step();
    // Press at the left end of the handle's travel, drag three quarters along.
    Press(50, 320);
    Step();
    EXPECT_NEAR(slider.value(), 0.0f, 1e-3f);
    // 195 is three quarters of the 260 travel. The move and the release are handled in the same
    // frame, and the value must still follow the move.
    MoveTo(50 + 195, 320);
    Release(50 + 195, 320);
    Step();
    EXPECT_NEAR(slider.value(), 0.75f, 1e-3f);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheck) {
    Toggle& toggle = UiFactory::CreateToggle("Toggle", canvas_.transform(), Vector2(200, 40), "On");
    std::vector<bool> reported;
    toggle.onValueChanged.Subscribe([&](bool on) { reported.push_back(on); });
    Step();
    // The check graphic is hidden by disabling it, so its enabled flag mirrors the toggle's state.
    EXPECT_FALSE(toggle.graphic()->enabled());
    Click(180, 320);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(toggle.graphic()->enabled());
    // Switching off silently keeps the list at one entry; the next click, on a toggle that is not
    // interactable, must neither flip it nor report.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetInteractable(false);
    Click(180, 320);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(reported, (std::vector<bool>{true}));
}

TEST_F(ControlsTest, ScrollViewNormalisedPositionMovesTheContent) {
    ScrollRect& scroll =
        UiFactory::CreateScrollView("List", canvas_.transform(), Vector2(216, 316));
    for (int i = 0; i < 10; ++i) {
        RectTransform& row = UiFactory::CreateRect("Row", *scroll.content());
        row.gameObject().AddComponent<LayoutElement>().SetPreferredHeight(92);
    }
    std::vector<Vector2> reported;
    scroll.onValueChanged.Subscribe([&](Vector2 v) { reported.push_back(v); });
    Step();
    // Viewport 300 high (8 inset); content 10 x 92 + 9 x 8 = 992, so 692 hidden.
    EXPECT_FLOAT_EQ(scroll.content()->rect().height, 992);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f);  // top shown
    // World y grows upwards, so scrolling down the list raises the content's top edge; later
    // checks measure that rise from here.
    const float topBefore = scroll.content()->WorldRect().yMax();
    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(scroll.content()->WorldRect().yMax() - topBefore, 692, 1e-3f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-4f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 0.0f, 1e-4f);
    // Dragging upwards past the end stays clamped at the bottom.
    scroll.SetVerticalNormalizedPosition(0.5f);
    // The pointer travels from 400 to 100, which is 300 pixels up the screen, and ends outside the
    // viewport. Halfway is 346, and 346 + 300 = 646 is still under the 692 hidden, so the full
    // drag distance counts.
    Press(180, 400);
    MoveTo(180, 380);
    MoveTo(180, 100);
    Release(180, 100);
    Step();
    EXPECT_NEAR(scroll.content()->WorldRect().yMax() - topBefore, 346 + 300, 1e-3f);
}

// The wheel over the list scrolls it by the sensitivity per notch: towards the player shows
// what lies below, away shows what lies above, and it stops at either end.
TEST_F(ControlsTest, TheWheelOverAScrollViewScrollsItWithinItsEnds) {
    ScrollRect& scroll =
        UiFactory::CreateScrollView("List", canvas_.transform(), Vector2(216, 316));
    for (int i = 0; i < 10; ++i) {
        RectTransform& row = UiFactory::CreateRect("Row", *scroll.content());
        row.gameObject().AddComponent<LayoutElement>().SetPreferredHeight(92);
    }
    scroll.SetScrollSensitivity(50.0f);
    Step();
    const float topBefore = scroll.content()->WorldRect().yMax();
    // Returns the total rise since the start, not the change from one call, so the expected values
    // below build on each other.
    auto wheel = [&](float notches) {
        platform_.QueueWheel({180.0f, 320.0f, 0.0f, notches});
        Step();
        return scroll.content()->WorldRect().yMax() - topBefore;
    };
    // Two notches at 50 each give 100, and half a notch back leaves 75. The 100-notch turns ask
    // for 5000, far beyond the 692 available, and so test both ends.
    EXPECT_NEAR(wheel(-2.0f), 100.0f, 1e-3f) << "two notches towards the player";
    EXPECT_NEAR(wheel(0.5f), 75.0f, 1e-3f) << "half a notch back";
    EXPECT_NEAR(wheel(-100.0f), 692.0f, 1e-3f) << "held at the bottom";
    EXPECT_NEAR(wheel(100.0f), 0.0f, 1e-3f) << "held at the top";
    // Beside the list the wheel reaches nothing of it.
    platform_.QueueWheel({10.0f, 10.0f, 0.0f, -3.0f});
    // The list covers x from 72 to 288, so x = 10 misses it; three notches over it would have
    // moved the content by 150.
    Step();
    EXPECT_NEAR(scroll.content()->WorldRect().yMax(), topBefore, 1e-3f);
}

TEST_F(ControlsTest, LayoutGroupSpacingShowsOnTheNextFrame) {
    RectTransform& row = UiFactory::CreateRect("Row", canvas_.transform());
    HorizontalLayoutGroup& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    // Without this the spare width would be shared out and the cells would not keep their
    // preferred 50. Height expansion stays at its default, which is why a cell is as tall as the
    // row.
    layout.SetChildForceExpandWidth(false);
    layout.SetPadding(LayoutPadding{20, 0, 0, 0});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) {
        RectTransform& cell = UiFactory::CreateRect("Cell", row);
        cell.gameObject().AddComponent<LayoutElement>().SetPreferredWidth(50);
        cells.push_back(&cell);
    }
    RectTransform& ignored = UiFactory::CreateRect("Ignored", row);
    ignored.gameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    Step();
    // Each cell starts 50 + 10 after the one before, counting from the left padding of 20.
    EXPECT_FLOAT_EQ(cells[0]->WorldRect().x, 20);
    EXPECT_FLOAT_EQ(cells[1]->WorldRect().x, 80);
    EXPECT_FLOAT_EQ(cells[2]->WorldRect().x, 140);
    EXPECT_FLOAT_EQ(cells[2]->WorldRect().height, 640);
    EXPECT_FLOAT_EQ(ignored.WorldRect().width, 360);  // left as it was
    layout.SetSpacing(11);
    cells[1]->gameObject().SetActive(false);
    Step();
    // An inactive cell takes up neither width nor a gap: 20 + 50 + 11 = 81.
    EXPECT_FLOAT_EQ(cells[2]->WorldRect().x, 81);
}

TEST_F(ControlsTest, ImageFillAndLabelMarkupReachTheDrawList) {
    Image& bar =
        UiFactory::CreateImage("Bar", canvas_.transform(), Vector2(200, 20), Color::green());
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Radial360);
    bar.SetFillOrigin(FillOrigin::Top);
    // Out-of-range amounts are limited on setting, so 1.7 reads back as 1.
    bar.SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f);
    bar.SetFillAmount(0.4f);
    Text& label = UiFactory::CreateText("Label", canvas_.transform(), "a<b>b</b><size=50%>c</size>",
                                        30, Color::white());
    Step();
    const auto bars = platform_.lastFrame().FindByName("Bar");
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->fill.method, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(bars[0]->fill.amount, 0.4f);
    // Centred on the screen: (360 - 200) / 2 = 80 and (640 - 20) / 2 = 310.
    EXPECT_EQ(bars[0]->rect, (DrawRect{80, 310, 200, 20}));
    const auto labels = platform_.lastFrame().FindByName("Label");
    ASSERT_EQ(labels.size(), 1u);
    // The markup splits the label into three runs: plain a, bold b, and c at half of 30, which is
    // 15.
    ASSERT_EQ(labels[0]->runs.size(), 3u);
    EXPECT_TRUE(labels[0]->runs[1].bold);
    EXPECT_FLOAT_EQ(labels[0]->runs[2].size, 15.0f);
    label.SetColor(Color(1, 1, 1, 0.5f));
    Step();
    // Half alpha is 127.5 on the 0 to 255 scale and rounds up to 128.
    EXPECT_EQ(platform_.lastFrame().FindByName("Label")[0]->runs[0].color.a, 128);
}

}  // namespace
}  // namespace engine::testing
