// A burst of reward icons on a headless engine: how many icons a spawn call places and where,
// the batches they fly in, the order of the events, and a kill that leaves nothing out.
#include "game/UI/Feedback/PoolableUISpawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/support/EngineFixture.h"
#include "game/UI/Feedback/PoolableUI.h"

namespace korvel::Plovets::UI::Feedback {
namespace {

using engine::Vector3;

// Plays bursts of pooled coin icons frame by frame, from a parent at (5, 5) to a target at (0,
// 10). Spawner builds a burst and writes its seven events by name into a shared journal, which the
// tests count and compare, while the icons themselves are read from the burst's active list and
// the pool's state text. Icons are placed by a spawn call; a move call made right after it waits
// for the placing, then sends them off in batches. A burst ends in a kill, its own after the last
// landing or one the test asks for.
class PoolableUISpawnerTest : public engine::testing::EngineFixture {
protected:
    PoolableUISpawnerTest() {
        // The pool's configuration below refers to this template by name, so it is registered
        // before the pool system is built.
        engine::Resources::RegisterTemplate(
            "CoinIcon", [](engine::GameObject& root) { root.AddComponent<PoolableUI>(); });
        auto record = std::make_shared<Infrastructure::PoolSystemParameters>();
        Infrastructure::PoolConfig config;
        config.name = "coin";
        config.poolTemplate = "CoinIcon";
        config.parameters = {4, 4, 200, false};
        record->poolConfigs = {config};
        pools = Infrastructure::PoolSystem::Create(record);
        // The component is registered under the name the configuration uses, and poolableId in
        // Settings has to match it too.
        pools->Factory().Register<PoolableUI>("coin");
        pools->Initialize();
        pools->Buffer();
        parent = &engine::GameObject::Create("Parent").transform();
        parent->SetPosition(Vector3(5.0f, 5.0f, 0.0f));
        target = &engine::GameObject::Create("Target").transform();
        target->SetPosition(Vector3(0.0f, 10.0f, 0.0f));
    }

    // Each call makes a new object, so a test can change its settings without touching another
    // burst. The zero delay lets a whole burst be placed within the two steps the tests allow.
    std::shared_ptr<PoolableUISpawnerSettings> Settings() {
        auto s = std::make_shared<PoolableUISpawnerSettings>();
        s->poolableId = "coin";
        s->pathContainers = {PathContainer{{engine::Handle<engine::Transform>(target)}}};
        s->initialDelayForSpawn = 0.0f;
        return s;
    }

    // The settings stay shared with the caller, so a later change to them reaches a burst already
    // running. The spawn position is an offset: zero puts the first icon exactly on the parent.
    std::unique_ptr<PoolableUISpawner> Spawner(std::shared_ptr<PoolableUISpawnerSettings> s,
                                               Vector3 spawnPos = Vector3::zero()) {
        PoolableUISpawnerParameters p;
        p.defaultSettings = std::move(s);
        p.spawnPos = spawnPos;
        p.totalAmount = 100;
        auto spawner = std::make_unique<PoolableUISpawner>(p, *parent, pools);
        for (auto* e : {&spawner->OnSpawnStarted, &spawner->OnSpawnCompleted,
                        &spawner->OnMovementStarted, &spawner->OnObjectReachedDestination,
                        &spawner->OnMovementCompleted, &spawner->OnAnimationCompleted,
                        &spawner->OnSpawnerKilled}) {
            // The name is found by comparing addresses, so one subscriber serves the seven events.
            // It is captured by value because it goes out of scope at the end of each pass.
            const std::string name = e == &spawner->OnSpawnStarted          ? "SpawnStarted"
                                     : e == &spawner->OnSpawnCompleted      ? "SpawnCompleted"
                                     : e == &spawner->OnMovementStarted     ? "MovementStarted"
                                     : e == &spawner->OnObjectReachedDestination ? "Reached"
                                     : e == &spawner->OnMovementCompleted   ? "MovementCompleted"
                                     : e == &spawner->OnAnimationCompleted  ? "AnimationCompleted"
                                                                            : "Killed";
            e->Subscribe([this, name](PoolableUISpawner& burst) {
                journal.push_back(name);
                // The size is taken inside the event, which shows whether the landing icon is
                // still in the active list at that moment.
                if (name == "Reached")
                    outAtLanding.push_back(static_cast<int>(burst.ActivePooledObjects().size()));
            });
        }
        return spawner;
    }

    std::string InUse() const { return pools->Pool("coin").State(); }
    // The journal is not cleared between bursts, so this counts the events of each spawner made in
    // the test so far.
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), name));
    }

    std::shared_ptr<Infrastructure::PoolSystem> pools;
    engine::Transform* parent = nullptr;
    engine::Transform* target = nullptr;
    std::vector<std::string> journal;
    std::vector<int> outAtLanding;
};

