// 3D physics over scene colliders: ray and sphere casts into bounded
// buffers, layer masks, overlaps, and trigger enter and exit.
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/SphereCollider.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Tests place named boxes and balls with the helpers, then either query Physics directly or move
// the colliders and call Step() to let trigger contacts be worked out. Queries see a new position
// at once, whereas enter and exit calls arrive only during steps. Hits are compared by object
// name, and trigger calls are written by TriggerJournal into a vector owned by the test, so that
// their order can be checked as well.
class PhysicsTest : public EngineFixture {
protected:
    // The name does not get in the way of Object::Destroy in the tests: before "::" the language
    // looks up only types and namespaces, so this function is passed over.
    GameObject& Object(const std::string& name, Vector3 at, int layer = 0) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        object.SetLayer(layer);
        return object;
    }
    // The collider keeps its default size, a unit cube: a box at z = 10 is hit at 9.5.
    BoxCollider& Box(const std::string& name, Vector3 at, int layer = 0) {
        return Object(name, at, layer).AddComponent<BoxCollider>();
    }
    SphereCollider& Ball(const std::string& name, Vector3 at, float radius, int layer = 0) {
        auto& ball = Object(name, at, layer).AddComponent<SphereCollider>();
        ball.SetRadius(radius);
        return ball;
    }
    // Only for hits that have an object, since gameObject() is dereferenced.
    static std::string NameOf(const RaycastHit& hit) { return hit.gameObject()->name(); }
};

