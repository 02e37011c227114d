// The top bar's counters: a currency counter never shows a negative total and ignores taps
// while a tutorial runs; the lives counter picks its full, missing or infinite face and reads
// its times as minutes and seconds; the landing pulse lasts until one pulse after the latest
// landing and leaves the icon at its resting scale; the self-updating counter follows its own
// currency only and shows from the first level that pays coins.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "commons/multiplecurrencysystem/MultipleCurrencySystem.h"
#include "engine/core/GameObject.h"
#include "engine/support/EngineFixture.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/TimeText.h"
#include "game/UI/Elements/TopIndicators/CurrencyIndicatorUI.h"
#include "game/UI/Elements/TopIndicators/LifeIndicatorUI.h"
#include "game/UI/Elements/TopIndicators/ModularCurrencyIndicatorUI.h"
#include "tests/game/support/ManualTimers.h"

namespace korvel::Plovets::UI::Elements::TopIndicators {
namespace {

// Puts the counter components on bare game objects, wires their fields to texts and roots made by
// the test, and reads those back after each call. Services go in through SetServices or
// Initialize, and must be there before a counter reads a balance or starts a countdown. The wallet
// here only stores numbers and announces nothing, so balance changes are raised by hand on the
// wallet system's static event. Countdowns end only when the test ends them, which keeps the pulse
// test independent of real time.
class FakeWallet final : public korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem {
public:
    // Returns the new balance. An id not yet known starts from 0, because operator[] inserts it.
    int AddCurrency(const std::string& id, int amount, bool) override {
        return balances[id] += amount;
    }
    // There is no floor: removing more than is held gives a negative balance.
    int RemoveCurrency(const std::string& id, int amount, bool) override {
        return balances[id] -= amount;
    }
    // Reading never inserts: an unknown id throws std::out_of_range.
    int GetCurrencyBalance(const std::string& id) const override { return balances.at(id); }
    bool CanAffordCurrencyAmount(const std::string& id, int cost, int& missing) const override {
        // The shortfall is cut off at 0. With 40 coins, a cost of 50 gives missing 10 and false,
        // and a cost of 30 gives 0 and true.
        missing = std::max(0, cost - balances.at(id));
        return missing == 0;
    }
    std::map<std::string, int> balances{{"coin", 40}, {"hammer", 2}};
};

class TopIndicatorsElementsTest : public engine::testing::EngineFixture {
protected:
    // The text starts empty, so any content found later was written by the counter under test.
    engine::Text& TextUnder(engine::GameObject& parent, const char* name) {
        return engine::UiFactory::CreateText(name, parent.transform(), "", 30.0f,
                                             engine::Color::white());
    }
};

TEST_F(TopIndicatorsElementsTest, ACurrencyCounterShowsNoNegativeTotalAndIgnoresTapsInTutorials) {
    auto& object = engine::GameObject::Create("Coin");
    auto& counter = object.AddComponent<CurrencyIndicatorUI>();
    counter.currency = "coin";
    counter.amountText = &TextUnder(object, "Amount");
    bool tutorial = true;
    // The lambda reads the local flag by reference. The counter asks it at each tap, so flipping
    // the flag below takes effect without setting the services again.
    counter.SetServices(std::make_shared<FakeWallet>(), nullptr, [&tutorial] { return tutorial; });
    counter.UpdateIndicators();
    EXPECT_EQ(counter.amountText.Get()->text(), "40");
    // A total of -5 is drawn as 0.
    counter.OnCurrencyAmountChanged(-5);
    EXPECT_EQ(counter.amountText.Get()->text(), "0");
    std::vector<std::string> taps;
    counter.SetButtonCallback([&taps](const std::string& id) { taps.push_back(id); });
    counter.OnCurrencyButton();
    EXPECT_TRUE(taps.empty()) << "a tutorial runs";
    tutorial = false;
    counter.OnCurrencyButton();
    EXPECT_EQ(taps, std::vector<std::string>{"coin"});
}

TEST_F(TopIndicatorsElementsTest, TheLivesCounterPicksItsFaceAndReadsItsTimes) {
    auto& object = engine::GameObject::Create("Lives");
    auto& life = object.AddComponent<LifeIndicatorUI>();
    auto& full = engine::GameObject::Create("Full");
    auto& missing = engine::GameObject::Create("Missing");
    auto& infinite = engine::GameObject::Create("Infinite");
    life.maxLivesRoot = &full;
    life.missingLivesRoot = &missing;
    life.infiniteLivesRoot = &infinite;
    life.currentLifeTexts = {&TextUnder(object, "Count")};
    life.remainingTimeText = &TextUnder(object, "Next");
    life.infiniteLivesTimeText = &TextUnder(object, "Infinite");
    // The maximum is 5 lives throughout. A next time of -1 reads "00:00", and 605 seconds are 10 *
    // 60 + 5, so "10:05". The last row has fewer lives than the maximum, yet infinite wins over
    // missing. Its 7200 seconds stay in minutes, "120:00", with no hours part.
    const struct {
        bool infinite;
        int lives;
        int next;
        int infiniteTime;
        const char* face;
        const char* nextText;
        const char* infiniteText;
    } cases[] = {
        {false, 5, -1, 0, "Full", "00:00", ""},
        {false, 3, 605, 0, "Missing", "10:05", ""},
        {false, 0, 59, 0, "Missing", "00:59", ""},
        {true, 2, 100, 7200, "Infinite", "01:40", "120:00"},
    };
    for (const auto& c : cases) {
        // Cleared before each case, so an expected empty text proves that the counter left this
        // label alone, not that an earlier case filled it.
        life.infiniteLivesTimeText.Get()->SetText("");
        life.UpdateUIElements(c.infinite, c.lives, 5, c.next, c.infiniteTime);
        EXPECT_EQ(full.activeSelf(), std::string(c.face) == "Full") << c.face;
        EXPECT_EQ(missing.activeSelf(), std::string(c.face) == "Missing") << c.face;
        EXPECT_EQ(infinite.activeSelf(), std::string(c.face) == "Infinite") << c.face;
        // The count and the next-life time are written whichever face shows, the infinite one
        // included.
        EXPECT_EQ(life.currentLifeTexts.front().Get()->text(), std::to_string(c.lives));
        EXPECT_EQ(life.remainingTimeText.Get()->text(), c.nextText);
        EXPECT_EQ(life.infiniteLivesTimeText.Get()->text(), c.infiniteText);
    }
    EXPECT_EQ(Elements::TimeText(3600), "60:00");
}

TEST_F(TopIndicatorsElementsTest, ThePulseLastsUntilOnePulseAfterTheLatestLanding) {
    auto timers = std::make_shared<game_test::ManualTimers>();
    auto& object = engine::GameObject::Create("Coin");
    auto& icon = engine::GameObject::Create("Icon");
    // A resting scale of 2 instead of the usual 1 makes a reset to a fixed 1 fail the last check.
    icon.transform().SetLocalScale(engine::Vector3(2.0f, 2.0f, 1.0f));
    auto& counter = object.AddComponent<CurrencyIndicatorUI>();
    counter.currency = "coin";
    counter.currencyIcon = &icon.transform();
    counter.popDuration = 0.4f;
    // A pulse needs only the timers, so there is no wallet and no tutorial check.
    counter.SetServices(nullptr, timers, {});
    counter.PlayPopAnimation();
    Step(5);
    EXPECT_TRUE(counter.Pop().IsPlaying());
    EXPECT_NE(icon.transform().localScale().x, 2.0f) << "the icon swells";
    // The second landing comes while the icon is swollen. It must replace the first countdown with
    // a new one and must not take the swollen scale for the resting one.
    counter.PlayPopAnimation();
    EXPECT_EQ(timers->pending.count("t1"), 0u) << "the first landing's stop was dropped";
    ASSERT_EQ(timers->pending.count("t2"), 1u);
    EXPECT_FLOAT_EQ(timers->durations.at("t2"), 0.4f);
    // Frames alone do not stop the pulse; only the end of the countdown does.
    Step(60);
    EXPECT_TRUE(counter.Pop().IsPlaying()) << "it keeps pulsing until its countdown ends";
    timers->End("t2");
    EXPECT_FALSE(counter.Pop().IsPlaying());
    // The comparison is exact, so the stored scale has to be put back as it was, not merely
    // approached.
    EXPECT_EQ(icon.transform().localScale().x, 2.0f) << "back at its resting scale";
}

TEST_F(TopIndicatorsElementsTest, TheSelfUpdatingCounterFollowsItsCurrencyFromTheFirstCoinLevel) {
    auto& object = engine::GameObject::Create("Counter");
    auto& root = engine::GameObject::Create("Root");
    auto& counter = object.AddComponent<ModularCurrencyIndicatorUI>();
    counter.currency = "coin";
    counter.root = &root;
    counter.amountText = &TextUnder(object, "Amount");
    // The 3 is the first level that pays coins. The balance is drawn at once, without waiting for
    // an event.
    counter.Initialize(std::make_shared<FakeWallet>(), 3);
    EXPECT_EQ(counter.amountText.Get()->text(), "40");
    using korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem;
    // The arguments are id, new total and change. Another currency's event must leave the text at
    // 40.
    MultipleCurrencySystem::OnCurrencyAmountChanged.Raise("hammer", 9, 7);
    EXPECT_EQ(counter.amountText.Get()->text(), "40");
    // The counter takes the total from the event: the wallet it was given still holds 40 coins.
    MultipleCurrencySystem::OnCurrencyAmountChanged.Raise("coin", 55, 15);
    EXPECT_EQ(counter.amountText.Get()->text(), "55");
    // This counter compares the level index itself with 3, so index 2 hides the root while 3 and 4
    // show it.
    for (int index : {2, 3, 4}) {
        CoreGameplay::LevelParameters level;
        level.levelIndex = index;
        counter.LevelCreated(level);
        EXPECT_EQ(root.activeSelf(), index >= 3) << index;
    }
}

}  // namespace
}  // namespace korvel::Plovets::UI::Elements::TopIndicators
