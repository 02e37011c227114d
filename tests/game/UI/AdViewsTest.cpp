// The ads' views when their screens cannot open: the countdown and the house ads still answer
// their callers, once, instead of leaving them waiting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commons/sorbel/Core/Sorbel.h"
#include "engine/core/Time.h"
#include "game/UI/Views/AdOverlayView.h"
#include "game/UI/Views/HouseAdPresenter.h"

namespace {

using korvel::Plovets::UI::Views::AdOverlayView;
using korvel::Plovets::UI::Views::HouseAdPresenter;

// Both tests give the views a root that can open nothing and collect each callback's bool in a
// vector, so one comparison checks the value and the number of calls. The countdown answers true
// and the house ad answers false. No frame is stepped before the vector is read, so the answer
// must arrive before the call returns.
TEST(AdViewsTest, ACountdownNoScreenHearsIsAnsweredAtOnce) {
    korvel::Commons::Sorbel::Sorbel root;  // never initialised: every open fails
    AdOverlayView view(root, nullptr);
    std::vector<bool> answers;
    view.ShowOverlay([&answers](bool shown) { answers.push_back(shown); }, true);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "the ad goes on without its countdown";
    // The callback has already run inside ShowOverlay, so hiding must not run it again and the
    // size stays 1.
    view.HideOverlay();
    EXPECT_EQ(answers.size(), 1u);
}

TEST(AdViewsTest, HouseAdsThatCannotBeDrawnEndUnwatchedOnceAndLeaveTheClockRunning) {
    korvel::Commons::Sorbel::Sorbel root;
    auto presenter = std::make_shared<HouseAdPresenter>(root);
    std::vector<bool> answers;
    presenter->PresentFullscreen(engine::AdFormat::Rewarded, "unit", 5.0f,
                                 [&answers](bool watched) { answers.push_back(watched); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(presenter->IsPresenting());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    presenter->Detach();
    presenter->PresentFullscreen(engine::AdFormat::Interstitial, "unit", 5.0f,
                                 [&answers](bool watched) { answers.push_back(watched); });
    // The first false is from the failed open, the second from the call after Detach, so each
    // request gets its own answer.
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "a detached presenter draws nothing";
    presenter->SetStripVisible(engine::AdFormat::Banner, "unit",
                               engine::AdViewPosition::BottomCenter, true);
}

}  // namespace
