// The race's states, opponents, rankings, rewards and restarts, run on a
// clock and countdowns moved by hand.
#include "commons/fakeracesystem/FakeRaceSystem.h"

#include <gtest/gtest.h>

#include "commons/Exceptions/ArgumentException.h"
#include "tests/commons/fakeracesystem/RaceFakes.h"
#include "tests/engine/support/EngineFixture.h"

namespace korvel::Commons::FakeRaceSystem {
namespace {

using namespace testing;

// Drives a race through its states, from locked to finalised, with fakes in place of its services.
// Start builds a new FakeRaceSystem from the fixture's current members, so a test that needs other
// settings, another store or a locked race changes those first. Wait and Reopen then move time on,
// while LevelWon and LevelLost on the results fake report the player's levels. Expectations are
// read from the race, from the record in the store and from what the panel, wallet and rewards
// fakes noted.
class FakeRaceSystemTest : public ::testing::Test {
protected:
    FakeRaceSystemTest() {
        // With no wins the player meets Ann and Ben. Ann gains a level every 60 seconds and one
        // more per lost level, while Ben keeps one level behind the player. Cid and Dot sit in
        // later groups and do not appear in a default race.
        settings = RaceSettings({{"rookies", {"Ann", "Ben"}}, {"regulars", {"Cid"}}, {"pros", {"Dot"}}},
                                {Scheduled("Ann", 60, 1), Shadow("Ben", 1), Scheduled("Cid", 100),
                                 Scheduled("Dot", 30)});
    }
    // Each call makes a new race over the same store, wallet, clock and timers, so whatever an
    // earlier race left in the record is what the new one finds. The panel is attached only after
    // Initialize has returned.
    std::shared_ptr<FakeRaceSystem> Start() {
        race = FakeRaceSystem::Create();
        race->Initialize(settings, unlock, store, wallet, rewards, results, timers, clock);
        race->SetUIController(panel);
        return race;
    }
    // Time passes in the game: the clock and the countdowns together.
    void Wait(int seconds) {
        // The clock jumps the whole way before the countdowns start stepping. A callback that
        // reads the clock during Wait(150) therefore sees 150 seconds gone even on the first tick.
        clock->now = clock->now.AddSeconds(seconds);
        timers->Advance(seconds);
    }
    // The game closes and opens again later.
    void Reopen(int secondsLater) {
        // The old race is dropped first, and the timers are not advanced, so no callback reports
        // the gap. The new race can learn of it only from the clock and the saved record.
        race.reset();
        clock->now = clock->now.AddSeconds(secondsLater);
        Start();
    }
    // The reference points into the stored record, so it is good only while the participant list
    // stays unchanged. FinalizeRace empties that list, so entries have to be looked up before it.
    // An unknown name throws, which fails the test at once.
    const RaceParticipantPersistence& Entry(const std::string& name) {
        for (const auto& p : store->record->participantPersistenceData) {
            if (p.name == name) {
                return p;
            }
        }
        throw std::logic_error("no participant " + name);
    }

