// The bookstore scene's own behaviours: an item's placement effect and
// haptics, and its ambience emitter under the listener's collider and its
// item's activation.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commons/metagame/blueprint/ItemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/support/EngineFixture.h"
#include "game/Gameflow/GameFx/EnvironmentalSoundEmitterEventArgs.h"
#include "game/Metagame/Bookstore/Scene/ItemPlacementObserver.h"

namespace korvel::Plovets::Metagame {
namespace {

using Gameflow::GameFx::GameFxEvents;
using HapticType = ItemPlacementObserver::HapticType;
using ItemType = ItemPlacementObserver::ItemType;

// Each test drives real ItemPlacementObserver components, while the services they call are
// replaced by recorders. Whatever an observer raises or plays ends up in the vectors below, in
// call order, and the assertions compare whole vectors, so an extra or repeated call fails too.
class BookstoreSceneBehavioursTest : public engine::testing::EngineFixture {
protected:
    // The lambdas capture the fixture, so an observer holding these services must not call them
    // after the fixture is gone. The setting is captured by value and stays fixed for that
    // observer.
    ItemPlacementObserver::Services Services(float hapticSetting = 0) {
        ItemPlacementObserver::Services services;
        services.raise = [this](GameFxEvents id,
                                const korvel::Commons::Fx::FxArguments::IEventArgs* args) {
            // The event id decides which concrete type args is cast to, so the two must match.
            // Only one field is copied out, so args need not outlive the call. Other ids are
            // ignored.
            if (id == GameFxEvents::ItemPlaced) {
                placed.push_back(static_cast<const Gameflow::GameFx::ItemPlacementFxArgs*>(args)->type);
            } else if (id == GameFxEvents::EnvironmentalSoundEmitterStateChanged) {
                emitted.push_back(
                    static_cast<const Gameflow::GameFx::EnvironmentalSoundEmitterEventArgs*>(args)
                        ->isActive);
            }
        };
        services.hapticSetting = [hapticSetting] { return hapticSetting; };
        // The delay is recorded, not waited for, so a delayed pulse shows up as soon as it is
        // requested.
        services.haptic = [this](HapticType type, float delay) { haptics.emplace_back(type, delay); };
        return services;
    }

