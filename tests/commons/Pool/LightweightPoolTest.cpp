// The lightweight pool: objects by key from their template, reused after a give-back, and
// forgotten with a destroyed level when listed.
#include "commons/Pool/Lightweight/Pool.h"

#include <gtest/gtest.h>

#include "commons/Levels/LevelEvents.h"
#include "engine/support/EngineFixture.h"

namespace korvel::Commons::Pool::Lightweight {
namespace {

// Takes a keyed pool through hand-out, give-back and forgetting, once with a scene component built
// from a template and once with a plain object. The fixture's constructor registers the templates
// before a test body runs, because a request for a key with nothing queued is served from the
// template of that name. The objects count their own preparations, which lets a test tell a reused
// object from a fresh one.
class Spark final : public PoolableMono {
public:
    int initializations = 0;
    void Initialize() override {
        ++initializations;
        PoolableMono::Initialize();
    }
};

class Other final : public PoolableMono {};

class Note final : public IPoolable {
public:
    void Initialize() override {}
    void PrepareForUse() override { ++uses; }
    void PrepareForPool() override { ++pooled; }
    // A give-back passes no key, so the pool has to take it from the object; it must equal the key
    // used in the request.
    const std::string& Key() const override { return key; }
    std::string key = "note";
    int uses = 0;
    int pooled = 0;
};

class LightweightPoolTest : public engine::testing::EngineFixture {
protected:
    LightweightPoolTest() {
        engine::Resources::RegisterTemplate("Spark", [](engine::GameObject& root) {
            root.AddComponent<Spark>().key = "Spark";
        });
        // The template is named Other but its component carries the key Spark, so a give-back
        // lands in the Spark queue.
        engine::Resources::RegisterTemplate("Other", [](engine::GameObject& root) {
            root.AddComponent<Other>().key = "Spark";
        });
    }
};

TEST_F(LightweightPoolTest, ReusesGivenBackObjectsByKeyUntilTheLevelForgetsThem) {
    EXPECT_EQ(Pool::Instance(), nullptr);
    auto& holder = engine::GameObject::Create("Pool");
    holder.AddComponent<Pool>().poolsToBeDestroyedWithLevel = {"Spark"};
    Pool* pool = Pool::Instance();
    ASSERT_NE(pool, nullptr);

    Spark& first = pool->GetMonoItem<Spark>("Spark");
    EXPECT_EQ(first.initializations, 1);
    EXPECT_TRUE(first.gameObject().activeSelf());
    pool->AddToPool(first);
    EXPECT_FALSE(first.gameObject().activeSelf());
    Spark& again = pool->GetMonoItem<Spark>("Spark");
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.initializations, 1);
    EXPECT_TRUE(again.gameObject().activeSelf());

    pool->AddToPool(again);
    Levels::LevelEvents::TriggerLevelDestroyed(3);
    EXPECT_EQ(pool->QueuedCount("Spark"), 0u);
    // The queue was emptied by the event, so this request has to build a new object.
    EXPECT_NE(&pool->GetMonoItem<Spark>("Spark"), &first);

    // An object of another kind under the key is an error.
    Other& other = *engine::Resources::Instantiate("Other").GetComponent<Other>();
    pool->AddToPool(other);
    // The Other is the single entry queued under Spark, so it is what the request finds, and the
    // cast fails.
    EXPECT_THROW((void)pool->GetMonoItem<Spark>("Spark"), std::bad_cast);
}

TEST_F(LightweightPoolTest, PlainObjectsArePooledOnlyWhenTheyArePoolable) {
    auto& pool = engine::GameObject::Create("Pool").AddComponent<Pool>();
    auto note = pool.GetItem<Note>("note");
    // A fresh object is prepared for use as well, so the count is 1 before any reuse.
    EXPECT_EQ(note->uses, 1);
    pool.AddToPool(note);
    EXPECT_EQ(note->pooled, 1);
    EXPECT_EQ(pool.GetItem<Note>("note"), note);
    EXPECT_EQ(note->uses, 2);

    auto text = pool.GetItem<std::string>("text");
    pool.AddToPool(text);  // not a pooled kind: ignored
    EXPECT_EQ(pool.QueuedCount("text"), 0u);
    // A key that never had a queue must be accepted without a throw.
    pool.InvalidatePool("unknown");
}

}  // namespace
}  // namespace korvel::Commons::Pool::Lightweight