    std::shared_ptr<FakeRaceSystemParameters> settings;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    std::shared_ptr<Unlock> unlock = std::make_shared<Unlock>();
    // Replacing the store and calling Start again gives a player without any race history, while
    // Reopen keeps the store and so the history.
    std::shared_ptr<Store> store = std::make_shared<Store>();
    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>();
    std::shared_ptr<Results> results = std::make_shared<Results>();
    std::shared_ptr<Panel> panel = std::make_shared<Panel>();
    std::shared_ptr<FakeRaceSystem> race;
};

TEST_F(FakeRaceSystemTest, AnUninitialisedRaceRefusesAndIgnoresEverything) {
    race = FakeRaceSystem::Create();
    EXPECT_FALSE(race->StartNewRaceCommand());
    race->IncrementPlayerProgress();
    race->PlayerFailed();
    race->FinalizeRace();
    EXPECT_EQ(race->GetRaceState(), RaceState::NA);
    EXPECT_FALSE(race->GetUIData().notStartedData.has_value());
    EXPECT_EQ(wallet->balance["coin"], 1000);
}

TEST_F(FakeRaceSystemTest, BadSettingsNameTheirField) {
    // The only template RaceSettings adds is named Standard_Race, so this id matches nothing. The
    // exception is caught by hand because both the parameter name and the offending value in the
    // message are checked.
    settings->initialRaceTemplateId = "Weekend_Race";
    race = FakeRaceSystem::Create();
    try {
        race->Initialize(settings, unlock, store, wallet, rewards, results, timers, clock);
        ADD_FAILURE() << "accepted";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "initialRaceTemplateId");
        EXPECT_NE(std::string(error.what()).find("Weekend_Race"), std::string::npos);
    }
    EXPECT_FALSE(race->IsInitialized());
    // Initialize is called again on the object that has just refused, this time with a null store,
    // which is reported by its own exception type.
    EXPECT_THROW(race->Initialize(RaceSettings({}, {}), unlock, nullptr, wallet, rewards, results,
                                  timers, clock),
                 ArgumentNullException);
}

TEST_F(FakeRaceSystemTest, ARaceUnlocksAfterALevelResult) {
    // This has to be set before Start, which has Initialize read the lock status. The criteria
    // checked below come from the race template.
    unlock->unlocked = false;
    Start();
    EXPECT_EQ(unlock->criteria, "Level_5");
    EXPECT_EQ(race->GetRaceState(), RaceState::Locked);
    EXPECT_FALSE(race->StartNewRaceCommand());
    unlock->checks.Raise();  // still locked
    EXPECT_EQ(race->GetRaceState(), RaceState::Locked);
    // The flag is a plain bool and tells nobody that it changed. The race looks at it again when
    // the event is raised.
    unlock->unlocked = true;
    unlock->checks.Raise();
    EXPECT_EQ(race->GetRaceState(), RaceState::NotStarted);
    ASSERT_TRUE(race->GetUIData().notStartedData.has_value());
    EXPECT_EQ(race->GetUIData().notStartedData->raceDuration, 600);
    EXPECT_EQ(race->GetUIData().notStartedData->targetCount, 4);
}

TEST_F(FakeRaceSystemTest, APlayerWhoNeverRacedHearsNotStartedAgainAfterTheFirstResult) {
    Start();
    EXPECT_EQ(race->GetRaceState(), RaceState::NotStarted);
    EXPECT_EQ(race->PreviousState(), RaceState::NA);
    // Whatever Start told the panel is dropped here, so the list below holds only what the raises
    // cause. The first raise repeats NotStarted because the state before it was NA, and the second
    // adds nothing.
    panel->states.clear();
    unlock->checks.Raise();
    EXPECT_EQ(panel->states, std::vector<RaceState>{RaceState::NotStarted});
    unlock->checks.Raise();  // now the state before was NotStarted
    EXPECT_EQ(panel->states.size(), 1u);
}

TEST_F(FakeRaceSystemTest, StartingChargesTheAdmissionAndFieldsTheFirstGroup) {
    // The first race of the day costs 10, so 5 coins must be refused without a charge. With 100
    // coins the start goes through and leaves 90, and the refused second start must not take the
    // next admission.
    wallet->balance["coin"] = 5;
    Start();
    EXPECT_FALSE(race->StartNewRaceCommand());  // the first admission is 10
    EXPECT_EQ(wallet->balance["coin"], 5);
    EXPECT_EQ(race->GetRaceState(), RaceState::NotStarted);
    wallet->balance["coin"] = 100;
    ASSERT_TRUE(race->StartNewRaceCommand());
    EXPECT_EQ(wallet->balance["coin"], 90);
    EXPECT_EQ(race->GetRaceState(), RaceState::OnGoing);
    EXPECT_FALSE(race->StartNewRaceCommand());  // one race at a time
    EXPECT_EQ(wallet->balance["coin"], 90);

    const FakeRacePersistenceData& record = *store->record;
    EXPECT_EQ(record.selectedRaceId, "Standard_Race");
    EXPECT_TRUE(record.raceActive);
    EXPECT_FALSE(record.raceEnded);
    EXPECT_EQ(record.raceStartTime.Value(), clock->now);
    // The player comes first, followed by Ann and Ben in the order of their group. Rankings count
    // from 0, which makes the last of three 2 before anyone has moved.
    ASSERT_EQ(record.participantPersistenceData.size(), 3u);
    const auto& player = record.participantPersistenceData[0];
    EXPECT_EQ(player.name, "Player");
    EXPECT_EQ(player.uiName, "You");
    EXPECT_EQ(player.uiIconIndex, 0);
    EXPECT_EQ(record.participantPersistenceData[1].name, "Ann");
    EXPECT_EQ(record.participantPersistenceData[1].uiIconIndex, 9);  // icons from the UI
    EXPECT_EQ(record.participantPersistenceData[2].ranking, 2);
    // The total goes up when a race starts, not when it ends.
    EXPECT_EQ(record.raceSpecificPersistenceData.at(0).totalRaceCount, 1);
    EXPECT_EQ(race->RemainingRaceTime(), 600);
    ASSERT_TRUE(race->GetUIData().onGoingData.has_value());
    EXPECT_EQ(race->GetUIData().onGoingData->rankings.size(), 3u);
}

TEST_F(FakeRaceSystemTest, ScheduledOpponentsAdvanceWithTimeAndThePlayersFailures) {
    Start();
    ASSERT_TRUE(race->StartNewRaceCommand());
    // 150 seconds hold two full intervals of 60, so Ann is at level 2. Her progress time is the
    // moment the second interval ended, 120 seconds in, and not the 150 at which the clock stands.
    Wait(150);
    EXPECT_EQ(Entry("Ann").progress, 2);  // one level per 60 s
    EXPECT_EQ(Entry("Ann").progressTime.Value(), store->record->raceStartTime.Value().AddSeconds(120));
    // Each lost level adds one to Ann's scheduled progress without any time passing: 2 + 1 = 3,
    // then 2 + 2 = 4. The race runs on although she has reached the target, since two rewarded
    // places are still open.
    results->LevelLost();
    EXPECT_EQ(Entry("Ann").progress, 3);
    results->LevelLost();
    EXPECT_EQ(Entry("Ann").progress, 4);  // 2 + 2, the target
    EXPECT_EQ(store->record->playerFailCount, 2);
    EXPECT_EQ(race->RemainingRaceTime(), 450);
    EXPECT_EQ(panel->times.back(), std::make_pair(450, 600));
}

TEST_F(FakeRaceSystemTest, ShadowingOpponentsStayBehindThePlayer) {
    Start();
    ASSERT_TRUE(race->StartNewRaceCommand());
    // Three wins stay one short of the target of 4, so the race is still running when the entries
    // are read. Ben's distance of 1 puts him at 3 - 1 = 2, and Ann stays at 0 because no time
    // passes.
    for (int i = 0; i < 3; ++i) {
        results->LevelWon();
    }
    EXPECT_EQ(Entry("Player").progress, 3);
    EXPECT_EQ(Entry("Ben").progress, 2);
    EXPECT_EQ(Entry("Player").ranking, 0);
    EXPECT_EQ(Entry("Ben").ranking, 1);
}

TEST_F(FakeRaceSystemTest, EqualProgressRanksWhoeverGotThereFirst) {
    Start();
    ASSERT_TRUE(race->StartNewRaceCommand());
    Wait(70);           // Ann reaches 1 at 60 s
    results->LevelWon();  // the player reaches 1 at 70 s
    EXPECT_EQ(Entry("Ann").ranking, 0);
    EXPECT_EQ(Entry("Player").ranking, 1);
    EXPECT_GT(panel->rankingUpdates, 0);
}

TEST_F(FakeRaceSystemTest, OpponentsTakingEveryRewardedPlaceEndTheRaceUnrewarded) {
    // Three opponents fill all three rewarded places after 4 intervals of 10 seconds. The player,
    // still at 0, is last of four with rank 3, while rewarded ranks run from 0 to 2.
    settings = RaceSettings({{"rookies", {"Ann", "Cid", "Dot"}}},
                            {Scheduled("Ann", 10), Scheduled("Cid", 10), Scheduled("Dot", 10)});
    Start();
    ASSERT_TRUE(race->StartNewRaceCommand());
    Wait(40);  // all three reach the target of 4 together
    EXPECT_EQ(race->GetRaceState(), RaceState::Finished);
    EXPECT_TRUE(store->record->raceEnded);
    EXPECT_TRUE(timers->running.empty());  // the countdown was stopped
    ASSERT_TRUE(race->GetUIData().finishedData.has_value());
    EXPECT_FALSE(race->GetUIData().finishedData->isSuccess);
    EXPECT_EQ(race->GetUIData().finishedData->playerRank, 3);
    // Finalising closes the books: it counts the failure, clears the participants and returns the
    // race to NotStarted. The finished data above must be read before this call.
    race->FinalizeRace();
    EXPECT_TRUE(rewards->received.empty());
    EXPECT_EQ(race->GetRaceState(), RaceState::NotStarted);
    EXPECT_EQ(store->record->raceSpecificPersistenceData[0].failedRaceCount, 1);
    EXPECT_FALSE(store->record->lastRaceWasSuccess);
    EXPECT_FALSE(store->record->raceActive);
    EXPECT_TRUE(store->record->participantPersistenceData.empty());
}

TEST_F(FakeRaceSystemTest, AWinningPlayerIsRewardedForTheirPlaceAndTheDayCounterFollowsMidnight) {
    struct Case {
        const char* name;
        int startHour;       // on the day before finalising
        int daysBefore;
        int todayCount;      // after finalising
        int nextAdmission;
    };
    // Both races are finalised at 09:00 on 10 March. The first began 23 hours earlier and still
    // counts, so the next start costs the regular 50. The second began 47 hours earlier, so the
    // count is back at 0 and the next start costs 10.
    const std::vector<Case> cases = {{"started yesterday at 10:00", 10, 1, 1, 50},
                                     {"started two days before", 10, 2, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store resets the race counters, and the balance and received rewards are reset too
        // because those fakes live on across the cases.
        store = std::make_shared<Store>();
        wallet->balance["coin"] = 1000;
        rewards->received.clear();
        clock->now = DateTime::FromParts(2026, 3, 10 - c.daysBefore, c.startHour, 0, 0, DateTimeKind::Local);
        Start();
        ASSERT_TRUE(race->StartNewRaceCommand());
        for (int i = 0; i < 4; ++i) {
            results->LevelWon();
        }
        EXPECT_EQ(race->GetRaceState(), RaceState::Finished);
        ASSERT_TRUE(race->GetUIData().finishedData->playerRewards.has_value());
        // Only the clock moves. The race has already finished with the fourth win, so no countdown
        // needs to follow.
        clock->now = DateTime::FromParts(2026, 3, 10, 9, 0, 0, DateTimeKind::Local);
        race->FinalizeRace();
        ASSERT_EQ(rewards->received.size(), 1u);
        EXPECT_EQ(rewards->received[0].rewards.at(0).amount, 300);  // first place
        const RaceSpecificPersistenceData& counters = store->record->raceSpecificPersistenceData[0];
        EXPECT_EQ(counters.successfulRaceCount, 1);
        EXPECT_EQ(counters.todayRaceCount, c.todayCount);
        EXPECT_TRUE(store->record->lastRaceWasSuccess);
        // The balance is read after the first race was paid for, so the difference below is the
        // admission of the second start alone.
        const int before = wallet->balance["coin"];
        ASSERT_TRUE(race->StartNewRaceCommand());
        EXPECT_EQ(before - wallet->balance["coin"], c.nextAdmission);
    }
}

TEST_F(FakeRaceSystemTest, TheCountdownEndsTheRace) {
    Start();
    ASSERT_TRUE(race->StartNewRaceCommand());
    results->LevelWon();
    // Time alone ends this race. Ann reaches the target after 240 seconds, but Ben stays behind
    // the player's single level, so the rewarded places never fill up.
    Wait(600);
    EXPECT_EQ(race->GetRaceState(), RaceState::Finished);
    EXPECT_EQ(race->RemainingRaceTime(), 0);
    EXPECT_EQ(panel->times.back().first, 0);
    EXPECT_TRUE(store->record->raceEnded);
    race->IncrementPlayerProgress();  // ignored once finished
    EXPECT_EQ(Entry("Player").progress, 1);
}

TEST_F(FakeRaceSystemTest, ARaceGoesOnAfterARestartAndFinishesIfItsTimeRanOut) {
    Start();
    ASSERT_TRUE(race->StartNewRaceCommand());
    Wait(100);
    // The level is copied as a number because the race changes the record on reopening. After 100
    // seconds Ann is at 1. At 300 seconds her schedule would give 5, which is held at the target
    // of 4.
    const int annBefore = Entry("Ann").progress;
    Reopen(200);  // 300 s into the race
    EXPECT_EQ(race->GetRaceState(), RaceState::OnGoing);
    EXPECT_EQ(race->PreviousState(), RaceState::OnGoing);
    EXPECT_EQ(race->RemainingRaceTime(), 300);
    EXPECT_EQ(Entry("Ann").progress, 4);  // moved on by the schedule meanwhile
    EXPECT_GT(Entry("Ann").progress, annBefore);
    unlock->checks.Raise();  // a level result does not send it back to NotStarted
    EXPECT_EQ(race->GetRaceState(), RaceState::OnGoing);

    // The second half needs an opponent who is still short of the target when the game closes. Cid
    // has one level after 150 seconds and would have had four by the end of the race, yet he keeps
    // the one he had.
    settings = RaceSettings({{"rookies", {"Cid"}}}, {Scheduled("Cid", 100)});
    store = std::make_shared<Store>();
    Start();
    ASSERT_TRUE(race->StartNewRaceCommand());
    Wait(150);
    EXPECT_EQ(Entry("Cid").progress, 1);
    Reopen(2000);  // closed past the end
    EXPECT_EQ(race->GetRaceState(), RaceState::Finished);
    EXPECT_EQ(race->RemainingRaceTime(), 0);
    EXPECT_TRUE(store->record->raceEnded);
    EXPECT_EQ(Entry("Cid").progress, 1);  // as it was when the game closed
    race->FinalizeRace();
    EXPECT_EQ(race->GetRaceState(), RaceState::NotStarted);
    EXPECT_EQ(rewards->received.size(), 1u);  // second of two, within three rewarded places
}

TEST_F(FakeRaceSystemTest, OpponentsComeFromTheGroupOfThePlayersWins) {
    struct Case {
        int wins;
        const char* opponent;
    };
    // The number of wins picks the group by position, and numbers past the last group stay with
    // the last, so 5 wins still give Dot.
    for (const Case& c : {Case{0, "Ann"}, Case{1, "Cid"}, Case{2, "Dot"}, Case{5, "Dot"}}) {
        SCOPED_TRACE(c.wins);
        store = std::make_shared<Store>();
        // The entry carries the template's name so that these wins belong to the race being
        // started. The third value is the number of wins.
        store->record->raceSpecificPersistenceData.push_back({"Standard_Race", 0, c.wins, 0, 0});
        Start();
        ASSERT_TRUE(race->StartNewRaceCommand());
        EXPECT_EQ(store->record->participantPersistenceData.at(1).name, c.opponent);
    }
}

TEST_F(FakeRaceSystemTest, RepeatedNamesAreLoggedAndTheFirstKept) {
    // The capture has to exist before Start, because the repeated names are reported while the
    // race is being initialised.
    engine::testing::LogCapture log;
    settings = RaceSettings({{"rookies", {"Ann"}}, {"rookies", {"Cid"}}},
                            {Scheduled("Ann", 60), Scheduled("Ann", 1), Scheduled("Cid", 60)});
    Start();
    EXPECT_TRUE(log.Contains(FakeRaceAIProvider::kOpponentsInvalid));
    EXPECT_TRUE(log.Contains(FakeRaceAIProvider::kGroupsInvalid));
    ASSERT_TRUE(race->StartNewRaceCommand());
    // Half of Ann's 60 second interval gives no level. Had the later entry with 1 second won, she
    // would be well past 0 by now.
    Wait(30);
    EXPECT_EQ(Entry("Ann").progress, 0);  // the 60 s one, not the 1 s one
    EXPECT_THROW(race->ForceException(), std::invalid_argument);
    EXPECT_TRUE(log.Contains(FakeRaceSystem::kForcedExceptionLog));
}

}  // namespace
}  // namespace korvel::Commons::FakeRaceSystem
