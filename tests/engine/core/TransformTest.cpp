// Transform hierarchy math: local and world placement, reparenting, sibling
// order and path lookup.
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Checks placement and hierarchy against numbers worked out by hand, comparing vectors by
// component within 1e-4 because rotations leave small rounding errors. A shared parent that is
// moved, turned and scaled at once makes a wrong order of these steps show up in the result. Later
// tests cover reparenting, sibling order, paths and swapping the transform of an existing object.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public EngineFixture {
protected:
    // A parent at (10, 0, 0), turned 90 degrees about z, scaled by 2.
    Transform& MakeParent() {
        Transform& parent = GameObject::Create("Parent").transform();
        parent.SetLocalPosition({10, 0, 0});
        parent.SetLocalRotation(Quaternion::Euler(0, 0, 90));
        parent.SetLocalScale({2, 2, 2});
        return parent;
    }
};

TEST_F(TransformTest, WorldPlacementComposesTheParentChain) {
    Transform& parent = MakeParent();
    Transform& child = GameObject::Create("Child", &parent).transform();
    child.SetLocalPosition({1, 0, 0});
    child.SetLocalRotation(Quaternion::Euler(0, 0, 90));

    ExpectNear(child.position(), {10, 2, 0});  // +x turned to +y, doubled
    // The turns add up along the chain: 90 + 90.
    ExpectNear(child.eulerAngles(), {0, 0, 180});
    ExpectNear(child.lossyScale(), {2, 2, 2});
    // The child is turned by 180 degrees and scaled by 2 in the world, so (1, 0, 0) becomes (-2,
    // 0, 0), and adding (10, 2, 0) gives (8, 2, 0).
    ExpectNear(child.TransformPoint({1, 0, 0}), {8, 2, 0});
    ExpectNear(child.InverseTransformPoint({8, 2, 0}), {1, 0, 0});
    // A direction is only rotated: position and scale leave it alone, so its length stays 1.
    ExpectNear(child.TransformDirection({1, 0, 0}), {-1, 0, 0});
    ExpectNear(child.worldToLocalMatrix().MultiplyPoint3x4(child.position()), {0, 0, 0});

    // Moving the parent moves the cached world placement of the child.
    parent.SetLocalPosition({0, 0, 5});
    ExpectNear(child.position(), {0, 2, 5});
    child.SetPosition({3, 3, 3});
    ExpectNear(child.position(), {3, 3, 3});
    // Relative to the parent the point is (3, 3, -2). Turning it back by 90 degrees gives (3, -3,
    // -2), and halving for the scale gives the local position.
    ExpectNear(child.localPosition(), {1.5f, -1.5f, -1});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacementAsAsked) {
    Transform& parent = MakeParent();
    Transform& kept = GameObject::Create("Kept").transform();
    kept.SetLocalPosition({4, 5, 6});
    kept.SetLocalRotation(Quaternion::Euler(0, 30, 0));

    // Keeping the world placement means new local values: the local scale must drop to 0.5 to
    // cancel the parent's 2.
    kept.SetParent(&parent, true);
    ExpectNear(kept.position(), {4, 5, 6});
    ExpectNear(kept.eulerAngles(), {0, 30, 0});
    ExpectNear(kept.lossyScale(), {1, 1, 1});
    kept.SetParent(nullptr, true);
    ExpectNear(kept.position(), {4, 5, 6});
    ExpectNear(kept.localScale(), {1, 1, 1});

    Transform& local = GameObject::Create("Local").transform();
    local.SetLocalPosition({1, 0, 0});
    // Here the local numbers stay and the world position changes with the parent.
    local.SetParent(&parent, false);
    ExpectNear(local.localPosition(), {1, 0, 0});
    ExpectNear(local.position(), {10, 2, 0});
}

TEST_F(TransformTest, SiblingOrderPathsAndCycles) {
    Transform& root = GameObject::Create("Root").transform();
    Transform& a = GameObject::Create("A", &root).transform();
    Transform& b = GameObject::Create("B", &root).transform();
    Transform& c = GameObject::Create("C", &root).transform();
    Transform& deep = GameObject::Create("Deep", &b).transform();

    // The order is now C, A, B, and after the move of A below it is C, B, A.
    c.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &c);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    a.SetSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(root.GetChild(2), &a);
    EXPECT_THROW(root.GetChild(3), std::out_of_range);

    EXPECT_EQ(root.Find("B/Deep"), &deep);
    EXPECT_EQ(root.Find("Deep"), nullptr);  // only direct children by plain name
    EXPECT_EQ(&deep.root(), &root);
    EXPECT_TRUE(deep.IsChildOf(root));
    EXPECT_FALSE(root.IsChildOf(deep));

    // The request is refused with a log entry and the root keeps its place.
    root.SetParent(&deep);  // would make a cycle
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_TRUE(log_.Contains("descendants"));
}

// A derived transform as the UI's will be: installed on an existing object,
// it takes over placement and hierarchy.
class TaggedTransform : public Transform {
public:
    int parentChanges = 0;

protected:
    void OnParentChanged() override { ++parentChanges; }
};

TEST_F(TransformTest, DerivedTransformReplacesThePlainOne) {
    Transform& parent = MakeParent();
    GameObject& object = GameObject::Create("Object", &parent);
    object.transform().SetLocalPosition({1, 0, 0});
    GameObject& child = GameObject::Create("Child", &object.transform());
    // Watches the old transform, which is destroyed by the replacement. References to it taken
    // earlier must not be used afterwards.
    Handle<Transform> old(object.transform());

    auto& derived = object.ReplaceTransform<TaggedTransform>();
    EXPECT_EQ(&object.transform(), &derived);
    EXPECT_EQ(object.GetComponent<TaggedTransform>(), &derived);
    EXPECT_FALSE(old);
    // The new transform takes over the parent, the place among the siblings, the children and the
    // local position.
    EXPECT_EQ(derived.parent(), &parent);
    EXPECT_EQ(parent.GetChild(0), &derived);
    EXPECT_EQ(child.transform().parent(), &derived);
    ExpectNear(derived.position(), {10, 2, 0});
    derived.SetParent(nullptr);
    // Only the detach is counted; taking over the old place does not report a parent change.
    EXPECT_EQ(derived.parentChanges, 1);

    GameObject& made = GameObject::CreateWithTransform<TaggedTransform>("Made", &parent);
    EXPECT_NE(dynamic_cast<TaggedTransform*>(&made.transform()), nullptr);
}

}  // namespace
}  // namespace engine
