// Scene-object pools over named templates in a running headless engine.
#include "commons/Pool/Extendable/GameObjectPool.h"

#include <gtest/gtest.h>

#include "commons/Pool/Extendable/SimplePoolableGameObject.h"
#include "engine/support/EngineFixture.h"

namespace korvel::Commons::Pool::Extendable {
namespace {

// Pools of coins are filled from a named template, lent out and given back, and this class counts
// how often an element is reset, which shows whether a return really took effect. The fixture
// registers the templates before a pool is built, since the constructor already checks them.
// BufferElements has to follow before elements are taken with Next.
class Coin final : public SimplePoolableGameObject {
public:
    int resets = 0;

protected:
    void ResetPoolable() override { ++resets; }
};

// No template carries this type, so a pool of it over "Coin" has to be refused.
class Other final : public SimplePoolableGameObject {};

class GameObjectPoolTest : public engine::testing::EngineFixture {
protected:
    GameObjectPoolTest() {
        engine::Resources::RegisterTemplate(
            "Coin", [](engine::GameObject& root) { root.AddComponent<Coin>(); });
        engine::Resources::RegisterTemplate("Plain", [](engine::GameObject&) {});
    }
};

TEST_F(GameObjectPoolTest, KeepsElementsUnderItsRootAndSelfRecycles) {
    // The pointer is declared before the pool is made because the recycle callback captures it by
    // reference; it is read only when an element recycles itself.
    std::unique_ptr<GameObjectPool<Coin>> pool;
    pool = std::make_unique<GameObjectPool<Coin>>(
        "Coin", PoolParameters{2, 4, 4, false}, true, nullptr,
        [&pool](PoolableGameObjectBehaviourBase& element) { pool->Recycle(element.gameObject()); });
    auto& levelNode = engine::GameObject::Create("LevelPools");
    // The root is set before buffering, so the new elements are placed under it.
    pool->SetCustomRoot(levelNode.transform());
    pool->BufferElements();
    auto coin = pool->Next();
    EXPECT_FALSE(coin->gameObject().activeSelf());  // sleeping switched it off
    EXPECT_TRUE(coin->transform().IsChildOf(levelNode.transform()));
    coin->gameObject().SetActive(true);
    // Moving the coin away from the root lets the later check prove that recycling brings it back.
    coin->transform().SetParent(nullptr);

    coin->SelfRecycle();
    EXPECT_EQ(coin->resets, 1);
    EXPECT_TRUE(coin->transform().IsChildOf(levelNode.transform()));
    pool->Recycle(coin);  // a second give-back changes nothing
    EXPECT_EQ(coin->resets, 1);
    // Two elements were buffered, and the coin counts once although it was given back twice.
    EXPECT_EQ(pool->Available(), 2u);

    GameObjectPool<Coin> other("Coin", PoolParameters{1, 1, 1, false}, false);
    other.BufferElements();
    // The pools share template and element type, so only ownership can tell this element apart.
    pool->Recycle(other.Next());  // another pool's element is ignored
    EXPECT_EQ(pool->Available(), 2u);
}

TEST_F(GameObjectPoolTest, ClearDestroysTheSceneObjects) {
    GameObjectPool<Coin> pool("Coin", PoolParameters{1, 2, 3, false}, false);
    pool.BufferElements();
    auto a = pool.Next();
    auto b = pool.Next();
    // Both elements are lent out at this point, so clearing has to reach them too.
    pool.ClearElements();
    // The handles are checked after a frame, when the destruction has been carried out.
    Step();
    EXPECT_FALSE(a.IsAlive());
    EXPECT_FALSE(b.IsAlive());
    EXPECT_EQ(pool.Total(), 0u);
}

TEST_F(GameObjectPoolTest, RefusesMissingOrMismatchedTemplates) {
    // The constructor itself throws, before any element is buffered.
    EXPECT_THROW(GameObjectPool<Coin>("Nowhere", PoolParameters{1, 1, 1, false}, false),
                 ArgumentException);
    try {
        GameObjectPool<Other>("Coin", PoolParameters{1, 1, 1, false}, false);
        FAIL() << "no error";
    } catch (const PoolMismatchException& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "Pool prefab Coin doesn't have a PoolableGameObjectBehaviour of type"),
                  std::string::npos);
    }
    // The last argument is false and no callback is given, so an element of this pool may not
    // recycle itself.
    GameObjectPool<Coin> noRecycler("Coin", PoolParameters{1, 1, 1, false}, false);
    noRecycler.BufferElements();
    try {
        noRecycler.Next()->SelfRecycle();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "This poolable object is not self recycler enabled.");
    }
}

}  // namespace
}  // namespace korvel::Commons::Pool::Extendable
