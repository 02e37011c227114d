// Scene-component singletons are found or made once and initialised once; a later copy
// removes itself; the older forms behave alike. The conditional-execution manager is one.
#include "commons/Singletons/GenericComponentSingleton.h"

#include <gtest/gtest.h>

#include "commons/ConditionalExecution/ConditionalExecutionUtility.h"
#include "commons/ConditionalExecution/ConditionalExecutionUtilityManager.h"
#include "commons/Singletons/Singleton.h"
#include "commons/Singletons/SingletonComponentBase.h"
#include "engine/support/EngineFixture.h"

namespace korvel::Commons::Singletons {
namespace {

// Checks that asking for a single instance finds or builds it, sets it up once and then keeps
// returning the same object, both for scene components and for a plain struct. A second component
// added by hand is judged after a Step, once the engine has had a frame to deal with it. The last
// test uses one such manager to drive scheduled callbacks, with frame work and fixed-step work
// kept apart.
class AudioHub final : public GenericComponentSingleton<AudioHub> {
public:
    int initializations = 0;
    int creations = 0;

protected:
    void Initialize() override { ++initializations; }
    void OnCreated() override { ++creations; }
};

class OldHub final : public SingletonComponentBase {
public:
    int initializations = 0;

protected:
    void Initialize() override { ++initializations; }
};

// No base class is needed here: the singleton calls the public Initialize itself, as the test
// never does.
struct Settings {
    int initializations = 0;
    void Initialize() { ++initializations; }
};

class ComponentSingletonsTest : public engine::testing::EngineFixture {};

TEST_F(ComponentSingletonsTest, MadeOnceNamedAfterTheTypeAndInitialisedOnce) {
    AudioHub& first = AudioHub::Instance();
    EXPECT_EQ(&AudioHub::Instance(), &first);
    // The object built on demand takes the bare type name, without its namespaces.
    EXPECT_EQ(first.gameObject().name(), "AudioHub");
    EXPECT_EQ(first.initializations, 1);
    EXPECT_EQ(first.creations, 1);
    EXPECT_TRUE(first.Initialized());

    auto& copy = engine::GameObject::Create("Copy").AddComponent<AudioHub>();
    // The copy is destroyed during the step, so a reference to it would dangle; the handle turns
    // false instead.
    engine::Handle<engine::GameObject> copyObject(&copy.gameObject());
    Step();
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(&AudioHub::Instance(), &first);
    EXPECT_EQ(first.creations, 1);
}

TEST_F(ComponentSingletonsTest, TheOlderFormsFindOrMakeAndInitialiseOnce) {
    auto& placed = engine::GameObject::Create("Placed").AddComponent<OldHub>();
    // The component is already in the scene, so the request finds it and builds nothing. Both
    // requests together leave one initialisation.
    EXPECT_EQ(&ComponentSingleton<OldHub>::Instance(), &placed);
    EXPECT_EQ(&ComponentSingleton<OldHub>::Instance(), &placed);
    EXPECT_EQ(placed.initializations, 1);
    Settings& settings = Singleton<Settings>::Instance();
    EXPECT_EQ(&Singleton<Settings>::Instance(), &settings);
    EXPECT_EQ(settings.initializations, 1);
}

TEST_F(ComponentSingletonsTest, OneConditionalExecutionManagerStepsTheRegistry) {
    using namespace korvel::Commons::ConditionalExecution;
    auto& manager = engine::GameObject::Create("Manager").AddComponent<ConditionalExecutionUtilityManager>();
    auto& second = engine::GameObject::Create("Second").AddComponent<ConditionalExecutionUtilityManager>();
    Step();
    EXPECT_TRUE(manager.IsValid());
    EXPECT_FALSE(second.IsValid());
    EXPECT_TRUE(log_.Contains("Invalid manager containing object name:Second"));

    // Both executors read this one flag, so the kind of step is the sole difference between them.
    bool ready = false;
    int frameDone = 0;
    int fixedDone = 0;
    auto frame = std::make_shared<ConditionalExecutor>([&] { ++frameDone; }, [&] { return ready; },
                                                       ConditionalExecutor::Frame);
    auto fixed = std::make_shared<ConditionalExecutor>([&] { ++fixedDone; }, [&] { return ready; },
                                                       ConditionalExecutor::FixedStep);
    auto* registry = ConditionalExecutionUtility::Instance().Registry();
    // The registry comes as a pointer; the assertion ends the test here before a null one could be
    // used.
    ASSERT_NE(registry, nullptr);
    registry->Schedule(frame);
    registry->Schedule(fixed);
    Step();
    EXPECT_EQ(frameDone, 0);
    ready = true;
    Step(2);
    // The condition held for two frames, yet the callback ran once: an executor that has run is
    // not run again.
    EXPECT_EQ(frameDone, 1);
    EXPECT_EQ(fixedDone, 0);
    // Frame steps leave the fixed-step executor waiting, as the zero above shows, so the fixed
    // update is called by hand.
    manager.FixedUpdate();
    EXPECT_EQ(fixedDone, 1);
}

}  // namespace
}  // namespace korvel::Commons::Singletons
