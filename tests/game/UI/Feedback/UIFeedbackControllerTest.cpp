// Reward feedback through its one entry point, on a headless engine with the icon pools and
// a fake top bar: each flow's bursts, what it holds back and counts in per landing, a level
// change that ends every burst, the skip-token animation, and a burst request's callback that
// stays with its own request.
#include "game/UI/Feedback/UIFeedbackController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "engine/support/EngineFixture.h"
#include "game/UI/Feedback/Controllers/GoldOfferUIFeedbackController.h"
#include "game/UI/Feedback/PoolableUI.h"
#include "game/UI/Feedback/PoolableUIDisplayPanel.h"
#include "tests/game/UI/Feedback/QuickBurstSettings.h"
#include "game/UI/Feedback/UIFeedbackUtils.h"

namespace korvel::Plovets::UI::Feedback {
namespace {

namespace Sorbel = korvel::Commons::Sorbel;

// The top bar as the feedback sees it: the amounts held back and counted in, the lives shown.
class FakeTopBar final : public ITopIndicatorsView {
public:
    // Amounts are added up, so two purchases of 20 coins read as 40. Even a call with 0 creates an
    // entry, which is how a test can tell "asked for nothing" from "never asked".
    void SetMissingCurrencyForAnimation(const std::string& id, int amount) override {
        reserved[id] += amount;
    }
    // Keeps both the running total and every single landing, so a test can check the size and
    // number of the shares apart from their sum. The total is a sum of floats, so tests compare it
    // with a small tolerance.
    void CurrencyMovedToTopIndicator(const std::string& id, float amount) override {
        released[id] += amount;
        landings[id].push_back(amount);
    }
    // Writes to the same list as the landing call below it, so a test reads the held-back count
    // and the rises after it as one ordered sequence.
    void UpdateLivesIndicatorForAnimation(int lives) override { livesShown.push_back(lives); }
    void OnLifeMovedToTopIndicator(int lives) override { livesShown.push_back(lives); }
    void RevertToStageStartedState() override { calls.push_back("Revert"); }
    void OpenTopCoinIndicatorOnly() override { calls.push_back("CoinOnly"); }
    void OnInfiniteLiveMovedToTopIndicator() override { ++infiniteLivesLanded; }
    int infiniteLivesLanded = 0;

    std::map<std::string, int> reserved;
    std::map<std::string, float> released;
    std::map<std::string, std::vector<float>> landings;
    std::vector<int> livesShown;
    std::vector<std::string> calls;
};

// Opens the display panel at once (it has no enter transition); other names are only flags.
class FakeUi final : public Sorbel::IUiWindowManager {
public:
    // The layer, the quick flag and the done callback are ignored, so code that waits for that
    // callback would never go on in these tests. Everything the open causes has happened by the
    // time the call returns.
    Sorbel::ElementResult OpenWith(const std::string& id, std::shared_ptr<Sorbel::IUiProperty> p,
                                   const std::string&, bool, Sorbel::UiDoneCallback) override {
        opened.push_back(id);
        if (id == UIFeedbackController::DisplayPanel) {
            (void)panel->OpenWith(std::move(p), true);
            // Nothing else in the fake reports the end of an opening, so the panel is told here,
            // after it has its property and before the call returns.
            panel->OnOpened();
        }
        open[id] = true;
        // The display panel is returned whatever id was asked for, the skip panel included. A test
        // must not take the result for the named window; the flags in open tell which names are
        // open.
        return Sorbel::ElementResult(static_cast<Sorbel::UiElement*>(panel));
    }
    Sorbel::ElementResult Open(const std::string& id, const std::string& layer, bool quick,
                               Sorbel::UiDoneCallback done) override {
        return OpenWith(id, nullptr, layer, quick, std::move(done));
    }
    // The panel hears OnClosed before its flag drops, so code run from there still sees the window
    // as active. An id that was never opened also gives Ok and is left with a false entry.
    Sorbel::UiResult<Sorbel::UiError> Close(const std::string& id, std::optional<int>,
                                            Sorbel::UiDoneCallback) override {
        if (id == UIFeedbackController::DisplayPanel)
            panel->OnClosed();
        open[id] = false;
        return Sorbel::UiResult<Sorbel::UiError>::Ok();
    }
    void CloseIfOpen(const std::vector<std::string>&) override {}
    // Looks the name up without adding it, and a name that was never opened counts as closed.
    // Tests may also write to open directly to pretend that a popup is showing.
    bool IsActive(const std::string& id, std::optional<int>, bool) const override {
        auto it = open.find(id);
        return it != open.end() && it->second;
    }
    bool HasActiveTransitions() const override { return false; }
    engine::Canvas* Canvas() const override { return nullptr; }
    bool Enabled() const override { return true; }