    std::vector<ItemType> placed;
    std::vector<bool> emitted;
    std::vector<std::pair<HapticType, float>> haptics;
};

TEST_F(BookstoreSceneBehavioursTest, APlacedItemRaisesItsEffectAndTheChosenHaptic) {
    using Pulses = std::vector<std::pair<HapticType, float>>;
    // Settings 0, 3 and 6 each give one immediate pulse. 7 and 12 give the same three-pulse
    // pattern, at 0, 0.1 and 0.2. Delays are compared as exact floats.
    const struct {
        float setting;
        Pulses pulses;
    } cases[] = {
        {0, {{HapticType::SelectionChange, 0.0F}}},
        {3, {{HapticType::HeavyImpact, 0.0F}}},
        {6, {{HapticType::Failure, 0.0F}}},
        {7, {{HapticType::HeavyImpact, 0.0F}, {HapticType::HeavyImpact, 0.1F},
             {HapticType::MediumImpact, 0.2F}}},
        {12, {{HapticType::HeavyImpact, 0.0F}, {HapticType::HeavyImpact, 0.1F},
              {HapticType::MediumImpact, 0.2F}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        // The recorder is shared by all cases, so pulses from the previous lamp must be dropped
        // first.
        haptics.clear();
        auto& item = engine::GameObject::Create("lamp").AddComponent<ItemPlacementObserver>(
            Services(c.setting));
        item.OnItemPlaced();
        EXPECT_EQ(haptics, c.pulses);
    }
    // Items raise the placement effect when placed; floors when their placement starts.
    placed.clear();
    const ItemType types[] = {ItemType::Small, ItemType::Big, ItemType::WoodenGround,
                              ItemType::CeramicGround};
    for (auto type : types) {
        auto& item =
            engine::GameObject::Create("part").AddComponent<ItemPlacementObserver>(Services());
        // The type is set after the component is added, so it has to be read when the placement
        // methods run.
        item.itemType = type;
        item.OnItemPlaced();
        item.OnGroundPlacementStarted();
    }
    // The list pools both calls for each type, in loop order: two entries each for Small and Big,
    // one for each ground type.
    EXPECT_EQ(placed, (std::vector<ItemType>{ItemType::Small, ItemType::Small, ItemType::Big,
                                             ItemType::Big, ItemType::WoodenGround,
                                             ItemType::CeramicGround}));
}

TEST_F(BookstoreSceneBehavioursTest, AnEmitterSoundsWhileTheListenerIsNearAndItsItemIsShown) {
    auto& listener = engine::GameObject::Create("listener").AddComponent<engine::BoxCollider>();
    // Starts 20 units away, well outside the radius of 3 used below, so enabling the emitter does
    // not begin with an overlap.
    listener.transform().SetPosition({20, 0, 0});
    auto& itemObject = engine::GameObject::Create("fireplace");
    auto& controller = itemObject.AddComponent<korvel::Commons::MetaGame::Blueprint::ItemController>();
    auto& part = engine::GameObject::Create("hearth");
    part.transform().SetParent(&itemObject.transform());
    // The part stays inactive while the emitter's fields are filled in, so they are already set
    // when activation puts them to use.
    part.SetActive(false);
    auto& emitter = part.AddComponent<ItemPlacementObserver>(Services());
    emitter.emitsEnvironmentalSound = Gameflow::GameFx::EnvironmentalSounds::Fireplace;
    emitter.environmentalSoundCullDistance = 3;
    part.SetActive(true);
    auto* sphere = part.GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger());
    // The cull distance of 3 becomes the trigger's radius.
    EXPECT_EQ(sphere->radius(), 3.0F);
    EXPECT_EQ(part.layer(), ItemPlacementObserver::EmitterLayer);

    // Near, but the item is not shown yet: silent.
    listener.transform().SetPosition({1, 0, 0});
    Step(2);
    EXPECT_TRUE(emitted.empty());
    listener.transform().SetPosition({20, 0, 0});
    Step(2);
    // Raised while the listener is far away, so the sound that follows comes from entering the
    // sphere with the item already shown.
    controller.OnItemActivationStatusChanged.Raise(true);
    listener.transform().SetPosition({1, 0, 0});
    Step(2);
    EXPECT_EQ(emitted, std::vector<bool>{true});
    // No Step follows: the emitter has to go silent within the event itself, with the listener
    // still 1 unit away.
    controller.OnItemActivationStatusChanged.Raise(false);  // the item leaves
    EXPECT_EQ(emitted, (std::vector<bool>{true, false}));
    listener.transform().SetPosition({20, 0, 0});
    Step(2);
    EXPECT_EQ(emitted.size(), 2U) << "leaving a silent emitter says nothing";

    // Without an item around it, an emitter is live while enabled.
    emitted.clear();
    auto& clock = engine::GameObject::Create("clock");
    clock.SetActive(false);
    auto& free = clock.AddComponent<ItemPlacementObserver>(Services());
    free.emitsEnvironmentalSound = Gameflow::GameFx::EnvironmentalSounds::CashRegister;
    clock.SetActive(true);
    // Both move to x = 40, far beyond the fireplace's radius of 3, so only this emitter can add
    // entries.
    clock.transform().SetPosition({40, 0, 0});
    listener.transform().SetPosition({40, 0, 0});
    Step(2);
    EXPECT_EQ(emitted, std::vector<bool>{true});
    // Deactivating reports the stop at once, without a Step. The component still exists, so its
    // state can be queried afterwards.
    clock.SetActive(false);
    EXPECT_EQ(emitted, (std::vector<bool>{true, false}));
    EXPECT_FALSE(free.IsActive());
}

}  // namespace
}  // namespace korvel::Plovets::Metagame
