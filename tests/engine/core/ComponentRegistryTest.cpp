// The world's lists of live components of a type (what cameras, canvases and
// renderers are read from each frame) must say exactly what a search of the
// whole world would say, in the same order, after every kind of change; and
// components with nothing to do each frame drop out of the frame's passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

class Marker : public Component {
public:
    explicit Marker(std::string label) : label(std::move(label)) {}
    std::string label;
};

class SpecialMarker final : public Marker {
public:
    using Marker::Marker;
};

class Counter final : public Component {
public:
    int updates = 0;
    int lateUpdates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

class StartOnly final : public Component {
public:
    int starts = 0;

protected:
    void Start() override { ++starts; }
};

class ComponentRegistryTest : public EngineFixture {
protected:
    World& world() { return engine_->world(); }

    // The labels of the live markers, as the registry lists them and as a
    // whole-world search finds them.
    std::vector<std::string> Listed() {
        std::vector<std::string> labels;
        for (Marker* marker : world().LiveComponents<Marker>()) {
            labels.push_back(marker->label);
        }
        return labels;
    }
    std::vector<std::string> Searched() {
        std::vector<std::string> labels;
        for (Marker* marker : Object::FindObjectsOfType<Marker>()) {
            if (marker->isActiveAndEnabled()) {
                labels.push_back(marker->label);
            }
        }
        return labels;
    }
};

TEST_F(ComponentRegistryTest, LiveListFollowsEveryChangeInCreationOrder) {
    // The registry exists before the objects: they join it as they come.
    EXPECT_TRUE(Listed().empty());
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.transform());
    GameObject& other = GameObject::Create("Other");
    Marker& c = child.AddComponent<Marker>("child");
    Marker& a = parent.AddComponent<Marker>("parent");  // added later, listed first
    other.AddComponent<SpecialMarker>("derived");
    Marker& second = parent.AddComponent<Marker>("parent2");

    struct Change {
        const char* what;
        std::function<void()> apply;
        std::vector<std::string> expected;
    };
    const std::vector<Change> changes = {
        {"as created", [] {}, {"parent", "parent2", "child", "derived"}},
        {"component disabled", [&] { a.SetEnabled(false); }, {"parent2", "child", "derived"}},
        {"component enabled again (keeps its place)", [&] { a.SetEnabled(true); },
         {"parent", "parent2", "child", "derived"}},
        {"parent deactivated", [&] { parent.SetActive(false); }, {"derived"}},
        {"parent reactivated", [&] { parent.SetActive(true); },
         {"parent", "parent2", "child", "derived"}},
        {"destroy queued", [&] { Object::Destroy(second); }, {"parent", "child", "derived"}},
        {"destroy applied", [&] { Step(); }, {"parent", "child", "derived"}},
        {"object destroyed with its child", [&] {
             Object::Destroy(parent);
             Step();
         },
         {"derived"}},
    };
    for (const Change& change : changes) {
        change.apply();
        EXPECT_EQ(Listed(), change.expected) << change.what;
        EXPECT_EQ(Listed(), Searched()) << change.what;
    }
    (void)c;
}

TEST_F(ComponentRegistryTest, AListAskedForLateFindsWhatAlreadyExists) {
    GameObject& off = GameObject::Create("Off");
    off.AddComponent<Marker>("inactive");
    off.SetActive(false);
    GameObject::Create("On").AddComponent<Marker>("active");
    GameObject::Create("Disabled").AddComponent<Marker>("disabled").SetEnabled(false);
    EXPECT_EQ(Listed(), std::vector<std::string>{"active"});
    off.SetActive(true);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"inactive", "active"}));
}

TEST_F(ComponentRegistryTest, ComponentsWithoutFrameCallbacksDropOutAndTheOthersKeepThem) {
    auto& before = GameObject::Create("Before").AddComponent<Counter>();
    std::vector<StartOnly*> idle;
    for (int i = 0; i < 5; ++i) {
        idle.push_back(&GameObject::Create("Idle").AddComponent<StartOnly>());
    }
    auto& after = GameObject::Create("After").AddComponent<Counter>();
    Step(3);
    // One made after the idle ones dropped out still gets its turn.
    auto& late = GameObject::Create("Late").AddComponent<Counter>();
    Step(2);
    EXPECT_EQ(before.updates, 5);
    EXPECT_EQ(before.lateUpdates, 5);
    EXPECT_EQ(after.updates, 5);
    EXPECT_EQ(after.lateUpdates, 5);
    EXPECT_EQ(late.updates, 2);
    EXPECT_EQ(late.lateUpdates, 2);
    for (StartOnly* component : idle) {
        EXPECT_EQ(component->starts, 1);
    }
}

}  // namespace
}  // namespace engine