    PoolableUIDisplayPanel* panel = nullptr;
    std::map<std::string, bool> open;
    std::vector<std::string> opened;
};

// The constructor builds from the bottom up: icon template, pools, panel with its burst settings,
// then the controller that is given all of them. Members are destroyed in reverse order, so the
// controller goes before the top bar, the fake windows and the pools. The panel is a plain pointer
// to a component that its game object holds.
class UIFeedbackControllerTest : public engine::testing::EngineFixture {
protected:
    UIFeedbackControllerTest() {
        // The name must match the poolTemplate below. Each icon made from it carries a PoolableUI,
        // the component type that the three pools are registered for.
        engine::Resources::RegisterTemplate(
            "Icon", [](engine::GameObject& root) { root.AddComponent<PoolableUI>(); });
        auto record = std::make_shared<Infrastructure::PoolSystemParameters>();
        for (const char* name : {"coin", "hammer", "heart"}) {
            Infrastructure::PoolConfig config;
            config.name = name;
            config.poolTemplate = "Icon";
            config.parameters = {4, 4, 300, false};
            record->poolConfigs.push_back(config);
        }
        pools = Infrastructure::PoolSystem::Create(record);
        // Each pool is told its component type before Initialize and Buffer run; a new pool name
        // has to be added to both loops.
        for (const char* name : {"coin", "hammer", "heart"})
            pools->Factory().Register<PoolableUI>(name);
        pools->Initialize();
        pools->Buffer();

        auto& target = engine::GameObject::Create("TopBar").transform();
        target.SetPosition(engine::Vector3(0.0f, 10.0f, 0.0f));
        auto& panelObject = engine::GameObject::Create("PoolableUIDisplayPanel");
        panel = &panelObject.AddComponent<PoolableUIDisplayPanel>();
        panel->poolParent = &panelObject.transform();
        // Only these three kinds have settings. Several tests use golden hammers as the kind for
        // which no burst can be made, so adding them here would break those cases.
        for (auto [type, pool] : {std::pair{PoolableUIType::Coin, "coin"},
                                  std::pair{PoolableUIType::Hammer, "hammer"},
                                  std::pair{PoolableUIType::Heart, "heart"}}) {
            panel->spawnerSettings.push_back(feedback_test::QuickBurstSettings(type, pool, target));
        }
        // The fake needs its panel before the first window is opened, because opening the display
        // panel goes straight through this pointer.
        ui.panel = panel;
        (void)panel->Initialize(ui);
        // The lives service reads the member at the time of each call, so a test sets the new
        // count first and then reports the gift. The pause service only notes what it was told, in
        // order.
        feedback = std::make_unique<UIFeedbackController>(
            ui, UIFeedbackController::Services{pools, [this] { return lives; },
                                               [this](bool pause) { pauses.push_back(pause); }});
        feedback->SetHelperViews(top);
    }

    // Steps until no burst is alive (or a long while has passed).
    void Settle() {
        // The frame limit keeps a burst that never ends from hanging the run: 3000 frames are 50
        // seconds at 60 a second. Reaching it is no failure in itself, so the checks after the
        // call must notice. With no burst alive it returns without stepping.
        for (int frame = 0; frame < 3000 && !panel->ActiveSpawners().empty(); ++frame)
            Step();
    }
    // Tests look for "InUse:0 " in this text to see that every icon went back. The colon right
    // before the zero keeps counts such as 10 or 20 from matching.
    std::string PoolState(const char* name) const { return pools->Pool(name).State(); }

    // Sets just the kind, the source and the amount; premium, multiplier and spawn position keep
    // their defaults until a test fills them in.
    static PoolableUISpawnerParameters Request(PoolableUIType type, RewardSource source, int amount) {
        PoolableUISpawnerParameters p;
        p.type = type;
        p.rewardSource = source;
        p.totalAmount = amount;
        return p;
    }

