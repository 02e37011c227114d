// Buffering, hand-out order, capacity, give-back, back-off and clearing of
// the extendable pool, over plain objects.
#include "commons/Pool/Extendable/PureObjectPool.h"

#include <gtest/gtest.h>

namespace korvel::Commons::Pool::Extendable {
namespace {

// Exercises the extendable pool with an element that counts its own construction, destruction and
// lifecycle calls. Serials follow construction order, so a test can tell which element it was
// handed and whether it was newly built. The static live count shows when the last shared pointer
// to an element is gone, whether the pool or the test held it.
struct Element final : IPoolable {
    static inline int alive = 0;
    static inline int created = 0;
    Element() : serial(++created) { ++alive; }
    ~Element() override { --alive; }
    void InitElement() override { ++inits; }
    void SleepElement() override { ++sleeps; }
    void WakeElement() override { ++wakes; }
    void ResetElement() override { ++resets; }
    int serial;
    int inits = 0, sleeps = 0, wakes = 0, resets = 0;
};

class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        // The counters are static and outlive a test; without this reset serials would not start
        // at 1 in each one.
        Element::alive = 0;
        Element::created = 0;
    }
};

TEST_F(PoolTest, BuffersAndHandsOutTheOldestFirstUpToCapacity) {
    // Two elements are buffered up front and four may exist at most, so the third and fourth
    // requests build new ones and the fifth throws.
    PureObjectPool<Element> pool({2, 4, 4, true});
    pool.BufferElements();
    EXPECT_EQ(pool.Total(), 2u);
    EXPECT_EQ(pool.Available(), 2u);
    EXPECT_EQ(pool.InUse(), 0u);

    auto a = pool.Next();
    auto b = pool.Next();
    auto c = pool.Next();
    EXPECT_EQ(a->serial, 1);
    EXPECT_EQ(b->serial, 2);
    EXPECT_EQ(c->serial, 3);
    EXPECT_EQ(a->inits, 1);
    // Buffering initialises an element and puts it to sleep, which gives one of each before it is
    // first taken.
    EXPECT_EQ(a->sleeps, 1);
    EXPECT_EQ(c->sleeps, 0);  // made on demand, handed out without sleeping
    EXPECT_EQ(c->wakes, 1);
    auto d = pool.Next();
    EXPECT_THROW(pool.Next(), PoolOvercapacityException);
    EXPECT_EQ(pool.InUse(), 4u);
}

TEST_F(PoolTest, UnusableSizesFailAtBuffering) {
    // The first set keeps 4 with room for 3, the second starts and keeps none, and the third
    // starts with 3 while keeping 2.
    const PoolParameters bad[] = {{1, 4, 3, false}, {0, 0, 4, false}, {3, 2, 4, false}};
    for (const auto& parameters : bad) {
        PureObjectPool<Element> pool(parameters);
        // Construction accepts the bad sizes; they are refused when buffering begins.
        EXPECT_THROW(pool.BufferElements(), PoolNotReadyException);
    }
    PureObjectPool<Element> full({2, 2, 2, false});
    full.BufferElements();
    EXPECT_THROW(full.BufferElements(), std::logic_error);  // the queue is full
}

TEST_F(PoolTest, GiveBacksAreIgnoredUnlessTheElementIsInUse) {
    PureObjectPool<Element> pool({1, 2, 3, false});
    PureObjectPool<Element> other({1, 2, 3, false});
    pool.BufferElements();
    other.BufferElements();
    auto mine = pool.Next();
    pool.Recycle(mine);
    pool.Recycle(mine);  // already sleeping
    pool.Recycle(other.Next());
    EXPECT_EQ(pool.Available(), 1u);
    // The second give-back changed nothing, so the element was reset once.
    EXPECT_EQ(mine->resets, 1);
    EXPECT_EQ(pool.Next(), mine);
    // Serial 1 is mine and serial 2 was built by the other pool, so the next element built gets 3.
    EXPECT_EQ(pool.Next()->serial, 3);  // a new one: mine was not queued twice
}

TEST_F(PoolTest, BackOffShrinksToMaxOnePerRefresh) {
    PureObjectPool<Element> pool({1, 1, 4, false});
    pool.BufferElements();
    std::vector<std::shared_ptr<Element>> out{pool.Next(), pool.Next(), pool.Next()};
    for (auto& element : out) {
        pool.Recycle(element);
    }
    // The test's pointers must go as well, or the live count would stay at 3 after the pool
    // dropped its own.
    out.clear();
    EXPECT_TRUE(pool.IsOverMax());
    EXPECT_EQ(pool.Available(), 3u);
    pool.Refresh(0.1f);
    // Each refresh removes one sleeping element, 3 to 2 to 1, and then stops at the maximum of 1.
    EXPECT_EQ(pool.Available(), 2u);
    pool.Refresh(0.1f);
    EXPECT_EQ(pool.Available(), 1u);
    EXPECT_FALSE(pool.IsOverMax());
    pool.Refresh(0.1f);
    EXPECT_EQ(pool.Available(), 1u);
    EXPECT_EQ(Element::alive, 1);
}

TEST_F(PoolTest, CustomBackOffSeesTheTimeSinceLastUse) {
    std::vector<float> seen;
    PureObjectPool<Element> pool({0, 1, 4, false}, [&](float elapsed, float, std::uint32_t& n) {
        seen.push_back(elapsed);
        n = 0;
        return elapsed >= 1.0f;
    });
    auto a = pool.Next();
    auto b = pool.Next();
    pool.Recycle(a);
    pool.Recycle(b);
    pool.Refresh(0.5f);
    pool.Refresh(0.5f);
    pool.Next();  // using the pool restarts the clock
    // Each refresh reports the time gathered before its own step is added, so two steps of 0.5
    // give 0.0 and 0.5. Neither reaches 1.0, so the callback declines both times.
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.5f}));
}

TEST_F(PoolTest, ClearDestroysEverythingAfterGivingBackWhatIsInUse) {
    PureObjectPool<Element> pool({1, 3, 3, false});
    pool.BufferElements();
    auto a = pool.Next();
    auto b = pool.Next();
    auto c = pool.Next();
    pool.Recycle(c);  // two in use, one sleeping
    pool.ClearElements();
    EXPECT_EQ(pool.Total(), 0u);
    EXPECT_EQ(pool.Available(), 0u);
    EXPECT_EQ(a->resets, 1);
    // It slept once when buffered and once more when the clearing took it back.
    EXPECT_EQ(a->sleeps, 2);
    EXPECT_EQ(b->resets, 1);
    // These pointers keep the elements alive after the pool has let go, so they are released
    // before the live count is read.
    a.reset();
    b.reset();
    c.reset();
    EXPECT_EQ(Element::alive, 0);
    pool.BufferElements();
    // A cleared pool can be buffered again and returns to its starting count.
    EXPECT_EQ(pool.Total(), 1u);
}

}  // namespace
}  // namespace korvel::Commons::Pool::Extendable
