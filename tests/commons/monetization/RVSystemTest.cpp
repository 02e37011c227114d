// The rewarded videos: each purpose answered once, a skip token spent instead of a video, the
// skip-level and gold offers shown on their clocks, and the day record kept across restarts.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/Persistence/Persistence.h"
#include "commons/monetization/RVSystem.h"
#include "tests/game/support/FakeRealTimeProvider.h"
#include "tests/game/support/TempFolder.h"

namespace {

using namespace korvel::Commons::Monetization;
using P = AttributionAdPlacementType;

// Requests wait here until a test calls Answer, so the test decides when a video ends and with
// what outcome. Requests are answered oldest first.
class FakeAds final : public IMonetizationSystem {
public:
    void MarkAdOpportunity(P placement, std::function<void(bool)> onDone) override {
        asked.push_back(placement);
        waiting.push_back(std::move(onDone));
    }
    void MarkPersistentDisplayAdDisplayState(P, bool) override {}
    void MarkPersistentAdShouldHide(P) override {}
    bool IsPlacementAvailable(P) override { return true; }
    void StartCommercialBreakTimer() override {}
    void StopCommercialBreakTimer() override {}
    // A request must be waiting, since front() on an empty deque is undefined. With times = 2 the
    // same callback runs twice, which imitates a network that reports one video twice.
    void Answer(bool watched, int times = 1) {
        // The callback is copied out and its entry removed before it runs, so a callback that asks
        // for another video adds to the queue without disturbing this one.
        auto callback = waiting.front();
        waiting.pop_front();
        for (int i = 0; i < times; ++i) {
            callback(watched);
        }
    }
    std::vector<P> asked;
    std::deque<std::function<void(bool)>> waiting;
};

// An in-memory wallet whose unknown ids read as 0 and come into being on their first change,
// unlike the real wallet, which throws for them.
class FakeWallet final : public korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem {
public:
    int AddCurrency(const std::string& id, int amount, bool save) override {
        // Counts the changes that asked to be saved, not the changes themselves.
        saves += save ? 1 : 0;
        // The sum is floored at 0 before it is stored: a balance of 2 changed by -5 is kept as 0,
        // and that stored value is also the result.
        return balances[id] = std::max(0, balances[id] + amount);
    }
    int RemoveCurrency(const std::string& id, int amount, bool save) override {
        return AddCurrency(id, -amount, save);
    }
    int GetCurrencyBalance(const std::string& id) const override {
        auto found = balances.find(id);
        return found == balances.end() ? 0 : found->second;
    }
    bool CanAffordCurrencyAmount(const std::string& id, int cost, int& missing) const override {
        // A cost of 5 against a balance of 2 leaves 3 missing and is refused; a cost of 2 leaves 0
        // missing and is affordable.
        missing = std::max(0, cost - GetCurrencyBalance(id));
        return missing == 0;
    }
    std::map<std::string, int> balances;
    int saves = 0;
};

// Keeps the end-of-animation callbacks without running them. A test ends an animation by calling
// the stored function, and can call it again to imitate a doubled end.
class FakeFeedback final : public IRVSkipFeedbackController {
public:
    void PlayRVSkipFeedback(std::function<void()> onPlayed) override {
        played.push_back(std::move(onPlayed));
    }
    std::vector<std::function<void()>> played;
};

// Button and coin calls share one list so that their order can be compared. The remaining seconds
// go to a list of their own, because they would otherwise clutter that order.
class FakeOffers final : public IOfferScreenView {
public:
    void ShowGoldOfferActiveButton() override { calls.push_back("gold"); }
    void UpdateGoldOfferRemainingTime(float seconds) override { remaining.push_back(seconds); }
    void ShowSkipLevelButton() override { calls.push_back("skip"); }
    void SetGoldOfferGoldAmount(int coins) override {
        calls.push_back("coins " + std::to_string(coins));
    }
    std::vector<std::string> calls;
    std::vector<float> remaining;
};

// Logs both kinds of report in one list, so a test sees that the type is reported before the skip.
// A purpose is written as its enum number.
class FakeAnalytics final : public IRVSystemAnalytics {
public:
    void UpdateRVType(RVType type) override {
        calls.push_back("type " + std::to_string(int(type)));
    }
    void RVSkipped() override { calls.push_back("skipped"); }
    std::vector<std::string> calls;
};

// Holds one system and its collaborators. The fakes belong to the rig and not to the system, so
// balances, logs and the clock carry on across Restart while the system and the store are
// replaced.
struct RVRig {
    explicit RVRig(int tokens = 0,
                   engine::DateTime now = engine::DateTime::FromParts(2026, 3, 4, 12, 0, 0,
                                                                      engine::DateTimeKind::Utc)) {
        clock = std::make_shared<game_test::FakeRealTimeProvider>(now);
        wallet->balances["rvskip"] = tokens;
        Start();
    }
    // Builds new parameters on every start, so a usage counter read after Restart cannot be left
    // over from the previous run's object; it has to come from the stored record. The clock and
    // store are handed over last, when the views and rules are already in place.
    void Start() {
        auto parameters = std::make_shared<RVSystemParameters>();
        // The tests calculate with these values: a gold offer used at 12:00:00 is due again 600 s
        // later, at 12:10:00, and a skip offer is due 30 s into a level, twice a day.
        parameters->goldOfferRV.goldPerUse = 40;
        parameters->goldOfferRV.cooldown = 600;
        parameters->skipLevelRV.maxUsesPerDay = 2;
        parameters->skipLevelRV.threshold = 30;
        system = RVSystem::Create(parameters, ads, nullptr, wallet);
        system->IntroduceAnalytics(analytics);
        // The feedback and the offers are passed as plain pointers to rig members. They are
        // declared before the system and so are destroyed after it.
        system->SetSkipFeedbackController(&feedback);
        system->SetOfferScreenView(&offers);
        system->SetSkipLevelWatched([this] { ++skipEvents; });
        // The first rule looks up the system when it is called, so after a restart it asks the new
        // one. The third only counts, which lets the table below see which purposes trigger the
        // shared reset.
        system->SetRules({[this] { return system->SkipLevelUsesLeft(); }, [] { return true; },
                          [this] { ++sharedResets; }});
        system->SetRealTimeProvider(clock, *store);
    }
    // Saves, then starts again over the same file as a new run does.
    void Restart() {
        // Saving has to come first, or the new store would find nothing of this run in the file.
        store->Save();
        // The old system goes before the store it was given is replaced, so it cannot outlive that
        // store.
        system.reset();
        store = std::make_unique<korvel::Commons::Persistence>(folder.Path());
        store->Initialize();
        Start();
    }
    // Returns a snapshot of what has been answered so far, which is empty while a video or an
    // animation is pending. Later answers appear in the answers member, which shares its list with
    // the callback.
    std::vector<std::string> Answers(RVType type) {
        // The callback holds its own share of the list, so a late answer still has somewhere to go
        // after another call has replaced the answers member.
        auto out = std::make_shared<std::vector<std::string>>();
        system->WatchRewardedVideo(type, [out](bool ok) { out->push_back(ok ? "yes" : "no"); });
        answers = out;
        return *out;
    }

