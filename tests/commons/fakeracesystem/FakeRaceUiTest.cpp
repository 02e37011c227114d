// The race UI's texts, reward pool, chip pools, button and controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "commons/fakeracesystem/Ui/FakeRaceButtonBase.h"
#include "commons/fakeracesystem/Ui/FakeRaceUIControllerBase.h"
#include "commons/fakeracesystem/Ui/FakeRaceUIUtility.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

using namespace korvel::Commons::FakeRaceSystem;
using namespace korvel::Commons::FakeRaceSystem::Ui;

// Checks the race UI from plain text functions up to the controller that ties button and view
// together. The text and reward pool tests need no scene, while those using FakeRaceUiTest build
// game objects for chips, texts and images. Chips go from a counting factory to a shelf and back
// into the pool. Race updates reach the button directly in one test and through the controller in
// another, where a recording view shows what was passed on.
TEST(FakeRaceUiTextTest, OrdinalsTimesAndRewardTexts) {
    // The last two digits decide before the last one does: 111 ends in 11 and takes th, while 101
    // ends in 01 and takes st. Zero and negative numbers get no suffix.
    const std::pair<int, const char*> ordinals[] = {{-2, "-2"}, {0, "0"},    {1, "1st"},  {2, "2nd"},
                                                    {3, "3rd"}, {4, "4th"},  {11, "11th"}, {12, "12th"},
                                                    {13, "13th"}, {22, "22nd"}, {101, "101st"}, {111, "111th"}};
    for (const auto& [number, text] : ordinals)
        EXPECT_EQ(FakeRaceUIUtility::GetOrdinalSuffix(number), text) << number;
    // 125 seconds are 2 minutes and 5 seconds, each padded to two digits. There is no hours part,
    // so 3600 reads as 60 minutes.
    EXPECT_EQ(FakeRaceUIUtility::GetTimeText(125), "02:05");
    EXPECT_EQ(FakeRaceUIUtility::GetTimeText(3600), "60:00");
    EXPECT_EQ(FakeRaceUIUtility::GetTimeText(0), "00:00");

    // The first flag splits the amount into minutes and seconds, so 1805 becomes 30 and 5 for the
    // two placeholders. The second flag leaves the reward without any text.
    EXPECT_EQ(FakeRaceUIUtility::GetRewardText({"coin", "{0} coins", false, false, {}}, 150), "150 coins");
    EXPECT_EQ(FakeRaceUIUtility::GetRewardText({"lives", "{0}m {1:02}s", true, false, {}}, 1805), "30m 05s");
    EXPECT_EQ(FakeRaceUIUtility::GetRewardText({"badge", "{0}", false, true, {}}, 3), "");
    // A format that does not fit falls back to the number rather than failing the panel.
    EXPECT_EQ(FakeRaceUIUtility::GetRewardText({"coin", "{0:q}", false, false, {}}, 7), "7");
}

TEST(FakeRaceUiTextTest, TheRewardPoolSumsEachNameInFirstSeenOrder) {
    FakeRaceRewardData data;
    // Coins add up over the three places as 100 + 50 - 20 = 130. The hammer's 0 in first place
    // does not enter it, so it joins with the 2 from second place. The gem never has an amount
    // above 0 and stays out.
    data.participantRewards = {{{{"coin", 100}, {"hammer", 0}}},
                               {{{"coin", 50}, {"hammer", 2}}},
                               {{{"coin", -20}, {"gem", 0}}}};
    const auto pool = FakeRaceUIUtility::GetRewardPool(data);
    ASSERT_EQ(pool.size(), 2u);  // a name enters only with an amount above 0
    EXPECT_EQ(pool[0].rewardName, "coin");
    EXPECT_EQ(pool[0].amount, 130);  // later amounts are added whatever their sign
    EXPECT_EQ(pool[1].rewardName, "hammer");
    EXPECT_EQ(pool[1].amount, 2);
}

