// Test support for the race: a clock and a countdown service moved by hand,
// and recording providers and UI.
#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/fakeracesystem/FakeRaceSystem.h"

namespace korvel::Commons::FakeRaceSystem::testing {

using engine::DateTime;
using engine::DateTimeKind;

// Replaces the services around a race so that a test decides when time passes and what each
// service answers. Time has two independent halves, this clock and ManualTimers, and a test that
// wants them to agree must move both. Unlock, Store and Wallet hold plain values that tests set
// and read, Results passes level outcomes on to the race, and Rewards and Panel record what they
// are told. The functions at the end build opponents and a complete set of race settings.
class ManualClock final : public Support::IRealTimeProvider {
public:
    DateTime now = DateTime::FromParts(2026, 3, 10, 12, 0, 0, DateTimeKind::Local);
    // No time zone conversion is asked for: the UTC time is now with its kind changed, so the
    // tests do not depend on the zone of the machine.
    DateTime UTCNow() const override { return now.WithKind(DateTimeKind::Utc); }
    DateTime UTCToday() const override { return UTCNow().Date(); }
    DateTime LocalNow() const override { return now; }
    DateTime LocalToday() const override { return now.Date(); }
};

// Real-time countdowns stepped a second at a time by Advance.
class ManualTimers final : public TimerSystem::ITimerSystem {
public:
    struct Countdown {
        float remaining = 0.0f;
        EndCallback end;
        SecondsCallback seconds;
        // No whole second is ever -1, so the first tick always counts as a change and is reported.
        int lastWhole = -1;
    };
    // Countdowns step in the order of their ids as text, in which timer-10 comes before timer-2.
    std::map<std::string, Countdown> running;
    int made = 0;

    std::string RegisterScaleIndependentTimer(float duration, EndCallback callback, ProgressCallback,
                                              SecondsCallback secondCallback) override {
        // The number only goes up, so an id is not given out twice by the same service, even after
        // its countdown was cancelled.
        const std::string id = "timer-" + std::to_string(++made);
        running[id] = {duration, std::move(callback), std::move(secondCallback)};
        return id;
    }
    // Cancelling an unknown or finished id does nothing, and the end callback is not called.
    void CancelTimer(const std::string& timerId) override { running.erase(timerId); }
    // Runs second by second, so a countdown of 600 reports 599 down to 0 however far a test jumps.
    // Ids are copied anew for each second, which means that a countdown registered by a callback
    // first ticks in the next one.
    void Advance(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            for (const std::string& id : Ids()) {
                // A callback of another countdown may have cancelled this one earlier in the same
                // second, after the ids were copied.
                auto found = running.find(id);
                if (found == running.end()) {
                    continue;
                }
                Countdown& c = found->second;
                c.remaining -= 1.0f;
                // The clamp keeps a duration with a fraction from reporting a negative second: 0.5
                // falls to -0.5 and is reported as 0.
                const int whole = static_cast<int>(std::floor(std::max(c.remaining, 0.0f)));
                if (whole != c.lastWhole && c.seconds) {
                    // Stored before the call, because the callback may remove the entry that c
                    // refers to.
                    c.lastWhole = whole;
                    c.seconds(id, static_cast<float>(whole));
                }
                // The entry is looked up again since the callback may have cancelled it, and found
                // would then be invalid. At zero, the last second is reported before the countdown
                // ends.
                found = running.find(id);
                if (found != running.end() && found->second.remaining <= 0.0f) {
                    // The callback is copied out because erasing destroys the stored one. Erasing
                    // comes first, so the callback already finds its countdown gone and may
                    // register another.
                    EndCallback end = found->second.end;
                    running.erase(found);
                    if (end) {
                        end(id);
                    }
                }
            }
        }
    }
    // Unused by the race.
    std::string RegisterTimer(float, EndCallback, ProgressCallback, SecondsCallback) override { return {}; }
    std::string RegisterPersistentTimer(float, EndCallback, ProgressCallback, SecondsCallback, bool,
                                        bool) override { return {}; }
    std::string RegisterPersistentTimer(const std::string&, float, EndCallback, ProgressCallback,
                                        SecondsCallback, bool, bool) override { return {}; }
    float GetRemainingTimeOfPersistentTimer(const std::string&) const override { return -1.0f; }
    void PauseTimer(const std::string&) override {}
    void ResumeTimer(const std::string&) override {}

private:
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& [id, c] : running) {
            ids.push_back(id);
        }
        return ids;
    }
};

class Unlock final : public IFakeRaceUnlockStatusProvider {
public:
    bool unlocked = true;
    std::string criteria;
    // Setting unlocked raises nothing, so a test has to raise this event itself.
    engine::Event<> checks;
    engine::Event<>& OnCheckNewUnlockedRaces() override { return checks; }
    void SetUnlockCriteria(const std::string& unlockCriteria) override { criteria = unlockCriteria; }
    bool IsUnlocked() const override { return unlocked; }
};

