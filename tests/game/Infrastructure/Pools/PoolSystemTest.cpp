// The game's named pools: built by name through the factory under the pool view, filled once,
// emptied only when filled, and their elements take themselves back.
#include "game/Infrastructure/Pools/PoolSystem.h"

#include <gtest/gtest.h>

#include "commons/Pool/Extendable/PoolExceptions.h"
#include "commons/Pool/Extendable/SimplePoolableGameObject.h"
#include "engine/support/EngineFixture.h"

namespace korvel::Plovets::Infrastructure {
namespace {

// Builds pools from configs whose names are matched to element types registered in a factory, then
// follows elements from the filled pool to the caller and back. The fixture registers a template
// that carries the element component, and its helpers assemble the configs and a system ready to
// initialize. Initializing creates the pools under a view in the scene; buffering then fills them.
// The state text with its three counts is the main evidence of each step.
class Sparkle final : public korvel::Commons::Pool::Extendable::SimplePoolableGameObject {};

class PoolSystemTest : public engine::testing::EngineFixture {
protected:
    PoolSystemTest() {
        engine::Resources::RegisterTemplate(
            "SparkleTemplate", [](engine::GameObject& root) { root.AddComponent<Sparkle>(); });
    }

    static PoolConfig Config(std::string name, std::string poolTemplate, unsigned min = 2) {
        PoolConfig config;
        config.name = std::move(name);
        config.poolTemplate = std::move(poolTemplate);
        // The first number is how many elements a fill creates: the default of 2 gives a total of
        // 2 after buffering.
        config.parameters = {min, 4, 6, false};
        return config;
    }

    // Returns the system before it is initialized, with both names registered. Registration has to
    // come first, since initializing looks each configured name up and fails on one the factory
    // doesn't know.
    std::shared_ptr<PoolSystem> System(std::vector<PoolConfig> configs) {
        auto record = std::make_shared<PoolSystemParameters>();
        record->poolConfigs = std::move(configs);
        auto system = PoolSystem::Create(record);
        system->Factory().Register<Sparkle>("sparkle");
        system->Factory().Register<Sparkle>("glow");
        return system;
    }
};

TEST_F(PoolSystemTest, BuildsConfiguredPoolsUnderTheViewAndFillsThemOnce) {
    auto& viewObject = engine::GameObject::Create("Pools");
    // Added before the system is initialized, so the pools attach to this view and no other has to
    // be made.
    auto& view = viewObject.AddComponent<LevelPoolView>();
    auto system = System({Config("sparkle", "SparkleTemplate"), Config("glow", "")});
    system->Initialize();

    // A config without a template is left out.
    ASSERT_EQ(system->Pools.size(), 1u);
    EXPECT_EQ(view.pools.size(), 1u);
    IPoolManager& pool = system->Pool("sparkle");
    EXPECT_FALSE(pool.IsBuffered());
    pool.Recycle();  // not filled: nothing happens
    system->Buffer();
    // The second call changes nothing: the total below stays at 2 and doesn't grow to 4.
    system->Buffer();
    EXPECT_TRUE(pool.IsBuffered());
    EXPECT_EQ(pool.State(), "Pool=> InUse:0 Available:2 Total:2");

    auto element = pool.NextPoolable();
    ASSERT_TRUE(element);
    EXPECT_TRUE(element->transform().IsChildOf(view.Xform()));
    EXPECT_EQ(pool.State(), "Pool=> InUse:1 Available:1 Total:2");
    // The element finds its own way back, without the caller naming the pool: in use drops from 1
    // to 0 and available returns to 2.
    element->SelfRecycle();
    EXPECT_EQ(pool.State(), "Pool=> InUse:0 Available:2 Total:2");

    // Empties the pool but keeps it registered, so it can still be asked for its state and counts
    // as not filled.
    system->ClearAllPoolElements();
    EXPECT_FALSE(pool.IsBuffered());
    EXPECT_EQ(pool.State(), "Pool=> InUse:0 Available:0 Total:0");
    EXPECT_THROW((void)system->Pool("glow"), std::out_of_range);
}

TEST_F(PoolSystemTest, UnknownAndRepeatedNamesStopTheBuilding) {
    engine::GameObject::Create("Pools").AddComponent<LevelPoolView>();
    // The template exists, but no type is registered under this name, so the error comes from the
    // name alone.
    auto unknown = System({Config("coin", "SparkleTemplate")});
    try {
        unknown->Initialize();
        ADD_FAILURE() << "no error";
    } catch (const korvel::Commons::Pool::Extendable::PoolMismatchException& error) {
        EXPECT_STREQ(error.what(), "There is no pool declared of type coin !");
    }
    // The name is known to the factory here; only its second use in the configs is refused.
    auto twice = System({Config("sparkle", "SparkleTemplate"), Config("sparkle", "SparkleTemplate")});
    EXPECT_THROW(twice->Initialize(), std::invalid_argument);
}

TEST_F(PoolSystemTest, WithoutAViewInTheSceneOneIsMade) {
    auto system = System({Config("sparkle", "SparkleTemplate", 1)});
    system->Initialize();
    auto* view = engine::Object::FindObjectOfType<LevelPoolView>();
    ASSERT_NE(view, nullptr);
    system->Buffer();
    // The cast to the typed manager throws if the pool was built for another element type, so it
    // checks the registration too.
    auto next = dynamic_cast<PoolManager<Sparkle>&>(system->Pool("sparkle")).Next();
    EXPECT_TRUE(next->transform().IsChildOf(view->Xform()));
}

}  // namespace
}  // namespace korvel::Plovets::Infrastructure