class FakeRaceUiTest : public engine::testing::EngineFixture {
protected:
    // The factory keeps the pointer to the counter, so the caller's int must outlive the utility.
    // Counting calls is how the test tells a new chip from one taken out of the pool.
    FakeRaceUIUtility::Settings Settings(int* made) {
        FakeRaceUIUtility::Settings settings;
        idle = &engine::GameObject::Create("Idle");
        settings.rewardContainerParent = &idle->transform();
        settings.poolRewardContainer = [made](engine::Transform& parent) -> RewardContainer& {
            ++*made;
            auto& chip = engine::GameObject::Create("Chip").AddComponent<RewardContainer>();
            chip.transform().SetParent(&parent, false);
            auto& text = engine::GameObject::Create("Amount").AddComponent<engine::Text>();
            text.transform().SetParent(&chip.transform(), false);
            // The chip has to know its text object, because the amount is read back through this
            // handle.
            chip.amountText = &text;
            return chip;
        };
        // Coin is listed twice with different formats, so the text of a coin chip shows which
        // entry was kept.
        settings.rewardRepresentationList = {{"coin", "{0}", false, false, {}},
                                             {"hammer", "x{0}", false, false, {}},
                                             {"coin", "again {0}", false, false, {}}};
        return settings;
    }
    engine::GameObject* idle = nullptr;
};

TEST_F(FakeRaceUiTest, ChipsAreMadeOnceAndComeBackHiddenUnderTheIdleParent) {
    int made = 0;
    FakeRaceUIUtility utility(Settings(&made));
    // The representations are mapped before anything is looked up by reward name, including the
    // lookups made by FillChips.
    utility.InitializeRewardIconMap();
    EXPECT_EQ(utility.GetRewardRepresentationData("coin")->rewardFormat, "{0}") << "the first kept";
    EXPECT_TRUE(utility.GetPoolRewardContainer(0).empty());
    auto& shelf = engine::GameObject::Create("Shelf");

    FakeRaceUIUtility::Chips taken;
    // Capturing starts after the icon map is built, so the single message expected below can only
    // come from filling the chips.
    engine::testing::LogCapture log;
    utility.FillChips({{"coin", 150}, {"gem", 5}, {"hammer", 0}, {"hammer", 3}}, &shelf.transform(), true,
                      taken, true);
    ASSERT_EQ(taken.size(), 2u) << "the gem has no representation, the zero hammer is not shown";
    // Three amounts are above zero, and three chips are made, although the gem without a
    // representation leaves only two on the shelf.
    EXPECT_EQ(made, 3);
    EXPECT_EQ(taken[0].Get()->amountText.Get()->text(), "150");
    EXPECT_EQ(taken[1].Get()->amountText.Get()->text(), "x3");
    EXPECT_EQ(taken[0].Get()->transform().parent(), &shelf.transform());
    EXPECT_TRUE(taken[0].Get()->gameObject().activeSelf());
    EXPECT_EQ(log.Count(engine::LogType::Log), 1);
    EXPECT_EQ(shelf.transform().childCount(), 2);

    // The handles in taken stay usable after the return, which lets the test look at the same chip
    // once it is hidden.
    utility.ReturnPoolRewardContainer(taken);
    EXPECT_EQ(shelf.transform().childCount(), 0);
    EXPECT_FALSE(taken[0].Get()->gameObject().activeSelf());
    // Two returned chips and the one that was never shown cover this request, so the factory is
    // not called again.
    auto again = utility.GetPoolRewardContainer(3);
    EXPECT_EQ(again.size(), 3u);
    EXPECT_EQ(made, 3) << "pooled chips are used again";
    // All three chips are still out, so one more must be made. The call stands left of && so that
    // it has run before made is compared.
    EXPECT_TRUE(utility.GetPoolRewardContainer(1).size() == 1u && made == 4);
}