    std::shared_ptr<Infrastructure::PoolSystem> pools;
    FakeUi ui;
    PoolableUIDisplayPanel* panel = nullptr;
    std::shared_ptr<FakeTopBar> top = std::make_shared<FakeTopBar>();
    std::unique_ptr<UIFeedbackController> feedback;
    // What the lives service answers: the count with the gift already included, so a gift of 3 on
    // a count of 5 means the player had 2.
    int lives = 5;
    std::vector<bool> pauses;
};

// Covers three requests in a row: one that makes no burst, one from another flow, and one with its
// own callback. A callback left over from the first would be called by one of the later two.
TEST_F(UIFeedbackControllerTest, ADroppedRequestsCallbackStaysWithItsOwnRequest) {
    int droppedCalls = 0;
    std::shared_ptr<PoolableUISpawner> droppedGot;
    // No settings for golden hammers: the request makes no burst and its caller hears so.
    feedback->CreateASpawner(Request(PoolableUIType::GoldenHammer, RewardSource::LevelEnd, 5),
                             [&](const std::shared_ptr<PoolableUISpawner>& s) {
                                 ++droppedCalls;
                                 droppedGot = s;
                             });
    // droppedGot is null from the start, so the count is what proves that the callback ran at all,
    // and ran before CreateASpawner returned.
    EXPECT_EQ(droppedCalls, 1);
    EXPECT_EQ(droppedGot, nullptr);
    EXPECT_TRUE(panel->ActiveSpawners().empty());

    // The next, unrelated burst (lives, from its own flow) is not handed to it.
    lives = 6;
    feedback->LivesReceived(1);
    EXPECT_EQ(droppedCalls, 1);
    ASSERT_EQ(feedback->Spawners().size(), 1u);

    // A request of its own gets its burst once, before any flow has started it.
    int calls = 0;
    // Starts at a value no burst can report, so the 0 expected below can only have been written by
    // the callback.
    int spawnedWhenTold = -1;
    std::shared_ptr<PoolableUISpawner> got;
    auto idle = Request(PoolableUIType::Coin, RewardSource::IdleCoinGenerator, 40);
    feedback->CreateASpawner(idle, [&](const std::shared_ptr<PoolableUISpawner>& s) {
        ++calls;
        got = s;
        spawnedWhenTold = s->SpawnAmount();
    });
    EXPECT_EQ(calls, 1);
    // No frame has been stepped yet, so the hearts are still listed first and the new coin burst
    // is the last entry.
    ASSERT_EQ(feedback->Spawners().size(), 2u);
    EXPECT_EQ(got, feedback->Spawners().back());
    EXPECT_EQ(spawnedWhenTold, 0);
    EXPECT_EQ(got->SpawnAmount(), 40);  // the idle-coin flow started it after the callback
    Settle();
    // Checked again after the flights, since the end of a burst must not call the creation
    // callback a second time.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(droppedCalls, 1);
}

// 130 coins are flown by 50 icons, so each landing is worth 130 / 50 = 2.6 coins. Rounding each
// share to whole coins would give 100 or 150 instead of the amount held back.
TEST_F(UIFeedbackControllerTest, LevelEndIconsCountTheHeldBackAmountInPerLandingToTheExactTotal) {
    top->SetMissingCurrencyForAnimation("coin", 130);  // the success screen holds it back
    std::shared_ptr<PoolableUISpawner> burst;
    feedback->CreateASpawner(Request(PoolableUIType::Coin, RewardSource::LevelEnd, 130),
                             [&](const std::shared_ptr<PoolableUISpawner>& s) { burst = s; });
    ASSERT_TRUE(burst);
    // Gives the burst a third of a second in which it could wrongly start by itself; a burst that
    // started at creation would show icons here.
    Step(20);
    EXPECT_EQ(burst->SpawnAmount(), 0);  // a level-end burst waits for its caller
    // The caller drives a level-end burst in two calls: the first makes the icons for the amount,
    // the second sends them to the bar.
    burst->PlaySpawnSequence(130);
    burst->PlayMoveSequence();
    Settle();
    ASSERT_EQ(top->landings["coin"].size(), 50u);
    EXPECT_FLOAT_EQ(top->landings["coin"].front(), 2.6f);
    // Fifty float additions of 2.6 need not give exactly 130, hence the tolerance.
    EXPECT_NEAR(top->released["coin"], 130.0f, 1e-3f);
    EXPECT_NE(PoolState("coin").find("InUse:0 "), std::string::npos) << PoolState("coin");
}

// The count of 5 already includes the gift, so the bar is first set back to 5 - 3 = 2. Each of the
// three hearts then raises it by one, to 3, 4 and 5, and the last landing shows the real count.
TEST_F(UIFeedbackControllerTest, LivesCounterIsHeldBackAndRisesPerHeart) {
    lives = 5;
    feedback->LivesReceived(3);
    Settle();
    EXPECT_EQ(top->livesShown, (std::vector<int>{2, 3, 4, 5}));
}

TEST_F(UIFeedbackControllerTest, PiggyBankBurstsPlayOneAfterAnotherAndOnlyCoinsTouchTheBar) {
    feedback->OnRewardReceived(RewardSource::PiggyBank, "coin", 60);
    feedback->OnRewardReceived(RewardSource::PiggyBank, "hammer", 3);
    feedback->OnRewardReceived(RewardSource::PiggyBank, "gem", 7);  // no icon for it
    feedback->OnRewardReceived(RewardSource::LevelEnd, "coin", 9);  // not this flow's
    // Of the four calls only the first two make bursts. They are listed in the order of the calls,
    // which the two indexes below depend on.
    ASSERT_EQ(feedback->Spawners().size(), 2u);
    auto coins = feedback->Spawners()[0];
    auto hammers = feedback->Spawners()[1];
    // Three frames are enough for the first burst to begin and far too few for it to end, so the
    // hammers must still be waiting.
    Step(3);
    EXPECT_GT(coins->SpawnAmount(), 0);
    EXPECT_EQ(hammers->SpawnAmount(), 0);  // waits for the coins to end
    Settle();
    EXPECT_EQ(hammers->SpawnAmount(), 3);
    // Comparing the whole map also shows that the hammers, the gems and the 9 level-end coins were
    // never held back.
    EXPECT_EQ(top->reserved, (std::map<std::string, int>{{"coin", 60}}));
    EXPECT_NEAR(top->released["coin"], 60.0f, 1e-3f);
    // Asks with count because reading through the index operator would itself add a hammer entry.
    EXPECT_EQ(top->released.count("hammer"), 0u);
}

// The 300 coins are a base of 100 times the multiplier 3. The base decides the number of icons, 50
// in each of two waves, and each icon counts 300 / 100 = 3 coins in.
TEST_F(UIFeedbackControllerTest, PremiumIdleCoinsComeInTwoWavesAndEachLandingCountsItsShare) {
    auto p = Request(PoolableUIType::Coin, RewardSource::IdleCoinGenerator, 300);
    p.isPremium = true;
    p.multiplier = 3;
    std::shared_ptr<PoolableUISpawner> burst;
    feedback->CreateASpawner(p, [&](const std::shared_ptr<PoolableUISpawner>& s) { burst = s; });
    // The full 300 is held back as soon as the request is made, multiplier included, although only
    // the base amount will be seen as icons.
    EXPECT_EQ(top->reserved["coin"], 300);
    Step(60);
    // After a second the first wave is out but has not landed: it waits until the multiplier text
    // has finished moving.
    EXPECT_EQ(burst->ActivePooledObjects().size(), 50u);  // the base 100, capped, waiting
    EXPECT_TRUE(top->landings["coin"].empty());
    // Stands in for the end of the text's movement, which lets the waiting icons go and the second
    // wave follow.
    panel->IdleCoinController()->OnMultiplierTextMovementCompleted();
    Settle();
    EXPECT_EQ(burst->SpawnAmount(), 100);
    ASSERT_EQ(top->landings["coin"].size(), 100u);
    for (float share : top->landings["coin"])
        EXPECT_FLOAT_EQ(share, 3.0f);
}

// Runs the same two purchases with the extra-time popup open and then closed. Only the closed case
// may send a pause change, because resuming behind an open offer would let the clock run while the
// player decides.
TEST_F(UIFeedbackControllerTest, InLevelCoinsBoughtDuringTheExtraTimeOfferLeaveTheClockPaused) {
    for (bool offerOpen : {true, false}) {
        // Sets the flag directly: the controller only has to see the popup as active, so no window
        // is opened for it.
        ui.open[UIFeedbackController::ExtraTimeOfferPopup] = offerOpen;
        top->calls.clear();
        pauses.clear();
        feedback->InLevelShopPurchaseComplete({"Coin", 20}, nullptr);
        feedback->InLevelShopPurchaseComplete({"Hammer", 2}, nullptr);  // not a coin offer
        Settle();
        if (offerOpen) {
            EXPECT_EQ(top->calls, (std::vector<std::string>{"CoinOnly"}));
            EXPECT_TRUE(pauses.empty());
        } else {
            EXPECT_EQ(top->calls, (std::vector<std::string>{"Revert", "Revert"}));
            EXPECT_EQ(pauses, (std::vector<bool>{false}));
        }
    }
    // The loop clears the calls but not the amounts, so this is 20 coins from each of the two
    // passes.
    EXPECT_EQ(top->reserved["coin"], 40);
    EXPECT_NEAR(top->released["coin"], 40.0f, 1e-3f);
}

// Each offer goes through the two steps of a purchase: the amount is held back when it is bought,
// and the icons fly when the popup closes. Offers without a currency must do neither.
TEST_F(UIFeedbackControllerTest, SingleOffersHoldBackWhenBoughtAndPlayWhenThePopupCloses) {
    const struct {
        const char* offerType;
        const char* currency;  // empty: the bar does not count it
        bool bursts;
    } cases[] = {{"Coin", "coin", true},         {"Hammer", "hammer", true},
                 {"Golden_Hammer", "", false},   {"Bundle", "", false},
                 {"NoAds", "", false}};
    for (const auto& c : cases) {
        top->reserved.clear();
        top->released.clear();
        // A finished burst stays in Spawners() although it leaves ActiveSpawners(), so each case
        // compares the list with its length before the purchase.
        const std::size_t before = feedback->Spawners().size();
        feedback->ShopOfferPurchaseCompleted({c.offerType, 8});
        // The maps are cleared for each case, so one entry means that this purchase held something
        // back, and none that it left the bar alone.
        EXPECT_EQ(top->reserved.size(), *c.currency ? 1u : 0u) << c.offerType;
        feedback->PlayShopOfferPurchaseFeedback({c.offerType, 8});
        Settle();
        // Golden hammers have no authored settings here, so no burst is made for them.
        EXPECT_EQ(feedback->Spawners().size() - before, c.bursts ? 1u : 0u) << c.offerType;
        if (*c.currency) {
            EXPECT_NEAR(top->released[c.currency], 8.0f, 1e-3f) << c.offerType;
        }
    }
}

TEST_F(UIFeedbackControllerTest, ALevelStartEndsEveryBurstAndClosesBothPanels) {
    feedback->OnRewardReceived(RewardSource::PiggyBank, "coin", 40);
    feedback->LivesReceived(2);
    feedback->PlayRVSkipFeedback([] {});
    // Lets the bursts get under way, so that the level start has to end flights and not just empty
    // a queue.
    Step(5);
    ASSERT_TRUE(ui.IsActive(UIFeedbackController::DisplayPanel, {}, false));
    feedback->LevelStarted();
    EXPECT_TRUE(feedback->Spawners().empty());
    EXPECT_TRUE(panel->ActiveSpawners().empty());
    EXPECT_FALSE(ui.IsActive(UIFeedbackController::DisplayPanel, {}, false));
    EXPECT_FALSE(ui.IsActive(UIFeedbackController::RVSkipPanel, {}, false));
    // Lives still held back would keep the bar's count too low after the hearts are gone, so the
    // cut has to clear them as well.
    EXPECT_EQ(panel->LivesController()->MissingLivesForAnimation(), 0);
    for (const char* name : {"coin", "heart"})
        EXPECT_NE(PoolState(name).find("InUse:0 "), std::string::npos) << PoolState(name);
    // The panel opens again for the next reward and its flows still work.
    top->released.clear();
    feedback->OnRewardReceived(RewardSource::PiggyBank, "coin", 10);
    Settle();
    EXPECT_NEAR(top->released["coin"], 10.0f, 1e-3f);
    // The level start emptied the list, so only the new burst is in it, still listed after it has
    // ended.
    EXPECT_EQ(feedback->Spawners().size(), 1u);
}

TEST_F(UIFeedbackControllerTest, TheSkipTokenRewardIsGivenOnceEvenWhenItsAnimationIsCut) {
    int first = 0;
    int second = 0;
    int animations = 0;
    // The handle has to be kept in a variable: the subscription is scoped, so it ends with the
    // handle. It is declared after the counter and is therefore dropped before it.
    auto played = feedback->RVSkipProperty()->OnPlayAnimation.SubscribeScoped([&] { ++animations; });
    feedback->PlayRVSkipFeedback([&] { ++first; });
    feedback->PlayRVSkipFeedback([&] { ++second; });
    EXPECT_EQ(animations, 2);
    // The second token cut the first one's animation: that reward came at once.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    feedback->OnSkipItFeedbackAnimationPlayed();
    // A second end signal with no animation running must give nothing, or the player would get the
    // token's reward twice.
    feedback->OnSkipItFeedbackAnimationPlayed();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(ui.IsActive(UIFeedbackController::RVSkipPanel, {}, false));

    // A level change cuts the animation short: the reward still comes, once.
    int cut = 0;
    feedback->PlayRVSkipFeedback([&] { ++cut; });
    feedback->LevelStarted();
    // The end signal arrives after the level start has already given the reward, so it must find
    // nothing left to give.
    feedback->OnSkipItFeedbackAnimationPlayed();
    EXPECT_EQ(cut, 1);
}

// The gold offer's coins: one icon per ten coins, each landing its share, and whatever did not
// land (too few coins for an icon, a burst cut short or never made) counted in at its end, so
// the top bar always comes to the granted amount.
TEST_F(UIFeedbackControllerTest, GoldOfferCoinsCountTheWholeGrantInHoweverTheirFlightEnds) {
    const struct {
        const char* what;
        int amount;
        PoolableUIType kind;  // golden hammers have no settings: no burst is made
        bool levelChangeMidFlight;
        // The icons expected to land. With 0 icons the whole amount still comes in as one call at
        // the end, so the check below expects at least one landing: 5 coins arrive as a single 5,
        // and 40 without a burst as a single 40.
        std::size_t landings;
    } cases[] = {
        {"95 coins fly 9 icons", 95, PoolableUIType::Coin, false, 9},
        {"5 coins fly none", 5, PoolableUIType::Coin, false, 0},
        {"cut by a level change", 200, PoolableUIType::Coin, true, 0},
        {"no burst made", 40, PoolableUIType::GoldenHammer, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        top->released.clear();
        top->landings.clear();
        // The request passes through this function so that a case can swap the icon kind. With
        // golden hammers the flight's creation callback gets no burst, and the grant must still be
        // counted in.
        Controllers::GoldOfferUIFeedbackController gold(
            [this, kind = c.kind](const PoolableUISpawnerParameters& p,
                                  UIFeedbackController::SpawnerCallback onCreated) {
                auto request = p;
                request.type = kind;
                feedback->CreateASpawner(request, std::move(onCreated));
            },
            top);
        // At ten coins an icon, 95 coins make 9 icons, and those nine landings must together bring
        // all 95, about 10.56 each, with no tenth call for the last 5.
        gold.PlayCoinFlight(c.amount, 10, engine::Vector3::zero());
        if (c.levelChangeMidFlight) {
            Step(5);
            EXPECT_EQ(gold.ActiveFlights(), 1);
            feedback->LevelStarted();
        }
        Settle();
        EXPECT_NEAR(top->released["coin"], static_cast<float>(c.amount), 1e-3f);
        // After a cut the number of calls depends on how far the icons had got, so only the total
        // is checked there.
        if (!c.levelChangeMidFlight) {
            EXPECT_EQ(top->landings["coin"].size(), std::max<std::size_t>(c.landings, 1));
        }
        EXPECT_EQ(gold.ActiveFlights(), 0);
    }
    EXPECT_NE(PoolState("coin").find("InUse:0 "), std::string::npos) << PoolState("coin");
}

// The same settings object is listed twice, which is enough because the clash is between kinds.
// The error must name the spawnerSettings field, so that whoever edits the panel knows where to
// look.
TEST_F(UIFeedbackControllerTest, TwoSettingsForOneIconKindAreAnAuthoringError) {
    auto& other = engine::GameObject::Create("Other").AddComponent<PoolableUIDisplayPanel>();
    auto s = std::make_shared<PoolableUISpawnerSettings>();
    s->type = PoolableUIType::Hammer;
    other.spawnerSettings = {s, s};
    try {
        // Called directly on a second panel, which leaves the fixture's own panel with its valid
        // settings.
        other.InitializeSettingsMap();
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("spawnerSettings"), std::string::npos);
    }
}

TEST(UIFeedbackUtilsTest, RewardIdsAndOfferTypesMapToIconKinds) {
    const struct {
        const char* id;
        PoolableUIType kind;
        bool valid;
    } rewards[] = {{"coin", PoolableUIType::Coin, true},
                   {"lives", PoolableUIType::Heart, true},
                   {"infinite_lives", PoolableUIType::InfiniteLife, true},
                   {"rvskip", PoolableUIType::RVSkip, true},
                   {"goldenhammer", PoolableUIType::GoldenHammer, true},
                   {"Coin", PoolableUIType::Coin, false},
                   {"gem", PoolableUIType::Coin, false}};
    // Ids are case-sensitive, and an unknown one still yields Coin. The kind alone therefore
    // cannot show a bad id, and callers have to ask IsValidRewardType as well.
    for (const auto& r : rewards) {
        EXPECT_EQ(UIFeedbackUtils::GetPoolableUITypeByRewardName(r.id), r.kind) << r.id;
        EXPECT_EQ(UIFeedbackUtils::IsValidRewardType(r.id), r.valid) << r.id;
    }
    const struct {
        const char* offer;
        PoolableUIType kind;
    } offers[] = {{"Skip_It", PoolableUIType::RVSkip},
                  {"Infinite_Lives", PoolableUIType::InfiniteLife},
                  {"Freeze_Time_Booster", PoolableUIType::FreezeTimeBooster},
                  {"Piggy_Bank", PoolableUIType::Coin},
                  {"coin", PoolableUIType::Coin}};
    for (const auto& o : offers)
        EXPECT_EQ(UIFeedbackUtils::GetPoolableUITypeByShopOfferType(o.offer), o.kind) << o.offer;
    EXPECT_EQ(UIFeedbackUtils::CurrencyIdOf(PoolableUIType::RVSkip), "rvskip");
    // Hearts have no currency id; the bar shows lives through calls of its own.
    EXPECT_EQ(UIFeedbackUtils::CurrencyIdOf(PoolableUIType::Heart), std::nullopt);
}

// A completed section: 100 coins at A, no hammers at B and 50 coins at D hold back 150 coins
// and nothing else; closing plays two bursts, from A and a quarter of a second later from D.
TEST_F(UIFeedbackControllerTest, SectionRewardsFlyOneBurstAfterAnotherFromTheirSlots) {
    const engine::Vector3 a(100.0f, 300.0f, 0.0f), b(200.0f, 300.0f, 0.0f), d(300.0f, 300.0f, 0.0f);
    const std::vector<SectionRewardFeedbackContainer> rewards{
        {PoolableUIType::Coin, 100, a}, {PoolableUIType::Hammer, 0, b}, {PoolableUIType::Coin, 50, d}};
    feedback->SectionCompleteRewardsReceived(rewards);
    // The hammer entry of 0 shows that the hold-back is passed on even for an empty reward. It is
    // the later burst that is left out for a zero amount.
    EXPECT_EQ(top->reserved, (std::map<std::string, int>{{"coin", 150}, {"hammer", 0}}));
    EXPECT_TRUE(feedback->Spawners().empty()) << "nothing flies while the panel shows them";

    feedback->PlaySectionCompleteRewardsFeedback(rewards);
    ASSERT_EQ(feedback->Spawners().size(), 2u);
    auto first = feedback->Spawners()[0];
    auto second = feedback->Spawners()[1];
    EXPECT_EQ(first->Parameters().spawnPos, a);
    EXPECT_EQ(second->Parameters().spawnPos, d);
    EXPECT_GT(first->SpawnAmount(), 0);
    EXPECT_EQ(second->SpawnAmount(), 0);
    // 10 frames are about 0.17 seconds, still short of the quarter second; the 8 frames after that
    // bring it to 0.3 seconds, past it.
    Step(10);  // a sixth of a second
    EXPECT_EQ(second->SpawnAmount(), 0);
    Step(8);
    EXPECT_GT(second->SpawnAmount(), 0);
    Settle();
    EXPECT_NEAR(top->released["coin"], 150.0f, 1e-3f);
    EXPECT_EQ(top->released.count("hammer"), 0u);
    EXPECT_TRUE(panel->SectionRewardsController()->SpawnerList().empty()) << "cleaned up";
}

// A bundle of 500 coins, 2 hammers and an hour of infinite lives: the coins and hammers are
// held back, three bursts follow one another, the lives as one icon; the coins' "+500" shows
// until their burst flies, and a kind without a spawn point starts in the panel's middle.
TEST_F(UIFeedbackControllerTest, ABundleFliesEachItemInTurnFromItsKindsSpawnPoint) {
    auto& target = engine::GameObject::Create("Target").transform();
    panel->spawnerSettings.push_back(
        feedback_test::QuickBurstSettings(PoolableUIType::InfiniteLife, "heart", target));
    // The new kind was added after the fixture had initialized the panel, so the map from kinds to
    // settings is built again.
    panel->InitializeSettingsMap();
    auto& coinPoint = engine::GameObject::Create("CoinPoint").transform();
    coinPoint.SetPosition(engine::Vector3(40.0f, 80.0f, 0.0f));
    panel->bundleRewardContainers = {{PoolableUIType::Coin, &coinPoint}};
    auto& text = engine::GameObject::Create("CoinText").AddComponent<engine::Text>();
    panel->bundleCoinAmountText = &text;
    panel->bundleDelayBetweenRewardAnimations = 0.5f;

    ShopOfferFeedback bundle{"Bundle", 1};
    // The gems have no icon and an amount of 0, so four items give three bursts and two held-back
    // currencies.
    bundle.containedOffers = {{"Coin", 500}, {"Hammer", 2}, {"Gem", 0}, {"Infinite_Lives", 60}};
    feedback->ShopOfferPurchaseCompleted(bundle);
    EXPECT_EQ(top->reserved, (std::map<std::string, int>{{"coin", 500}, {"hammer", 2}}));
    feedback->PlayShopOfferPurchaseFeedback(bundle);
    ASSERT_EQ(feedback->Spawners().size(), 3u) << "no single-offer burst for a bundle";
    auto coins = feedback->Spawners()[0];
    auto hammers = feedback->Spawners()[1];
    auto lifeTime = feedback->Spawners()[2];
    EXPECT_EQ(coins->Parameters().spawnPos, coinPoint.position());
    EXPECT_EQ(hammers->Parameters().spawnPos, engine::Vector3::zero());
    // The 60 is a length of time and not a number of icons, so the request asks for one.
    EXPECT_EQ(lifeTime->Parameters().totalAmount, 1);
    EXPECT_EQ(text.text(), "+500");
    EXPECT_EQ(hammers->SpawnAmount(), 0);
    // 24 frames are 0.4 seconds, before the half second is over; 8 more make about 0.53, just
    // after it.
    Step(24);
    EXPECT_EQ(hammers->SpawnAmount(), 0) << "half a second apart";
    Step(8);
    EXPECT_GT(hammers->SpawnAmount(), 0);
    Settle();
    EXPECT_FALSE(text.gameObject().activeSelf()) << "hidden once the coins flew";
    panel->BundleController()->UpdateCoinAmountText(bundle);
    EXPECT_TRUE(text.gameObject().activeSelf()) << "shown for a bundle with coins";
    EXPECT_NEAR(top->released["coin"], 500.0f, 1e-3f);
    EXPECT_NEAR(top->released["hammer"], 2.0f, 1e-3f);
    EXPECT_EQ(top->infiniteLivesLanded, 1);

    // A bundle without coins hides the text from the start.
    text.gameObject().SetActive(true);
    ShopOfferFeedback noCoins{"Bundle", 1};
    noCoins.containedOffers = {{"Hammer", 1}};
    feedback->PlayShopOfferPurchaseFeedback(noCoins);
    EXPECT_FALSE(text.gameObject().activeSelf());
    // Lets the last hammer fly to its end, so that no burst is alive when the test is torn down.
    Settle();
}

}  // namespace
}  // namespace korvel::Plovets::UI::Feedback