    // Declared before the store because the store's initializer needs the folder's path, and
    // members are initialized in declaration order.
    game_test::TempFolder folder;
    std::unique_ptr<korvel::Commons::Persistence> store =
        std::make_unique<korvel::Commons::Persistence>(folder.Path());
    std::shared_ptr<game_test::FakeRealTimeProvider> clock;
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<FakeWallet> wallet = std::make_shared<FakeWallet>();
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    FakeFeedback feedback;
    FakeOffers offers;
    std::shared_ptr<RVSystem> system;
    std::shared_ptr<std::vector<std::string>> answers;
    int skipEvents = 0;
    int sharedResets = 0;
};

TEST(RVSystemTest, EachPurposeIsAnsweredOnceByATokenOrByItsVideo) {
    struct Case {
        const char* name;
        RVType type;
        int tokens;
        // The video's outcome when one is asked for.
        bool watched;
        // Empty where a token pays, since no video is then requested.
        std::vector<P> placements;
        std::vector<std::string> answers;
        int tokensLeft;
        int skipEvents;
        // Differs from skipEvents for a token: a skip paid by token raises the event but leaves
        // the day's usage at 0, while a watched video raises both to 1.
        int skipCount;
        // One for the life and extra time purposes when they are answered yes; gold and skip leave
        // it at 0, and so does a video closed early.
        int sharedResets;
    };
    // Values follow the order of the fields. The first row starts with 2 tokens, requests no
    // placement, hears one yes and ends with 1 token, no skip event, no counted skip and one
    // shared reset.
    const Case cases[] = {
        {"life with a token", RVType::PlayerLifeRewarded, 2, false, {}, {"yes"}, 1, 0, 0, 1},
        {"life watched",
         RVType::PlayerLifeRewarded,
         0,
         true,
         {P::GenericRewarded},
         {"yes"},
         0,
         0,
         0,
         1},
        {"life closed early",
         RVType::PlayerLifeRewarded,
         0,
         false,
         {P::GenericRewarded},
         {"no"},
         0,
         0,
         0,
         0},
        {"extra time watched",
         RVType::ExtraTimeOffer,
         0,
         true,
         {P::GenericRewarded},
         {"yes"},
         0,
         0,
         0,
         1},
        {"gold with a token", RVType::GoldOffer, 1, false, {}, {"yes"}, 0, 0, 0, 0},
        {"gold watched", RVType::GoldOffer, 0, true, {P::GoldOfferRewarded}, {"yes"}, 0, 0, 0, 0},
        {"gold failed", RVType::GoldOffer, 0, false, {P::GoldOfferRewarded}, {"no"}, 0, 0, 0, 0},
        {"skip with a token", RVType::SkipLevel, 1, false, {}, {"yes"}, 0, 1, 0, 0},
        {"skip watched", RVType::SkipLevel, 0, true, {P::SkipLevelRewarded}, {"yes"}, 0, 1, 1, 0},
        {"skip failed", RVType::SkipLevel, 0, false, {P::SkipLevelRewarded}, {"no"}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each row keeps the counters and the token balance of one case out of the
        // next.
        RVRig rig(c.tokens);
        rig.Answers(c.type);
        // The token of a general purpose waits for its animation.
        for (auto& played : rig.feedback.played) {
            played();
        }
        // Nothing waits when a token was spent, so the watched value of those rows plays no part.
        if (!rig.ads->waiting.empty()) {
            // The network may report twice; the caller hears once.
            rig.ads->Answer(c.watched, 2);
        }
        EXPECT_EQ(rig.ads->asked, c.placements);
        EXPECT_EQ(*rig.answers, c.answers);
        EXPECT_EQ(rig.wallet->balances["rvskip"], c.tokensLeft);
        EXPECT_EQ(rig.skipEvents, c.skipEvents);
        EXPECT_EQ(rig.system->Record()->skipLevelPersistence.skipLevelUsageCounter, c.skipCount);
        EXPECT_EQ(rig.sharedResets, c.sharedResets);
    }
}

// The token is taken when the animation ends, not when it begins: the balance stays at 2 until the
// callback runs, then drops to 1.
TEST(RVSystemTest, ATokenPlaysItsAnimationFirstAndIsSpentOnceHoweverOftenItEnds) {
    RVRig rig(2);
    rig.Answers(RVType::PlayerLifeRewarded);
    EXPECT_TRUE(rig.answers->empty()) << "nothing before the animation has played";
    EXPECT_EQ(rig.wallet->balances["rvskip"], 2);
    ASSERT_EQ(rig.feedback.played.size(), 1u);
    rig.feedback.played[0]();
    // A second end of the same animation must change nothing: one yes, 1 token left and one save.
    rig.feedback.played[0]();
    EXPECT_EQ(*rig.answers, std::vector<std::string>{"yes"});
    EXPECT_EQ(rig.wallet->balances["rvskip"], 1);
    EXPECT_EQ(rig.wallet->saves, 1) << "the spent token is saved";
    // The 5 is the number of PlayerLifeRewarded as the fake writes it.
    EXPECT_EQ(rig.analytics->calls, (std::vector<std::string>{"type 5", "skipped"}));
    EXPECT_TRUE(rig.ads->asked.empty());

    // Without an animation to wait for, the token answers at once.
    rig.system->SetSkipFeedbackController(nullptr);
    // Answers starts a new list, so the single yes below belongs to this call alone. It is there
    // without any callback being run, and the last token goes from 1 to 0.
    rig.Answers(RVType::IdleCoin);
    EXPECT_EQ(*rig.answers, std::vector<std::string>{"yes"});
    EXPECT_EQ(rig.wallet->balances["rvskip"], 0);
}

TEST(RVSystemTest, APurposeOutsideTheListIsAnArgumentError) {
    RVRig rig;
    try {
        // The value 7 is cast in because no named purpose has it. The refusal must come before the
        // ads are asked, as the final check confirms.
        rig.system->WatchRewardedVideo(static_cast<RVType>(7), [](bool) {});
        // FAIL leaves the test at once, so the check after the try block runs only when the
        // expected exception was caught.
        FAIL() << "no error";
    } catch (const korvel::Commons::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "rvType");
    }
    EXPECT_TRUE(rig.ads->asked.empty());
}

TEST(RVSystemTest, SkipOfferShowsOnceALevelAfterItsThresholdUntilTheDailyLimit) {
    RVRig rig;
    rig.system->LevelStarted();
    // Adds up to 29 s, one second short of the threshold, so the next frame of 1 s is the one that
    // reaches 30.
    for (int frame = 0; frame < 29; ++frame) {
        rig.system->Update(1.0f);
    }
    EXPECT_FALSE(rig.system->IsSkipLevelShown());
    rig.system->Update(1.0f);
    EXPECT_TRUE(rig.system->IsSkipLevelShown()) << "in the frame 30 s are reached";
    // More time in the same level must not show the button again; the count of view calls stays at
    // 1.
    rig.system->Update(5.0f);
    EXPECT_EQ(std::count(rig.offers.calls.begin(), rig.offers.calls.end(), "skip"), 1);

    // Two watched videos use up maxUsesPerDay, which the rig sets to 2.
    for (int watched = 0; watched < 2; ++watched) {
        rig.Answers(RVType::SkipLevel);
        rig.ads->Answer(true);
    }
    rig.system->LevelResulted();
    rig.system->LevelStarted();
    // Twice the threshold in a fresh level, so lack of time cannot be the reason the offer stays
    // hidden.
    rig.system->Update(60.0f);
    EXPECT_FALSE(rig.system->IsSkipLevelShown()) << "two of two used today";

    rig.Restart();
    EXPECT_EQ(rig.system->Parameters().skipLevelRV.usageCounter, 2) << "the same day keeps it";
    // The rig starts at noon UTC, so 12 hours bring the clock to exactly midnight, the first
    // moment of the next day.
    rig.clock->Advance(12 * 3600.0);
    rig.Restart();
    EXPECT_EQ(rig.system->Parameters().skipLevelRV.usageCounter, 0) << "a new UTC day";
    rig.system->LevelStarted();
    // A single step of 30 s reaches the threshold just as thirty small frames do.
    rig.system->Update(30.0f);
    EXPECT_TRUE(rig.system->IsSkipLevelShown());
}

TEST(RVSystemTest, GoldOfferShowsAtOnceOnAFirstStartAndAgainItsCooldownAfterAWatchedVideo) {
    RVRig rig;
    // No cooldown runs before a first use, so one frame of 16 ms is enough. The button is shown
    // before its amount, and the 40 coins are goldPerUse.
    rig.system->Update(0.016f);
    EXPECT_EQ(rig.offers.calls, (std::vector<std::string>{"gold", "coins 40"}));
    rig.Answers(RVType::GoldOffer);
    rig.ads->Answer(true);
    EXPECT_FALSE(rig.system->IsGoldOfferShown());
    // The video was watched at 12:00:00 and the clock now reads 12:00:01, so 600 - 1 = 599 s
    // remain.
    rig.clock->Advance(1.0);
    rig.system->Update(1.0f);
    ASSERT_FALSE(rig.offers.remaining.empty());
    EXPECT_FLOAT_EQ(rig.offers.remaining.back(), 599.0f);

    // The last use survives a restart, and the offer waits for the rest of its cooldown.
    rig.Restart();
    // The clock reaches 12:09:59, 599 s after the use, one second too early. The next advance
    // makes it 600. The new system's frames add up to only 2 s by then, so it is the clock that
    // decides and not the frame time.
    rig.clock->Advance(598.0);
    rig.system->Update(1.0f);
    EXPECT_FALSE(rig.system->IsGoldOfferShown());
    rig.clock->Advance(1.0);
    rig.system->Update(1.0f);
    EXPECT_TRUE(rig.system->IsGoldOfferShown()) << "12:10:00";
}

TEST(RVSystemTest, ADamagedDayRecordIsSetAsideAndAFreshOneTaken) {
    game_test::TempFolder folder;
    {
        korvel::Commons::Persistence store(folder.Path());
        auto record = std::make_shared<RVSystemPersistence>();
        // Ten ticks past the largest valid date, so the saved value cannot be turned into a
        // DateTime.
        record->today = engine::NrbfDateTime{engine::DateTime::MaxTicks + 10};
        record->skipLevelPersistence.skipLevelUsageCounter = 1;
        store.SetData(RVSystemPersistence::Key, record);
        store.Save();
    }
    korvel::Commons::Persistence store(folder.Path());
    store.Initialize();
    std::vector<std::string> errors;
    // Set after Initialize, so the errors collected here come from taking the record over and not
    // from opening the store.
    store.SetErrorLog([&errors](const std::string& e) { errors.push_back(e); });
    auto clock = std::make_shared<game_test::FakeRealTimeProvider>(
        engine::DateTime::FromParts(2026, 3, 4, 12, 0, 0, engine::DateTimeKind::Utc));
    auto system =
        RVSystem::Create(std::make_shared<RVSystemParameters>(), nullptr, nullptr, nullptr);
    system->SetRealTimeProvider(clock, store);
    // The saved counter was 1. Reading 0 shows that the whole record was replaced, not just its
    // bad date.
    EXPECT_EQ(system->Record()->skipLevelPersistence.skipLevelUsageCounter, 0);
    ASSERT_FALSE(errors.empty());
    // The message has to name the field that could not be read.
    EXPECT_NE(errors[0].find("today"), std::string::npos) << errors[0];
}

}  // namespace