TEST_F(PoolableUISpawnerTest, ASpawnCallPlacesBetweenOneAndFiftyIcons) {
    // Amounts below one are raised to one and larger ones cut at fifty: -4 places 1 icon, 120
    // places 50.
    const struct {
        int amount;
        int placed;
    } cases[] = {{0, 1}, {-4, 1}, {1, 1}, {30, 30}, {120, 50}};
    for (const auto& c : cases) {
        auto spawner = Spawner(Settings());
        spawner->PlaySpawnSequence(c.amount);
        Step(2);
        EXPECT_EQ(spawner->SpawnAmount(), c.placed) << c.amount;
        EXPECT_EQ(spawner->ActivePooledObjects().size(), static_cast<std::size_t>(c.placed))
            << c.amount;
        EXPECT_TRUE(spawner->SpawnCompleted());
        // Each burst gives its icons back before the next case, so the check after the loop covers
        // the five of them.
        spawner->KillSpawner();
    }
    EXPECT_NE(InUse().find("InUse:0 "), std::string::npos) << InUse();
}

TEST_F(PoolableUISpawnerTest, ARestartedSpawnCompletesTheIconsTheFirstHadNotPlaced) {
    auto s = Settings();
    s->initialDelayForSpawn = 1.0f;  // one icon per second of game time
    auto spawner = Spawner(s);
    spawner->PlaySpawnSequence(30);
    // Stops at the tenth icon with 20 of 30 still to come. The frame limit turns a stalled spawn
    // into a failed check instead of an endless loop.
    for (int frame = 0; frame < 2000 && spawner->ActivePooledObjects().size() < 10; ++frame)
        Step();
    ASSERT_EQ(spawner->ActivePooledObjects().size(), 10u);
    s->initialDelayForSpawn = 0.0f;
    spawner->PlaySpawnSequence(30);
    Step(2);
    // The second call adds its 30 to the first 30. With 10 already out, it places the 20 left over
    // and its own 30. The first sequence was replaced before it ended, hence two starts but one
    // completion.
    EXPECT_EQ(spawner->SpawnAmount(), 60);
    EXPECT_EQ(spawner->ActivePooledObjects().size(), 60u);
    EXPECT_EQ(Count("SpawnStarted"), 2);
    EXPECT_EQ(Count("SpawnCompleted"), 1);
}

TEST_F(PoolableUISpawnerTest, IconsScatterAroundTheParentWithTheFirstExactlyOnTheSpawnPoint) {
    // This transform stands about 78 units from the parent, so icons scattered around it instead
    // would fail the 0.3 limit. It becomes the icons' parent in the hierarchy, while distances are
    // still measured from the burst's own.
    auto& other = engine::GameObject::Create("Other").transform();
    other.SetPosition(Vector3(-50.0f, -50.0f, 0.0f));
    auto s = Settings();
    s->spawnRadius = 0.3f;
    auto spawner = Spawner(s);
    spawner->PlaySpawnSequence(20, &other);
    Step(2);
    // A reference, so after the second wave the same name shows 30 icons.
    const auto& icons = spawner->ActivePooledObjects();
    ASSERT_EQ(icons.size(), 20u);
    EXPECT_EQ(icons[0]->transform().position(), parent->position());
    for (const auto& icon : icons) {
        EXPECT_TRUE(icon->transform().IsChildOf(other));
        EXPECT_LE((icon->transform().position() - parent->position()).magnitude(), 0.3f + 1e-4f);
    }
    // A second wave with an outer radius rings the first.
    spawner->PlaySpawnSequence(10, nullptr, 0.5f);
    Step(2);
    ASSERT_EQ(icons.size(), 30u);
    // Index 20 opens the second wave and is left out; the ring between 0.3 and 0.5 is asked of
    // icons 21 to 29.
    for (std::size_t i = 21; i < icons.size(); ++i) {
        const float d = (icons[i]->transform().position() - parent->position()).magnitude();
        EXPECT_GE(d, 0.3f - 1e-4f);
        EXPECT_LE(d, 0.5f + 1e-4f);
    }
}

TEST_F(PoolableUISpawnerTest, BatchSizesFollowTheMoveCurveRoundingHalvesToEven) {
    // The batch is the curve's value times the largest size, rounded, then held between 1 and that
    // size. 0.5 x 5 = 2.5 gives 2 and 0.5 x 7 = 3.5 gives 4; 0 x 10 is raised to 1, and 3 x 4 = 12
    // is cut to 4.
    const struct {
        float curve;
        int largest;
        int batch;
    } cases[] = {{1.0f, 10, 10}, {0.5f, 5, 2}, {0.5f, 7, 4}, {0.0f, 10, 1}, {3.0f, 4, 4}};
    for (const auto& c : cases) {
        auto s = Settings();
        // A flat curve has the same value everywhere, so the result doesn't depend on how far the
        // burst has got.
        s->moveCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, c.curve);
        s->coinAmountToMove = c.largest;
        auto spawner = Spawner(s);
        EXPECT_EQ(spawner->GetCoinAmountToMove(0, 25), c.batch) << c.curve << " " << c.largest;
    }
}

