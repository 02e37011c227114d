// The bookstore plugin's scene objects on their own: animations, items and
// their options, the option handlers, section looks, and the unlock flows
// the settings may name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commons/metagame/MetaPluginError.h"
#include "commons/metagame/blueprint/AnimatorAnimationHandler.h"
#include "commons/metagame/blueprint/BuiltinItemHandlerFactory.h"
#include "commons/metagame/blueprint/CustomizeThenEnterItemUnlockHandler.h"
#include "commons/metagame/blueprint/ItemCacher.h"
#include "commons/metagame/blueprint/ItemController.h"
#include "commons/metagame/blueprint/ItemSlotController.h"
#include "commons/metagame/blueprint/MaterialChanger.h"
#include "commons/metagame/blueprint/MeshChanger.h"
#include "commons/metagame/blueprint/NullAnimationHandler.h"
#include "commons/metagame/blueprint/ObjectActivator.h"
#include "commons/metagame/blueprint/SectionController.h"
#include "engine/core/GameObject.h"
#include "engine/support/EngineFixture.h"

namespace korvel::Commons::MetaGame::Blueprint {
namespace {

using Strings = std::vector<std::string>;

// Builds small scenes in code and puts the bookstore's parts through their work one at a time. An
// item receives its options from a slot, and its handlers carry the chosen option over to
// renderers, meshes or objects. A section shows the looks of its state and puts saved records back
// into its slots, taking other items from a cache. Setup or Initialize has to run before these
// calls, and animations move on when the engine is stepped.
std::shared_ptr<const engine::Material> Paint(const char* name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

// The position of a material in the list matters, because handlers pair it with the receiver at
// the same position.
std::shared_ptr<const CustomizationOptionData> Option(const std::string& name,
                                                      std::vector<const char*> paints) {
    auto option = std::make_shared<CustomizationOptionData>();
    option->name = name;
    for (const char* paint : paints) {
        option->Materials.push_back(Paint(paint));
    }
    return option;
}

class BlueprintSceneObjectsTest : public engine::testing::EngineFixture {
protected:
    // An item with the given options and one renderer with one material slot.
    ItemController& MakeItem(std::vector<std::shared_ptr<const CustomizationOptionData>> options) {
        auto& object = engine::GameObject::Create("Lamp");
        auto& item = object.AddComponent<ItemController>();
        auto data = std::make_shared<ItemData>();
        data->id = "lamp";
        item.ItemData = data;
        item.CustomizationOptions = std::move(options);
        // Points at the renderer of the item made last, so Worn describes that one and no earlier
        // item.
        renderer_ = &object.AddComponent<engine::MeshRenderer>();
        renderer_->SetSharedMaterials({Paint("bare")});
        auto receivers = std::make_shared<CustomizationReceivers>();
        // Pairs the renderer with its material slot 0, the single slot it has.
        receivers->Renderers.push_back({renderer_, 0});
        item.CustomizationReceivers = receivers;
        // The handler is attached before the item is set up; without it, choosing an option would
        // leave the renderer bare.
        item.CustomizationHandlers.push_back(std::make_shared<MaterialChanger>());
        return item;
    }
    std::string Worn() const { return renderer_->sharedMaterial()->name; }

    engine::MeshRenderer* renderer_ = nullptr;
    // Created after the engine fixture's own constructor has run, since base classes are built
    // before members.
    engine::Transform* root_ = &engine::GameObject::Create("Root").transform();
};

TEST_F(BlueprintSceneObjectsTest, ANullEntryEndsInsideEnterAndExitTellsBeforeItStarts) {
    auto& item = MakeItem({Option("green", {"g"})});
    // A named list rather than a temporary, because Setup edits the names it is given.
    Strings options{"green"};
    item.Setup(*root_, options);
    EXPECT_FALSE(item.IsShown()) << "an item is hidden after its set-up";
    Strings heard;
    auto token = item.OnItemActivationStatusChanged.Subscribe(
        [&heard](bool active) { heard.push_back(active ? "active" : "inactive"); });
    // Set by the callback and checked without stepping the engine: with no entry animation, the
    // entry completes inside the call.
    bool entered = false;
    item.Enter(false, [&](ItemController&) { entered = true; });
    EXPECT_TRUE(entered) << "called back before Enter returns";
    EXPECT_TRUE(item.IsShown());
    item.Exit(false, [&](ItemController&) { heard.push_back("exited"); });
    // The order is the point: on the way out, listeners learn of the change before the exit
    // callback runs.
    EXPECT_EQ(heard, (Strings{"active", "inactive", "exited"}));
    EXPECT_FALSE(item.IsShown());
    // The listener refers to the local list, so it is removed before that list goes out of scope.
    item.OnItemActivationStatusChanged.Unsubscribe(token);
}

TEST_F(BlueprintSceneObjectsTest, AnAnimatorEntryEndsWithItsClipAndExpediteSpeedsItUp) {
    auto& object = engine::GameObject::Create("Animated");
    auto& animator = object.AddComponent<engine::Animator>();
    animator.AddState({"Idle", 0.0f, false, "", {}});
    animator.AddState({"Enter", 1.0f, false, "", {}});
    animator.AddTransition("Go", "", "Enter");
    auto& handler = object.AddComponent<AnimatorAnimationHandler>();
    // The trigger starts the transition, and the clip name tells the handler which state's end
    // counts as the end of the animation.
    handler.executeTrigger = "Go";
    handler.clipName = "Enter";
    // The animator is handed over after the trigger and clip are set.
    handler.SetAnimator(&animator);
    int ended = 0;
    handler.AddListener([&ended](IBlueprintAnimation&) { ++ended; });

    // Speeds double with each call, from 1 to 2 here and from 2 to 4 below.
    handler.Expedite();  // idle: it starts first
    EXPECT_EQ(handler.State(), IBlueprintAnimation::AnimationState::Playing);
    EXPECT_FLOAT_EQ(animator.speed(), 2.0f);
    handler.Expedite();  // playing: only faster
    EXPECT_FLOAT_EQ(animator.speed(), 4.0f);
    // The Enter state lasts one second, so at speed 4 it ends after a quarter of a second.
    Step(20);  // a quarter of a second at four times the speed
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(animator.currentState(), "Enter");
    // A second report of the same end, arriving late, must not reach the listener again.
    handler.AnimationExecutedCallback();
    EXPECT_EQ(ended, 1) << "listeners hear an end once";
}

TEST_F(BlueprintSceneObjectsTest, TheSlotDecidesWhichOptionsAnItemOffersAndInWhatOrder) {
    // The item knows green, amber and white, in an order that differs from the slot's.
    auto& item = MakeItem({Option("green", {"g"}), Option("amber", {"a"}), Option("white", {"w"})});
    // White comes first here, amber is absent, and blue is a name the item does not have. The
    // stray spaces would prevent a match if they were not removed.
    Strings offered{" white", "green ", "blue"};
    item.Setup(*root_, offered);
    EXPECT_EQ(offered, (Strings{"white", "green", "blue"})) << "names are trimmed in place";
    // Two remain, since an option needs both the slot's offer and the item's own data: amber fails
    // the first and blue the second.
    ASSERT_EQ(item.CurrentOptions().size(), 2U);
    EXPECT_EQ(item.CurrentOptions()[0].name, "white");
    EXPECT_TRUE(item.CurrentOptions()[0].owned) << "the default look is owned";
    EXPECT_FALSE(item.CurrentOptions()[1].owned);
    // The first option offered becomes the default, ahead of the item's own first one.
    EXPECT_EQ(item.CurrentOption(), "white");
    // Green is index 1 in the slot's order. Applied to the item's own order, that index would pick
    // amber and the renderer would wear a.
    item.SetToOption("green");
    EXPECT_EQ(Worn(), "g") << "the index counts in the slot's order";
    item.SetToOption("purple");
    EXPECT_EQ(item.CurrentOption(), "green") << "an unknown name changes nothing";

    // From here on Worn would describe this second item.
    auto& other = MakeItem({Option("green", {"g"})});
    // The slot and the item have no name in common, so there is no default and the current option
    // is an empty name.
    Strings none{"blue"};
    other.Setup(*root_, none);
    EXPECT_TRUE(other.CurrentOptions().empty());
    EXPECT_EQ(other.CurrentOption(), "");
}

TEST_F(BlueprintSceneObjectsTest, OptionHandlersChangeOnlyWhatTheirOptionGives) {
    // A renderer with two slots takes both new materials in one change.
    auto& object = engine::GameObject::Create("Chair");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterials({Paint("seat"), Paint("legs")});
    auto receivers = std::make_shared<CustomizationReceivers>();
    // The slots are listed in reverse, so the first material goes to slot 1 and the second to slot
    // 0. Pairing by slot number instead would swap the seat and the legs.
    receivers->Renderers = {{&renderer, 1}, {&renderer, 0}};
    auto& filterObject = engine::GameObject::Create("Body");
    auto& filter = filterObject.AddComponent<engine::MeshFilter>();
    receivers->Filters = {&filter};
    auto& oldPart = engine::GameObject::Create("OldPart");
    auto& newPart = engine::GameObject::Create("NewPart");
    // Starts out hidden, opposite to the old part, so the activator has to change both.
    newPart.SetActive(false);
    receivers->Targets = {&oldPart, &newPart};

    auto velvet = std::make_shared<CustomizationOptionData>();
    velvet->name = "velvet";
    velvet->Materials = {Paint("red legs"), Paint("red seat")};
    velvet->Meshes = {std::make_shared<engine::Mesh>()};
    velvet->Objects = {&newPart};
    auto bare = std::make_shared<CustomizationOptionData>();
    bare->name = "bare";
    // Index 0 is the complete option and index 1 the one with a name alone.
    const CustomizationOptionHandlerBase::Options options{velvet, bare};

    MaterialChanger materials;
    MeshChanger meshes;
    ObjectActivator objects;
    for (CustomizationOptionHandlerBase* handler :
         std::vector<CustomizationOptionHandlerBase*>{&materials, &meshes, &objects}) {
        // Works on a clone, so options and receivers are given to the copy and not to the handler
        // it came from.
        auto copy = handler->Clone();
        copy->SetOptionData(options);
        copy->SetReceivers(receivers);
        copy->ApplyOption(1);  // an option without materials, meshes or objects
        copy->ApplyOption(2);  // past the list
        // Applied last, so the looks checked below come from the full option. The two calls before
        // it have to pass without throwing.
        copy->ApplyOption(0);
    }
    EXPECT_EQ(renderer.sharedMaterials()[0]->name, "red seat");
    EXPECT_EQ(renderer.sharedMaterials()[1]->name, "red legs");
    // Compares pointers: the filter carries the option's own mesh object, not a copy.
    EXPECT_EQ(filter.mesh(), velvet->Meshes[0]);
    // The option lists the new part alone, so the other target is switched off.
    EXPECT_FALSE(oldPart.activeSelf());
    EXPECT_TRUE(newPart.activeSelf());

    // Receivers of another kind leave the material changer unprepared.
    class NoReceivers final : public ICustomizationReceiverData {};
    MaterialChanger refused;
    refused.SetOptionData(options);
    // The receivers are of a type the changer cannot use, so the call below has nothing to apply
    // to and must return quietly.
    refused.SetReceivers(std::make_shared<NoReceivers>());
    refused.ApplyOption(0);
    EXPECT_EQ(renderer.sharedMaterials()[0]->name, "red seat");
}

TEST_F(BlueprintSceneObjectsTest, SectionLooksFollowTheirState) {
    auto& object = engine::GameObject::Create("Section");
    auto& section = object.AddComponent<SectionController>();
    auto& ground = engine::GameObject::Create("Ground");
    auto& covered = engine::GameObject::Create("Covered");
    auto& scaffold = engine::GameObject::Create("Scaffold");
    auto& walls = engine::GameObject::Create("Walls");
    section.ground = &ground;
    section.lockedSection = &covered;
    section.underConstruction = &scaffold;
    section.unlocked = &walls;
    // Has neither an animator nor a trigger; its state alone tells whether the section started it.
    auto& unlockAnimation = object.AddComponent<AnimatorAnimationHandler>();
    section.unlockAnimation = &unlockAnimation;
    // Reads the four looks in the order ground, covered, scaffold and walls, the same order as in
    // the table below.
    const auto shown = [&] {
        return std::vector<bool>{ground.activeSelf(), covered.activeSelf(), scaffold.activeSelf(),
                                 walls.activeSelf()};
    };
    // The rows run in turn on one section, so each starts from the look the previous one left. The
    // ground is hidden in the locked state and visible in the other two.
    const struct {
        SectionStates state;
        bool silent;
        std::vector<bool> looks;
        IBlueprintAnimation::AnimationState animation;
    } cases[] = {
        {SectionStates::Locked, false, {false, true, false, false},
         IBlueprintAnimation::AnimationState::Idle},
        {SectionStates::UnderConstruction, true, {true, false, true, false},
         IBlueprintAnimation::AnimationState::Idle},
        {SectionStates::Unlocked, false, {true, false, false, true},
         IBlueprintAnimation::AnimationState::Idle},
        // A completed section opened again shows its scaffolding again, animated.
        {SectionStates::UnderConstruction, false, {true, false, true, false},
         IBlueprintAnimation::AnimationState::Playing},
    };
    for (const auto& c : cases) {
        section.SetStateTo(c.state, c.silent);
        EXPECT_EQ(shown(), c.looks) << static_cast<int>(c.state);
        // Unlocking leaves this animation idle even when not silent, as does silent construction.
        // It plays on the move to construction without the silent flag.
        EXPECT_EQ(unlockAnimation.State(), c.animation) << static_cast<int>(c.state);
    }
    // A value outside the enumeration is refused even for a silent change.
    EXPECT_THROW(section.SetStateTo(static_cast<SectionStates>(7), true), std::out_of_range);
    EXPECT_EQ(section.ID(), "Section") << "without section data the object's name is its id";
}

TEST_F(BlueprintSceneObjectsTest, ASlotGuidUsedTwiceInASectionIsRefused) {
    auto& section = engine::GameObject::Create("Section").AddComponent<SectionController>();
    for (int i = 0; i < 2; ++i) {
        auto& slot = engine::GameObject::Create("Slot").AddComponent<ItemSlotController>();
        // Both slots get the same guid, and the section accepts them until Initialize compares
        // them. Saved records find their slot by guid, so a repeated one would be ambiguous.
        slot.guid = "S1/lamp";
        section.itemSlots.emplace_back(&slot);
    }
    EXPECT_THROW(section.Initialize(), std::logic_error);
}

// Records go back to their slots: another item's record brings the cached
// item of that id; records of unknown slots or uncached items change nothing
// else.
TEST_F(BlueprintSceneObjectsTest, SavedItemsGoBackToTheirSlotsFromTheCache) {
    BlueprintSceneSettings settings;
    // The settings hold a function that makes the item, and this one ignores the parent transform
    // it is passed.
    settings.CachableItems.push_back({[this](engine::Transform*) -> ItemController& {
        auto& item = MakeItem({Option("brass", {"b"})});
        // Replaces the lamp data from the helper, so the cache files this item under lantern.
        auto data = std::make_shared<ItemData>();
        data->id = "lantern";
        item.ItemData = data;
        return item;
    }});
    auto cache = std::make_shared<ItemCacher>(settings, "NoSuchScene");
    // Creates the items; the lookup below depends on it.
    cache->Cache();
    ItemController* lantern = cache->GetItem("lantern");
    ASSERT_NE(lantern, nullptr);
    // The factory did not attach the item to a parent, so it is the cache that places it under its
    // root.
    EXPECT_EQ(&lantern->transform().parent()->gameObject(), &cache->Root()->gameObject());

    auto& section = engine::GameObject::Create("Section").AddComponent<SectionController>();
    // The section is given a plain pointer, so the cache has to outlive its use here. It is handed
    // over before records are restored.
    section.SetUp(nullptr, cache.get());
    std::vector<ItemSlotController*> slots;
    for (const char* guid : {"S1/a", "S1/b"}) {
        auto& slot = engine::GameObject::Create(guid).AddComponent<ItemSlotController>();
        slot.guid = guid;
        // Offers both the lamp's green and the lantern's brass, so either item has a usable option
        // in either slot.
        slot.availableCustomizationOptions = {"green", "brass"};
        // The slot's own item, with the id lamp, which a saved record may replace.
        slot.ExistingItem = &MakeItem({Option("green", {"g"})});
        section.itemSlots.emplace_back(&slot);
        slots.push_back(&slot);
    }
    // Runs once both slots are listed and before any record is restored.
    section.Initialize();
    const auto record = [](const char* item, const char* slot, const char* option) {
        auto data = std::make_shared<CurrentItemData>();
        data->itemId = item;
        data->containerId = slot;
        data->customizationOptionId = option;
        // The chosen option is also the sole owned one, which keeps the record consistent.
        data->ownedCustomizations = {option};
        return data;
    };
    const auto lanternRecord = record("lantern", "S1/a", "brass");
    // Three situations in one call: a cached item for slot a, a slot that does not exist in this
    // section, and an item for slot b that the cache does not know.
    section.UpdateItems({lanternRecord, record("lamp", "S9/elsewhere", "green"),
                         record("teapot", "S1/b", "green")});
    EXPECT_EQ(slots[0]->CurrentItem(), lantern);
    EXPECT_TRUE(lantern->IsShown());
    // The same object and not an equal copy, so the item and the saved list refer to one entry.
    EXPECT_EQ(lantern->PersistingItemData(), lanternRecord) << "the item wears the saved entry";
    EXPECT_EQ(slots[1]->CurrentItem(), slots[1]->ExistingItem.Get())
        << "an item that is not cached leaves the slot's own";
    // The slot's own item is also brought into view although its record could not be used.
    EXPECT_TRUE(slots[1]->CurrentItem()->IsShown());
}

TEST_F(BlueprintSceneObjectsTest, OnlyTheCustomiseThenEnterFlowRunsTheEditMode) {
    using Type = BlueprintGlobalSettings::ItemUnlockType;
    // The cast checks the kind of handler, since a non-null result alone would also fit the two
    // placeholder flows.
    EXPECT_NE(dynamic_cast<CustomizeThenEnterItemUnlockHandler*>(
                  BuiltinItemHandlerFactory::Get(Type::CustomizeThenEnter).get()),
              nullptr);
    // Other is a valid setting without a built-in handler, so it gives null, while an undefined
    // number throws.
    EXPECT_EQ(BuiltinItemHandlerFactory::Get(Type::Other), nullptr);
    EXPECT_THROW(BuiltinItemHandlerFactory::Get(static_cast<Type>(9)), std::out_of_range);
    for (Type placeholder : {Type::EnterThenCustomize, Type::JustEnter}) {
        auto handler = BuiltinItemHandlerFactory::Get(placeholder);
        ASSERT_NE(handler, nullptr);
        // The placeholders accept an unlock and a placement result without complaint, but refuse
        // to start or stop the edit mode.
        handler->HandleUnlock("S1/lamp");
        handler->SetPlacementResult(true);
        EXPECT_THROW(handler->StartEditMode(), std::logic_error);
        EXPECT_THROW(handler->StopEditMode(), std::logic_error);
    }
}

}  // namespace
}  // namespace korvel::Commons::MetaGame::Blueprint