class Store final : public IFakeRacePersistenceProvider {
public:
    std::shared_ptr<FakeRacePersistenceData> record = std::make_shared<FakeRacePersistenceData>();
    int writes = 0;
    // The race and the test share this one record, so changes show at once without Save, and a
    // race started later over the same store finds them.
    std::shared_ptr<FakeRacePersistenceData> GetPersistence() override { return record; }
    void Save(bool writeFile) override { writes += writeFile ? 1 : 0; }
};

class Wallet final : public IFakeRaceBalanceValidator {
public:
    std::map<std::string, int> balance{{"coin", 1000}};
    bool CanAffordRace(const std::string& costType, std::int32_t cost) override {
        // A balance equal to the cost is enough. An unknown currency is added with a balance of 0.
        return balance[costType] >= cost;
    }
    void ChargeRaceCost(const std::string& costType, std::int32_t cost) override {
        // The balance is not checked here, so it can go below zero unless CanAffordRace was asked
        // first.
        balance[costType] -= cost;
    }
};

class Rewards final : public IFakeRaceRewardHandler {
public:
    std::vector<FakeRaceRewardDatum> received;
    void ReceiveReward(const FakeRaceRewardDatum& rewardDatum) override { received.push_back(rewardDatum); }
};

class Results final : public IFakeRaceSuccessEvaluator {
public:
    // The weak pointer does not keep the race alive, so Reopen can let it go. LevelWon and
    // LevelLost need a living race that has been initialised with this object.
    std::weak_ptr<IFakeRaceSystem> race;
    void Initialize(std::weak_ptr<IFakeRaceSystem> raceSystem) override { race = std::move(raceSystem); }
    void LevelWon() { race.lock()->IncrementPlayerProgress(); }
    void LevelLost() { race.lock()->PlayerFailed(); }
};

class Panel final : public IFakeRaceUIController {
public:
    std::vector<RaceState> states;
    std::vector<std::pair<int, int>> times;
    int rankingUpdates = 0;
    void SetFakeRaceSystem(std::weak_ptr<IFakeRaceSystem>) override {}
    void OnRaceRemainingTimeUpdated(std::int32_t remaining, std::int32_t duration) override {
        times.emplace_back(remaining, duration);
    }
    void OnRaceStateUpdated(RaceState state) override { states.push_back(state); }
    void OnRaceRankingsUpdated() override { ++rankingUpdates; }
    std::vector<std::int32_t> GetUniqueIconList(std::int32_t count) override {
        // The fixed order lets tests expect icon 9 for the first opponent. A count of 2 gives 9
        // and 4, and counts above four are filled up with 0.
        std::vector<std::int32_t> icons = {9, 4, 11, 2};
        icons.resize(static_cast<std::size_t>(count));
        return icons;
    }
};

// Gains a level every interval seconds, plus onFailure levels for each level the player loses.
inline FakeRaceAIProperties Scheduled(std::string name, int interval, int onFailure = 0) {
    return {std::move(name), interval, onFailure, false, 0};
}
// Has no schedule of its own and follows the player at the given number of levels.
inline FakeRaceAIProperties Shadow(std::string name, int distance) {
    return {std::move(name), 0, 0, true, distance};
}

// One template of 600 s to 4 wins with three rewarded places; the groups
// are given per test.
inline std::shared_ptr<FakeRaceSystemParameters> RaceSettings(
    std::vector<FakeRaceAIGroup> groups, std::vector<FakeRaceAIProperties> opponents) {
    auto settings = std::make_shared<FakeRaceSystemParameters>();
    FakeRaceTemplate race;
    race.parameters.name = "Standard_Race";
    race.parameters.duration = 600;
    race.parameters.costType = "coin";
    race.parameters.firstAdmissionCostPerDay = 10;
    race.parameters.admissionCost = 50;
    race.parameters.targetCount = 4;
    for (int place = 0; place < 3; ++place) {
        // The amounts are 300, 200 and 100 for first, second and third place, and a fourth place
        // gets nothing.
        race.parameters.rewardData.participantRewards.push_back(
            {{{"coin", 300 - 100 * place}}});
    }
    race.unlockCriteria.unlockCriteria = "Level_5";
    // The initial template id keeps its default, and races start from this template with it, so
    // the name above has to go on matching.
    settings->raceTemplates.templates.push_back(race);
    settings->aiParameters.groups = std::move(groups);
    settings->aiParameters.aiOpponents = std::move(opponents);
    return settings;
}

}  // namespace korvel::Commons::FakeRaceSystem::testing