TEST_F(PoolableUISpawnerTest, IconsFlyLastPlacedFirstInBatchesAndReturnToThePoolAfterTheirEvents) {
    auto s = Settings();
    // Equal lower and upper bounds leave nothing to chance in the flight time; the pause between
    // batches is fixed the same way.
    s->minMoveDuration = s->maxMoveDuration = 0.2f;
    s->minDelayForNextCurrencyMovement = s->maxDelayForNextCurrencyMovement = 0.1f;
    auto spawner = Spawner(s);
    spawner->PlaySpawnSequence(25);
    spawner->PlayMoveSequence();  // waits for the spawn
    Step(2);
    const auto icons = spawner->ActivePooledObjects();
    ASSERT_EQ(icons.size(), 25u);
    for (int frame = 0; frame < 2000 && Count("Killed") == 0; ++frame)
        Step();
    ASSERT_EQ(Count("Reached"), 25);
    // Each landing is reported while its icon is still out.
    ASSERT_EQ(outAtLanding.size(), 25u);
    // The counts begin at 25 and end at 1 because an icon leaves the list after its own event;
    // released before it, they would begin at 24 and end at 0.
    EXPECT_EQ(outAtLanding.front(), 25);
    EXPECT_EQ(outAtLanding.back(), 1);
    // At least 25 landings are in the journal by now, so stepping back four entries stays in
    // range.
    const std::vector<std::string> tail(journal.end() - 4, journal.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Reached", "MovementCompleted", "AnimationCompleted",
                                              "Killed"}));
    EXPECT_EQ(Count("Killed"), 1);
    EXPECT_TRUE(spawner->ActivePooledObjects().empty());
    EXPECT_NE(InUse().find("InUse:0 "), std::string::npos) << InUse();
}

TEST_F(PoolableUISpawnerTest, TheFirstBatchIsTheLastPlacedIcons) {
    auto s = Settings();
    s->minMoveDuration = s->maxMoveDuration = 0.2f;
    // A pause far longer than the 0.2 s flight lets the first batch land alone, before the second
    // sets off.
    s->minDelayForNextCurrencyMovement = s->maxDelayForNextCurrencyMovement = 5.0f;
    auto spawner = Spawner(s);
    spawner->PlaySpawnSequence(25);
    spawner->PlayMoveSequence();
    Step(2);
    // This copy keeps the order of placing, while left below follows the live list. Ten icons fly
    // from the back, 24 down to 15, so the first fifteen have to remain in their order.
    const auto icons = spawner->ActivePooledObjects();
    for (int frame = 0; frame < 600 && Count("Reached") < 10; ++frame)
        Step();
    ASSERT_EQ(Count("Reached"), 10);
    Step(5);
    EXPECT_EQ(Count("Reached"), 10);  // the next batch waits its pause
    const auto& left = spawner->ActivePooledObjects();
    EXPECT_EQ(std::vector(left.begin(), left.end()), std::vector(icons.begin(), icons.begin() + 15));
    spawner->KillSpawner();
}

TEST_F(PoolableUISpawnerTest, AKillWhileIconsFlyEndsWithoutLandingsAndEveryIconHome) {
    auto s = Settings();
    // Flights this long are still in the air when the kill comes ten steps later.
    s->minMoveDuration = s->maxMoveDuration = 5.0f;
    auto spawner = Spawner(s);
    spawner->PlaySpawnSequence(12);
    spawner->PlayMoveSequence();
    Step(10);
    ASSERT_EQ(Count("MovementStarted"), 1);
    spawner->KillSpawner();
    // The extra steps give a flight that survived the kill the chance to land and be counted.
    Step(600);
    EXPECT_EQ(Count("Reached"), 0);
    EXPECT_EQ(Count("Killed"), 1);
    EXPECT_EQ(Count("AnimationCompleted"), 0);
    EXPECT_NE(InUse().find("InUse:0 "), std::string::npos) << InUse();
    spawner->KillSpawner();  // again: only the kill is reported
    EXPECT_EQ(Count("Killed"), 2);
}

TEST_F(PoolableUISpawnerTest, ASingleIconFliesForExactlyOneSecond) {
    auto s = Settings();
    // Set far from one second on purpose: a lone icon that followed these bounds would land after
    // 0.1 s and fail the check.
    s->minMoveDuration = s->maxMoveDuration = 0.1f;
    auto spawner = Spawner(s);
    spawner->PlaySpawnSequence(1);
    spawner->PlayMoveSequence();
    // Timing begins once the movement has started, so the wait for the spawn isn't counted as
    // flight.
    for (int frame = 0; frame < 600 && Count("MovementStarted") == 0; ++frame)
        Step();
    float flown = 0.0f;
    // Without a landing the loop ends after 3 s of game time, and the check below then fails. Its
    // tolerance of 0.05 s allows for time being summed in whole frames.
    while (Count("Reached") == 0 && flown < 3.0f) {
        Step();
        flown += engine::Time::deltaTime();
    }
    EXPECT_NEAR(flown, 1.0f, 0.05f);
}

}  // namespace
}  // namespace korvel::Plovets::UI::Feedback