TEST_F(FakeRaceUiTest, TheButtonShowsTimeLeftJoinAndFinished) {
    auto& button = engine::GameObject::Create("Race").AddComponent<FakeRaceButtonBase>();
    auto& text = engine::GameObject::Create("Time").AddComponent<engine::Text>();
    auto& fill = engine::GameObject::Create("Fill").AddComponent<engine::Image>();
    button.timeText = &text;
    button.percentFillImage = &fill;
    // 125 of 600 seconds fill about 0.208 of the image. The button writes its time as 2m 05s,
    // unlike the 02:05 of GetTimeText.
    button.OnRaceRemainingTimeUpdated(125, 600);
    EXPECT_EQ(text.text(), "2m 05s");
    EXPECT_NEAR(fill.fillAmount(), 0.208f, 0.001f);
    button.OnRaceRemainingTimeUpdated(10, 0);
    EXPECT_EQ(fill.fillAmount(), 0.0f) << "no duration, no fill";

    // The cases run in this order on one button, and the later ones build on it. Locked, OnGoing
    // and NA change only whether the button is shown, so they still carry the text and full fill
    // left by Finished.
    const struct {
        RaceState state;
        bool shown;
        const char* text;
        float fill;
    } cases[] = {{RaceState::NotStarted, true, "Join!", 0.0f},
                 {RaceState::Finished, true, "Finished!", 1.0f},
                 {RaceState::Locked, false, "Finished!", 1.0f},
                 {RaceState::OnGoing, true, "Finished!", 1.0f},  // the time text is left alone
                 {RaceState::NA, false, "Finished!", 1.0f}};
    for (const auto& c : cases) {
        button.OnRaceStateUpdated(c.state);
        EXPECT_EQ(button.gameObject().activeSelf(), c.shown) << static_cast<int>(c.state);
        EXPECT_EQ(text.text(), c.text) << static_cast<int>(c.state);
        EXPECT_EQ(fill.fillAmount(), c.fill) << static_cast<int>(c.state);
    }
}

// Notes each call in the order it arrives. The race system it is offered is ignored, since the
// test calls the controller itself and no race is running.
class RecordingView final : public IFakeRaceView {
public:
    int opened = 0;
    std::vector<RaceState> states;
    std::vector<std::pair<int, int>> times;
    int rankings = 0;
    void OnRaceRemainingTimeUpdated(std::int32_t r, std::int32_t d) override { times.emplace_back(r, d); }
    void OnRaceStateUpdated(RaceState s) override { states.push_back(s); }
    void SetFakeRaceSystem(std::weak_ptr<IFakeRaceSystem>) override {}
    void Open() override { ++opened; }
    void OnRaceRankingsUpdated() override { ++rankings; }
};

TEST_F(FakeRaceUiTest, TheControllerOpensTheViewOnAPressAndForwardsTheRace) {
    auto& button = engine::GameObject::Create("Race").AddComponent<FakeRaceButtonBase>();
    auto& text = engine::GameObject::Create("Time").AddComponent<engine::Text>();
    button.timeText = &text;
    auto view = std::make_shared<RecordingView>();
    // The same button goes in twice, once as a component handle and once directly. Nothing else is
    // called before the press, so building the controller must be enough to connect it to the
    // view.
    auto controller = std::make_shared<FakeRaceUIControllerBase>(
        view, engine::Handle<engine::Component>(&button), &button);
    button.OnButtonCommand();
    EXPECT_EQ(view->opened, 1);
    // One update has to reach both receivers: the view records the pair 61 and 120, while the
    // button turns 61 seconds into 1m 01s.
    controller->OnRaceRemainingTimeUpdated(61, 120);
    controller->OnRaceStateUpdated(RaceState::OnGoing);
    controller->OnRaceRankingsUpdated();
    EXPECT_EQ(view->times, (std::vector<std::pair<int, int>>{{61, 120}}));
    EXPECT_EQ(view->states, std::vector<RaceState>{RaceState::OnGoing});
    EXPECT_EQ(view->rankings, 1);
    EXPECT_EQ(text.text(), "1m 01s");

    // There are 12 icons, numbered from 1. Asking for 20 gives 12 rather than repeats, and asking
    // for 0 gives an empty list. The set drops duplicates, so equal sizes mean that all are
    // distinct.
    for (int count : {4, 12, 20, 0}) {
        const auto icons = controller->GetUniqueIconList(count);
        EXPECT_EQ(icons.size(), static_cast<std::size_t>(std::min(count, 12)));
        const std::set<int> distinct(icons.begin(), icons.end());
        EXPECT_EQ(distinct.size(), icons.size());
        for (int icon : icons)
            EXPECT_TRUE(icon >= 1 && icon <= 12) << icon;
    }
    // A button gone with its bar leaves the controller telling the view only.
    engine::Object::Destroy(&button.gameObject());
    // The reference to the button must not be used from here on. The update that follows has to
    // get past the missing button and still reach the view.
    Step();
    controller->OnRaceStateUpdated(RaceState::Finished);
    EXPECT_EQ(view->states.back(), RaceState::Finished);
}

}  // namespace
