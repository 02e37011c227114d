// The side bar's no-ads widget button: its press plays the button feedback and opens nothing,
// and the bar shows and hides it as the no-ads widget.
#include "game/UI/Views/SideMenu/NoAdsButton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using korvel::Plovets::UI::Views::SideMenu::NoAdsButton;

class NoAdsButtonTest : public engine::testing::UiFixture {};

TEST_F(NoAdsButtonTest, APressPlaysTheFeedbackAndTheBarShowsAndHidesIt) {
    auto& button = engine::GameObject::Create("NoAdsButton").AddComponent<NoAdsButton>();
    int feedback = 0;
    button.buttonFeedback = [&feedback] { ++feedback; };
    button.OpenNoAdsOfferPopup();
    EXPECT_EQ(feedback, 1);
    EXPECT_EQ(button.Type(), korvel::Plovets::Metagame::WidgetType::NoAds);
    button.Hide();
    EXPECT_FALSE(button.gameObject().activeSelf());
    button.Show();
    EXPECT_TRUE(button.gameObject().activeSelf());
    // Without its feedback wired a press is still safe.
    button.buttonFeedback = nullptr;
    button.OpenNoAdsOfferPopup();
}

}  // namespace
