// The path scout: scheduling rules, one delivery and one start per pump,
// answers for every request also when the scout or its grid goes first, and
// many requests searched concurrently (this file also builds on its own
// under ThreadSanitizer, so it uses only hexagonal grids, which need no engine).
#include "commons/pathfinding/Scout.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/commons/pathfinding/GridMaps.h"

namespace korvel::Commons::Utility::Pathfinding {
namespace {

using namespace testing;
using engine::Vector3;

// The optional separates two outcomes: no value means the request got no path, while an empty
// vector is a found path with no steps to take.
struct Answer {
    std::optional<std::vector<Vector3>> path;
    int requester = 0;
};

// Callbacks append to answers without a lock, so these tests rely on results being handed over on
// the test's own thread, inside ResolveOne, Kill or the scout's destructor, and not on a search
// thread.
class ScoutTest : public ::testing::Test {
protected:
    // The callback captures the fixture by pointer. That holds because the scouts are locals of
    // the test bodies and are gone before the fixture is.
    Scout<Node>::ResultCallback Record() {
        return [this](const Scout<Node>::Path& path, std::int32_t id) {
            answers.push_back({path, id});
        };
    }
    // Pumps until `count` answers are in; gives up after many rounds so a
    // lost answer fails the test instead of hanging it.
    void PumpUntil(Scout<Node>& scout, std::size_t count) {
        // At 50 microseconds or more a round, the cap is at least ten seconds. Running out is
        // silent, so callers must assert answers.size() before indexing.
        for (int round = 0; round < 200000 && answers.size() < count; ++round) {
            scout.ResolveOne();
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
    Vector3 At(const IAStarGrid2D<Node>& grid, VectorInt2 p) { return grid.GetWorldPosition(p); }

    std::vector<Answer> answers;
};

TEST_F(ScoutTest, SchedulingChecksTheTargetUnderTheRequestsAccess) {
    auto grid = MakeHexGrid({"..#.."}, HexLayout::AlternatingRow);
    Scout<Node> scout(grid);
    // The row is centred on zero, so its five columns run from -2 to 2 and '#' is cell (0, 0).
    // Marking (2, 0) as Never gives a second kind of blocked target, which inverted access does
    // not open.
    grid->GetNodeAt({2, 0})->Passability = Node::PassabilityType::Never;
    EXPECT_FALSE(scout.TrySchedulePathMovement(At(*grid, {-2, 0}), At(*grid, {0, 0}), Record(), 1,
                                               false));
    EXPECT_FALSE(scout.TrySchedulePathMovement(At(*grid, {-2, 0}), At(*grid, {2, 0}), Record(), 1,
                                               true));
    EXPECT_FALSE(scout.TrySchedulePathMovement(At(*grid, {-2, 0}), Vector3(50, 0, 0), Record(), 1,
                                               false));
    EXPECT_TRUE(scout.TrySchedulePathMovement(At(*grid, {-2, 0}), At(*grid, {0, 0}), Record(), 1,
                                              true));  // Impassable, inverted access
    // The wall at (0, 0) cuts this one-row grid in two, so (1, 0) cannot be reached from (-2, 0).
    // The request is still accepted, because scheduling looks at the target cell and leaves
    // reachability to the search.
    EXPECT_TRUE(scout.TrySchedulePathMovement(At(*grid, {-2, 0}), At(*grid, {1, 0}), Record(), 2,
                                              false));
    // The three refused requests left nothing in the queue.
    EXPECT_EQ(scout.PendingRequests(), 2u);
}

TEST_F(ScoutTest, EachPumpDeliversOneResultAndStartsOneSearch) {
    auto grid = MakeHexGrid({"....."}, HexLayout::Parallelogram);
    Scout<Node> scout(grid);
    ASSERT_TRUE(scout.TrySchedulePathMovement(At(*grid, {-2, 0}), At(*grid, {2, 0}), Record(), 7,
                                              false));
    ASSERT_TRUE(scout.TrySchedulePathMovement(At(*grid, {0, 0}), At(*grid, {0, 0}), Record(), 8,
                                              false));
    scout.ResolveOne();  // nothing to deliver yet: starts the first search
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(scout.PendingRequests(), 1u);
    // Waits on ReadyResults instead of pumping, since another ResolveOne could start the second
    // search early and spoil the counts checked below.
    for (int round = 0; round < 200000 && scout.ReadyResults() == 0; ++round) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    scout.ResolveOne();  // delivers the first result and starts the second search
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(scout.PendingRequests(), 0u);
    PumpUntil(scout, 2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].requester, 7);
    ASSERT_TRUE(answers[0].path.has_value());
    // The path leaves out the start cell: from -2 to 2 the steps are -1, 0, 1 and 2.
    EXPECT_EQ(answers[0].path->size(), 4u);
    EXPECT_EQ(answers[0].path->back(), At(*grid, {2, 0}));
    EXPECT_EQ(answers[1].requester, 8);
    ASSERT_TRUE(answers[1].path.has_value());
    EXPECT_TRUE(answers[1].path->empty());  // start and target are one cell
}

TEST_F(ScoutTest, NoPathIsAnsweredWithNone) {
    // The middle row is blocked across its full width, so no detour exists. The target itself is
    // open, which is why scheduling succeeds and the failure shows up in the answer.
    auto grid = MakeHexGrid({"S....", "#####", "....T"}, HexLayout::AlternatingRow);
    Scout<Node> scout(grid);
    ASSERT_TRUE(scout.TrySchedulePathMovement(At(*grid, {-2, -1}), At(*grid, {2, 1}), Record(), 3,
                                              false));
    PumpUntil(scout, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].path.has_value());
    EXPECT_EQ(answers[0].requester, 3);
}

TEST_F(ScoutTest, KillAnswersEveryRequestAndRefusesNewOnes) {
    auto grid = MakeHexGrid(Map(21, std::string(21, '.')), HexLayout::Parallelogram);
    Scout<Node> scout(grid);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(scout.TrySchedulePathMovement(At(*grid, {-10, -10}), At(*grid, {10, 10}),
                                                  Record(), i, false));
    }
    scout.ResolveOne();  // one search under way, four waiting
    scout.Kill();
    EXPECT_EQ(scout.RunningSearches(), 0u);  // joined, not left running
    // No pump runs between Kill and this check, so Kill itself has to deliver the outstanding
    // answers before it returns.
    ASSERT_EQ(answers.size(), 5u);
    // Starts at 1 because the search already started may have finished before Kill, so answer 0
    // may or may not hold a path.
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(answers[static_cast<std::size_t>(i)].path.has_value());
    }
    EXPECT_THROW(scout.TrySchedulePathMovement(At(*grid, {0, 0}), At(*grid, {1, 0}), Record(), 9,
                                               false),
                 std::logic_error);
    scout.ResolveOne();  // pumping a killed scout is harmless
    EXPECT_EQ(answers.size(), 5u);
}

