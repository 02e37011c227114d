// Layer overlays: requester counts, the pointer relay to the open popups
// and what happens when an element asks for an overlay its layer lacks.
#include <gtest/gtest.h>

#include "commons/sorbel/SorbelFixture.h"

namespace korvel::Commons::Sorbel::testing {
namespace {

// The overlay is raised by the first requester and lowered by the last. In between, only the count
// and the list of listeners change.
TEST_F(SorbelFixture, TwoRequestersShareTheOverlayAndATapReachesTheNewestFirst) {
    Initialize();
    EXPECT_FALSE(Overlay("Popups").IsActive());
    auto first = root.Open("Popup", std::make_shared<TestProperty>(true));
    EXPECT_TRUE(Overlay("Popups").IsActive());
    EXPECT_EQ(Count("Popups"), 1);
    auto second = root.Open("Second", std::make_shared<TestProperty>(true));
    EXPECT_EQ(Count("Popups"), 2);
    Step();

    // A real tap on the overlay, away from both cards.
    Click(10, 10);
    using Calls = std::vector<std::pair<InteractionType, int>>;
    // Priority counts back from the newest: "Second" was opened last and gets 0, "Popup" gets 1.
    // Each receives all three steps of the tap.
    EXPECT_EQ(Recording(second)->overlayCalls, (Calls{{InteractionType::PointerDown, 0},
                                                      {InteractionType::PointerUp, 0},
                                                      {InteractionType::Click, 0}}));
    EXPECT_EQ(Recording(first)->overlayCalls, (Calls{{InteractionType::PointerDown, 1},
                                                     {InteractionType::PointerUp, 1},
                                                     {InteractionType::Click, 1}}));

    ASSERT_TRUE(root.Close("Second").IsSuccess());
    EXPECT_TRUE(Overlay("Popups").IsActive());
    // The closed panel must leave the relay at once, or the next tap would still reach it.
    EXPECT_EQ(Overlay("Popups").ListenerCount(), 1u);
    EXPECT_EQ(Count("Popups"), 1);
    ASSERT_TRUE(root.Close("Popup").IsSuccess());
    EXPECT_FALSE(Overlay("Popups").IsActive());
    EXPECT_EQ(Count("Popups"), 0);
}

// The settings list "Popup" before "Second", and the panels are opened the other way round.
// Priority 0 for "Popup" can then only come from opening order.
TEST_F(SorbelFixture, AnOverlayPriorityFollowsOpeningOrderNotTemplateOrder) {
    Initialize();
    auto second = root.Open("Second", std::make_shared<TestProperty>(true));
    auto first = root.Open("Popup", std::make_shared<TestProperty>(true));
    Overlay("Popups").SendInteraction(InteractionType::Click);
    // at(0) throws when no call arrived, which fails the test instead of reading past the end.
    EXPECT_EQ(Recording(first)->overlayCalls.at(0).second, 0);
    EXPECT_EQ(Recording(second)->overlayCalls.at(0).second, 1);
}

TEST_F(SorbelFixture, APropertyWithoutOverlayNeverTouchesTheCount) {
    Initialize();
    ASSERT_TRUE(root.Open("Popup", std::make_shared<TestProperty>(false)).IsSuccess());
    // Opened with no property at all, which must count the same as a property that asks for no
    // overlay.
    ASSERT_TRUE(root.Open("Second").IsSuccess());
    EXPECT_EQ(Count("Popups"), 0);
    EXPECT_FALSE(Overlay("Popups").IsActive());
    ASSERT_TRUE(root.Close("Popup").IsSuccess());
    ASSERT_TRUE(root.Close("Second").IsSuccess());
    // Zero after both closes as well: a close that lowered the count without a matching raise
    // would show here.
    EXPECT_EQ(Count("Popups"), 0);
}

TEST_F(SorbelFixture, AnElementWhoseOverlayRaiseFailedStillClosesAndLeavesCountsAlone) {
    Initialize();
    // "Home" lives on the screen layer, which has no overlay.
    auto opened = root.Open("Home", std::make_shared<TestProperty>(true));
    // The missing overlay does not fail the open. The panel is shown without one.
    ASSERT_TRUE(opened.IsSuccess());
    EXPECT_TRUE(root.IsActive("Home"));
    // No value rather than 0, because there is no overlay to count for.
    EXPECT_EQ(root.Structure()->OverlayRequesterCount("Screens"), std::nullopt);
    auto closed = root.Close("Home");
    EXPECT_TRUE(closed.IsSuccess());
    // The third argument includes elements in transition, so this also rules out a close that
    // never finished.
    EXPECT_FALSE(root.IsActive("Home", std::nullopt, true));
    // It can be opened and closed again, and the popup layer was never touched.
    ASSERT_TRUE(root.Open("Home", std::make_shared<TestProperty>(true)).IsSuccess());
    EXPECT_TRUE(root.Close("Home").IsSuccess());
    EXPECT_EQ(Count("Popups"), 0);
}

TEST_F(SorbelFixture, AnElementOpenedWithoutPropertyLowersNoCountItDidNotRaise) {
    Initialize();
    auto popup = root.Open("Popup", std::make_shared<TestProperty>(true));
    ASSERT_TRUE(root.Close("Popup").IsSuccess());
    // The count has gone 1, 0 and now 1 again, and this last one belongs to "Second".
    ASSERT_TRUE(root.Open("Second", std::make_shared<TestProperty>(true)).IsSuccess());
    // Reopened untyped, it still holds its overlay-using property.
    ASSERT_TRUE(root.Open("Popup").IsSuccess());
    ASSERT_TRUE(root.Close("Popup").IsSuccess());
    // The remaining request is the one from "Second". Closing "Popup" on the strength of its old
    // property alone, without a matching raise, would bring the count to 0 and hide an overlay
    // still in use.
    EXPECT_EQ(Count("Popups"), 1);
    EXPECT_TRUE(Overlay("Popups").IsActive());
}

TEST_F(SorbelFixture, HidingTheOverlayForgetsItsListeners) {
    Initialize();
    auto popup = root.Open("Popup", std::make_shared<TestProperty>(true));
    // Hides the overlay directly, without closing the panel, so the empty list can only come from
    // SetState.
    Overlay("Popups").SetState(false);
    EXPECT_EQ(Overlay("Popups").ListenerCount(), 0u);
    Overlay("Popups").SendInteraction(InteractionType::Click);
    // The panel is still open, yet it hears nothing, since it was dropped from the relay.
    EXPECT_TRUE(Recording(popup)->overlayCalls.empty());
}

}  // namespace
}  // namespace korvel::Commons::Sorbel::testing