TEST_F(PhysicsTest, RaycastNonAllocKeepsTheNearestHitsInOrder) {
    Box("far", {0.0f, 0.0f, 30.0f});
    Ball("middle", {0.0f, 0.0f, 20.0f}, 1.0f);
    Box("near", {0.0f, 0.0f, 10.0f});
    Box("aside", {5.0f, 0.0f, 15.0f});
    const Ray ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    std::array<RaycastHit, 2> buffer;
    // The ray meets three colliders; the buffer takes the nearest two, although "far" was
    // registered first.
    ASSERT_EQ(Physics::RaycastNonAlloc(ray, buffer), 2);
    EXPECT_EQ(NameOf(buffer[0]), "near");
    EXPECT_EQ(NameOf(buffer[1]), "middle");
    EXPECT_NEAR(buffer[0].distance, 9.5f, 1e-5f);
    // The ball's centre at 20 less its radius 1.
    EXPECT_NEAR(buffer[1].distance, 19.0f, 1e-5f);
    // One entry, as the meta camera's border check uses.
    std::array<RaycastHit, 1> one;
    ASSERT_EQ(Physics::RaycastNonAlloc(ray, one, 15.0f), 1);
    EXPECT_EQ(NameOf(one[0]), "near");
    // The nearest face is at 9.5, beyond this length, so nothing is written and the count is 0.
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, one, 5.0f), 0);
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 3u);

    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({5.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_EQ(NameOf(hit), "aside");
    // The normal points out of the face, against the ray.
    EXPECT_EQ(hit.normal, Vector3(0.0f, 0.0f, -1.0f));
}

TEST_F(PhysicsTest, LayerMasksFilterEveryQuery) {
    // One unit thick, so its top lies at y = -4.5, below the prop that covers y from -2.5 to -1.5.
    Box("ground", {0.0f, -5.0f, 0.0f}, 30).SetSize({100.0f, 1.0f, 100.0f});
    Box("prop", {0.0f, -2.0f, 0.0f}, 0);
    const Ray down({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    RaycastHit hit;
    // The prop stands in the way but its layer is not in the mask, so the ray passes through to
    // the ground.
    ASSERT_TRUE(Physics::Raycast(down, hit, 100.0f, 1 << 30));
    EXPECT_EQ(NameOf(hit), "ground");
    ASSERT_TRUE(Physics::Raycast(down, hit, 100.0f));
    EXPECT_EQ(NameOf(hit), "prop");
    EXPECT_FALSE(Physics::Raycast(down, hit, 100.0f, 1 << 29));
    // A miss clears the hit left by the query before, so old results cannot be mistaken for new
    // ones.
    EXPECT_FALSE(hit);
    // The centre is 0.5 above the ground's top, within the radius of 0.6. The prop ends at z =
    // 0.5, 2.5 away, and its layer alone finds nothing.
    EXPECT_TRUE(Physics::CheckSphere({0.0f, -4.0f, 3.0f}, 0.6f, 1 << 30));
    EXPECT_FALSE(Physics::CheckSphere({0.0f, -4.0f, 3.0f}, 0.6f, 1 << 0));
}

TEST_F(PhysicsTest, SphereCastCatchesWhatTheRayPassesBy) {
    Box("piece", {1.2f, 0.0f, 10.0f});
    const Ray ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    ASSERT_TRUE(Physics::SphereCast(ray, 0.8f, hit));
    EXPECT_EQ(NameOf(hit), "piece");
    // The face x = 0.7 is 0.7 off the ray: the sphere's side touches it
    // first at the near edge, z = 9.5, after sqrt(0.8^2 - 0.7^2) less.
    EXPECT_NEAR(hit.distance, 9.5f - std::sqrt(0.64f - 0.49f), 1e-3f);
    std::array<RaycastHit, 4> buffer;
    // A radius of 0.5 does not bridge the gap of 0.7 to the face.
    EXPECT_EQ(Physics::SphereCastNonAlloc(ray, 0.5f, buffer), 0);
    // Wide enough, but the touch comes only after about 9.11 units.
    EXPECT_EQ(Physics::SphereCastNonAlloc(ray, 0.8f, buffer, 5.0f), 0);
}

TEST_F(PhysicsTest, OverlapSphereListsTouchingCollidersInRegistrationOrder) {
    Box("a", {1.0f, 0.0f, 0.0f});
    // The centres are 1.2 apart, less than the radii's sum of 1.5.
    Ball("b", {-1.2f, 0.0f, 0.0f}, 0.5f);
    Box("c", {0.0f, 3.0f, 0.0f});
    BoxCollider& turned = Box("d", {0.0f, 0.0f, 1.9f});
    // Doubling z brings the near face to 1.9 - 1 = 0.9, inside the sphere; unscaled it would be at
    // 1.4 and not touch.
    turned.transform().SetLocalScale({1.0f, 1.0f, 2.0f});
    std::array<Handle<Collider>, 8> found;
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({0.0f, 0.0f, 0.0f}, 1.0f, found), 3);
    EXPECT_EQ(found[0]->gameObject().name(), "a");
    EXPECT_EQ(found[1]->gameObject().name(), "b");
    EXPECT_EQ(found[2]->gameObject().name(), "d");
    std::array<Handle<Collider>, 1> small;
    // The count is what was stored, not the three that touch.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0.0f, 0.0f, 0.0f}, 1.0f, small), 1);
}

// Journals what a trigger handler hears.
class TriggerJournal : public Component, public ITriggerHandler {
public:
    // Keeps a reference, so several handlers can write to one vector and their relative order
    // shows. The vector has to be alive whenever a callback arrives.
    explicit TriggerJournal(std::vector<std::string>& journal) : journal_(journal) {}
    void OnTriggerEnter(Collider& other) override {
        journal_.push_back(gameObject().name() + " enter " + other.gameObject().name());
    }
    void OnTriggerExit(Collider& other) override {
        journal_.push_back(gameObject().name() + " exit " + other.gameObject().name());
    }

private:
    std::vector<std::string>& journal_;
};

TEST_F(PhysicsTest, TriggerReportsCollidersEnteringAndLeavingOncePerContact) {
    std::vector<std::string> journal;
    SphereCollider& zone = Ball("zone", {0.0f, 0.0f, 0.0f}, 2.0f, 29);
    zone.SetIsTrigger(true);
    zone.gameObject().AddComponent<TriggerJournal>(journal);
    BoxCollider& walker = Box("walker", {5.0f, 0.0f, 0.0f});
    // Both sides get a journal: the walker is no trigger itself, yet it hears of the contact too.
    walker.gameObject().AddComponent<TriggerJournal>(journal);
    Step(2);
    EXPECT_TRUE(journal.empty());

    // The walker now covers x from 1.5 to 2.5 and reaches into the zone's radius of 2.
    walker.transform().SetPosition({2.0f, 0.0f, 0.0f});
    // Three steps in contact must still give only one enter for each side.
    Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone enter walker", "walker enter zone"}));
    journal.clear();

    walker.transform().SetPosition({6.0f, 0.0f, 0.0f});
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone exit walker", "walker exit zone"}));
    journal.clear();

    // Switching a collider off inside the zone ends the contact.
    walker.transform().SetPosition({0.0f, 0.0f, 0.0f});
    Step();
    // Disabling leaves the component alive, so both sides can still be told of the exit, unlike
    // destruction further down.
    walker.SetEnabled(false);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"zone enter walker", "walker enter zone",
                                                 "zone exit walker", "walker exit zone"}));
    journal.clear();

    // A collider destroyed inside the zone leaves without a word.
    walker.SetEnabled(true);
    Step();
    // Enabling inside the zone starts a new contact; its enter entries are dropped so that only
    // the destruction is observed.
    journal.clear();
    Object::Destroy(walker.gameObject());
    Step(2);
    EXPECT_TRUE(journal.empty());
    // The fixture's log shows that dropping the contact raised no exception either.
    EXPECT_EQ(log_.Count(LogType::Exception), 0);
}

TEST_F(PhysicsTest, TwoTouchingTriggersMakeOneContact) {
    std::vector<std::string> journal;
    SphereCollider& a = Ball("a", {0.0f, 0.0f, 0.0f}, 1.0f);
    a.SetIsTrigger(true);
    a.gameObject().AddComponent<TriggerJournal>(journal);
    SphereCollider& b = Ball("b", {1.5f, 0.0f, 0.0f}, 1.0f);
    b.SetIsTrigger(true);
    b.gameObject().AddComponent<TriggerJournal>(journal);
    // The centres are 1.5 apart with radii adding up to 2. Either trigger could report the pair,
    // so a doubled contact would show as extra entries.
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a enter b", "b enter a"}));
}

}  // namespace
}  // namespace engine