TEST_F(ScoutTest, DestroyingTheScoutStopsItsSearchesAndAnswersWhatIsLeft) {
    auto grid = MakeHexGrid(Map(21, std::string(21, '.')), HexLayout::AlternatingRow);
    {
        // The inner scope ends the scout's life while answers is still there to receive what the
        // destructor delivers.
        Scout<Node> scout(grid);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(scout.TrySchedulePathMovement(At(*grid, {-10, -10}), At(*grid, {10, 10}),
                                                      Record(), i, false));
        }
        scout.ResolveOne();
    }
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(ScoutTest, ARequestForAKilledGridIsAnsweredWithNone) {
    auto grid = MakeHexGrid({"....."}, HexLayout::Parallelogram);
    Scout<Node> scout(grid);
    ASSERT_TRUE(scout.TrySchedulePathMovement(At(*grid, {-2, 0}), At(*grid, {2, 0}), Record(), 4,
                                              false));
    // The request was accepted while the grid was alive and no search has started yet, so the pump
    // is what meets the killed grid.
    grid->Kill();
    PumpUntil(scout, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].requester, 4);
    EXPECT_FALSE(answers[0].path.has_value());
}

TEST_F(ScoutTest, ManyConcurrentRequestsOnSharedGridsAreAllAnsweredCorrectly) {
    const Map map = {"S.........", ".########.", ".#......#.", ".#.####.#.",
                     ".#......#.", ".######.#.", "........#T"};
    auto first = MakeHexGrid(map, HexLayout::AlternatingRow);
    auto second = MakeHexGrid(map, HexLayout::Parallelogram);
    // With a cost of 1 per step, the cheapest cost equals the number of steps, which can be
    // compared with path->size() because paths omit the start.
    const auto unit = [](VectorInt2, VectorInt2) { return 1; };
    const VectorInt2 s = Find(map, 'S', true), t = Find(map, 'T', true);
    // The reference lengths are worked out before any scout exists, so this reading of the grids
    // cannot overlap a search.
    const int shortestFirst = CheapestCost(*first, s, t, false, unit);
    const int shortestSecond = CheapestCost(*second, s, t, false, unit);
    Scout<Node> a(first);
    Scout<Node> b(second);
    Scout<Node> c(first);  // two scouts on one grid take turns through its lock
    constexpr int kEach = 40;
    for (int i = 0; i < kEach; ++i) {
        // The thousands of an id name the scout and the rest is the request number, so kEach must
        // stay at or below 1000.
        ASSERT_TRUE(a.TrySchedulePathMovement(At(*first, s), At(*first, t), Record(), i, false));
        ASSERT_TRUE(b.TrySchedulePathMovement(At(*second, s), At(*second, t), Record(), 1000 + i,
                                              false));
        ASSERT_TRUE(c.TrySchedulePathMovement(At(*first, s), At(*first, t), Record(), 2000 + i,
                                              false));
    }
    // Pumping does not wait for earlier results, so searches of the three scouts can overlap.
    for (int round = 0; round < 200000 && answers.size() < 3u * kEach; ++round) {
        a.ResolveOne();
        b.ResolveOne();
        c.ResolveOne();
        std::this_thread::yield();
    }
    ASSERT_EQ(answers.size(), 3u * kEach);
    std::vector<int> seen(3 * kEach, 0);
    for (const Answer& answer : answers) {
        ASSERT_TRUE(answer.path.has_value());
        const int scout = answer.requester / 1000;
        // Id 2005, for example, gives scout 2 and slot 2 * 40 + 5 = 85.
        seen[static_cast<std::size_t>(scout * kEach + answer.requester % 1000)] += 1;
        // Compares lengths and not cells, as several shortest routes may exist. Scout 1 searched
        // the other layout, where cells have different neighbours, so it has its own expected
        // length.
        EXPECT_EQ(static_cast<int>(answer.path->size()), scout == 1 ? shortestSecond : shortestFirst);
    }
    // A request answered twice would leave its slot at 2 and another at 0, which the total alone
    // would not show.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 3 * kEach);
}

TEST(ScoutSmoothingTest, KeepsTheEndsAndTheTurns) {
    // Of the five points, just the corner (2, 0, 0) is dropped. Its neighbours (1, 0, 0) and (2,
    // 1, 0) stay, so the smoothed path cuts across the corner.
    const std::vector<Vector3> path = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}};
    EXPECT_EQ(Scout<Node>::SmoothPath(path),
              (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, 2, 0}}));
    // Short inputs matter because a request whose start and target are one cell yields an empty
    // path.
    EXPECT_EQ(Scout<Node>::SmoothPath({{3, 3, 3}}), (std::vector<Vector3>{{3, 3, 3}}));
    EXPECT_TRUE(Scout<Node>::SmoothPath({}).empty());
}

}  // namespace
}  // namespace korvel::Commons::Utility::Pathfinding
