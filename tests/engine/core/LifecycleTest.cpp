// Component lifecycle: callback order, queued destruction, activity of
// hierarchies, objects made mid-frame and exceptions at the engine boundary.
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::EngineFixture;
using ::testing::IsEmpty;
using testing::Recorder;

// Drives the engine frame by frame and compares the callbacks that Recorder components append to
// one shared journal with an exact expected list. Tests build objects, call Step or Run, then
// drain the journal with Take, so a check sees only what happened since the previous drain.
// Creating a component already writes entries, which is why some tests call Take just to throw
// them away. Handles, object counts and the captured log are checked next to the order where a
// list of callbacks cannot show the result.
class LifecycleTest : public EngineFixture {
protected:
    std::vector<std::string> journal_;

    // Hands out the entries and leaves the member empty in one step. The recorders go on writing
    // to the same vector, so it must not be replaced by another object.
    std::vector<std::string> Take() { return std::exchange(journal_, {}); }
};

TEST_F(LifecycleTest, WholeOrderFromCreationToQuit) {
    GameObject& a = GameObject::Create("A");
    a.AddComponent<Recorder>(journal_, "A");
    // Both callbacks run inside AddComponent, before any frame. Start waits for the first Step and
    // is not repeated in the second.
    EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable"));

    Step();
    EXPECT_THAT(Take(), ElementsAre("A.Start", "A.Update", "A.LateUpdate"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("A.Update", "A.LateUpdate"));

    // The pause notice comes ahead of Update in the frame that picks it up, and that frame still
    // updates its components while paused.
    platform_.QueuePause(true);
    Step();
    platform_.QueuePause(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("A.OnApplicationPause(true)", "A.Update", "A.LateUpdate",
                                    "A.OnApplicationPause(false)", "A.Update", "A.LateUpdate"));

    GameObject& b = GameObject::Create("B");
    b.AddComponent<Recorder>(journal_, "B");
    Object::Destroy(a);
    Step();
    // A waits for its destruction without further frame callbacks.
    EXPECT_THAT(Take(), ElementsAre("B.Awake", "B.OnEnable", "B.Start", "B.Update", "B.LateUpdate",
                                    "A.OnDisable", "A.OnDestroy"));

    // Shutdown sends pause and quit to the live components first and only then disables and
    // destroys them.
    engine_->Shutdown();
    EXPECT_THAT(Take(), ElementsAre("B.OnApplicationPause(true)", "B.OnApplicationQuit",
                                    "B.OnDisable", "B.OnDestroy"));
    // A second shutdown must find nothing left to notify.
    engine_->Shutdown();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifecycleTest, RunEndingAtFrameLimitQuitsLikeARealQuit) {
    GameObject::Create("A").AddComponent<Recorder>(journal_, "A");
    // Run returns the number of frames it ran. Reaching the limit also shuts the engine down, so
    // the quit callbacks arrive without a call to Shutdown here.
    EXPECT_EQ(engine_->Run(3), 3);
    EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                    "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate",
                                    "A.OnApplicationPause(true)", "A.OnApplicationQuit",
                                    "A.OnDisable", "A.OnDestroy"));
}

TEST_F(LifecycleTest, QuitRequestedInAFrameEndsTheRunAfterIt) {
    auto& recorder = GameObject::Create("A").AddComponent<Recorder>(journal_, "A");
    // Quit only asks for the end: the current frame is finished first, so Run returns 1 out of the
    // 100 allowed.
    recorder.onUpdate = [] { Application::Quit(); };
    EXPECT_EQ(engine_->Run(100), 1);
    EXPECT_TRUE(engine_->isShutDown());
}

TEST_F(LifecycleTest, DestroyIsAppliedAtTheEndOfTheFrameAndEmptiesHandles) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.transform());
    auto& childRecorder = child.AddComponent<Recorder>(journal_, "Child");
    Handle<GameObject> parentHandle(parent);
    Handle<Recorder> childHandle(childRecorder);
    Handle<Transform> childTransform(child.transform());

    bool aliveRightAfterDestroy = false;
    // Created after the child, so its Update comes after the child's in the same frame. The
    // expected order below depends on this.
    auto& killer = GameObject::Create("Killer").AddComponent<Recorder>(journal_, "Killer");
    killer.onUpdate = [&] {
        if (parentHandle) {
            Object::Destroy(parentHandle.Get());
            Object::Destroy(parentHandle.Get());  // a second request is ignored
            // Until the frame ends the object still counts as alive and is only marked as being
            // destroyed, so code later in the frame can still reach it through a handle.
            aliveRightAfterDestroy = parentHandle.IsAlive() && parentHandle->isDestroying();
        }
    };
    Take();
    Step();

    EXPECT_TRUE(aliveRightAfterDestroy);
    EXPECT_FALSE(parentHandle);
    // Only the parent was named in the request; the child, its recorder and its transform go with
    // it.
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(childTransform);
    // An emptied handle can be tested through Get, which gives null, while the arrow operator
    // throws instead of dereferencing null.
    EXPECT_EQ(childHandle.Get(), nullptr);
    EXPECT_THROW(childHandle->gameObject(), MissingReferenceError);
    // The child was updated before the kill in this frame, got no LateUpdate
    // after it, then was disabled and destroyed exactly once.
    EXPECT_THAT(Take(), ElementsAre("Child.Start", "Killer.Start", "Child.Update", "Killer.Update",
                                    "Killer.LateUpdate", "Child.OnDisable", "Child.OnDestroy"));
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    // The killer is the one object left.
    EXPECT_EQ(engine_->world().objectCount(), 1u);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject& object = GameObject::Create("A");
    auto& first = object.AddComponent<Recorder>(journal_, "first");
    object.AddComponent<Recorder>(journal_, "second");
    Step();
    Take();
    Object::Destroy(first);
    Object::Destroy(object.transform());  // refused: transforms go with their object
    Step();
    // The first component was added first but gets no Update here: a pending request silences it
    // at once, though OnDisable and OnDestroy wait for the end of the frame.
    EXPECT_THAT(Take(), ElementsAre("second.Update", "second.LateUpdate", "first.OnDisable",
                                    "first.OnDestroy"));
    EXPECT_EQ(object.GetComponents<Recorder>().size(), 1u);
    EXPECT_TRUE(log_.Contains("cannot be destroyed on its own"));
}

// Runs a callback from OnDestroy.
class OnDestroyAction : public Component {
public:
    std::function<void()> action;

protected:
    // Calling an empty std::function throws, so the action has to be set before the object is
    // destroyed.
    void OnDestroy() override { action(); }
};

TEST_F(LifecycleTest, ObjectsMovedByDestroyCallbacksKeepSoundLinks) {
    GameObject& first = GameObject::Create("First");
    GameObject& second = GameObject::Create("Second");
    GameObject& rescued = GameObject::Create("Rescued", &second.transform());
    GameObject& bystander = GameObject::Create("Bystander");
    GameObject& swallowed = GameObject::Create("Swallowed");
    // While the second object dies it rescues its child, moves a live object
    // under the first (already processed) one, and another under itself.
    second.AddComponent<OnDestroyAction>().action = [&] {
        rescued.transform().SetParent(nullptr);
        bystander.transform().SetParent(&first.transform());
        swallowed.transform().SetParent(&second.transform());
    };
    Handle<GameObject> rescuedHandle(rescued), bystanderHandle(bystander),
        swallowedHandle(swallowed);
    // The order of the two requests matters: the first object must already be processed when the
    // second one's callback moves the bystander under it.
    Object::Destroy(first);
    Object::Destroy(second);
    Step();

    EXPECT_TRUE(rescuedHandle);
    ASSERT_TRUE(bystanderHandle);
    // Its new parent was dying, yet the bystander survives as an active root and keeps no link to
    // the destroyed transform.
    EXPECT_EQ(bystanderHandle->transform().parent(), nullptr);
    EXPECT_TRUE(bystanderHandle->activeInHierarchy());
    // Joining an object that is in the middle of its own destruction means being destroyed with
    // it.
    EXPECT_FALSE(swallowedHandle);
    // The rescued object and the bystander remain.
    EXPECT_EQ(engine_->world().objectCount(), 2u);
}

TEST_F(LifecycleTest, InactiveParentSilencesItsSubtree) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.transform());
    child.AddComponent<Recorder>(journal_, "Child");
    Step();
    Take();

    parent.SetActive(false);
    // The child's own flag is untouched by the parent; only the combined state up the hierarchy
    // turns false. That is how the child comes back by itself when the parent is switched on
    // again.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    Step();
    EXPECT_THAT(Take(), ElementsAre("Child.OnDisable"));

    // Added under an inactive parent: no Awake until the subtree wakes up.
    GameObject& late = GameObject::Create("Late", &child.transform());
    late.AddComponent<Recorder>(journal_, "Late");
    EXPECT_THAT(Take(), IsEmpty());
    // Searches skip inactive objects unless true is passed, and then they find both the child's
    // recorder and the late one.
    EXPECT_EQ(parent.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(parent.GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(parent.GetComponentsInChildren<Recorder>(true).size(), 2u);

    parent.SetActive(true);
    // The child had its Awake earlier and is only enabled again, while the late object gets Awake
    // for the first time.
    EXPECT_THAT(Take(), ElementsAre("Child.OnEnable", "Late.Awake", "Late.OnEnable"));
    Step();
    // Start is owed only to the late component, and it runs before the first Update of the frame.
    EXPECT_THAT(Take(), ElementsAre("Late.Start", "Child.Update", "Late.Update", "Child.LateUpdate",
                                    "Late.LateUpdate"));

    // Moving an object under an inactive parent disables it too.
    GameObject& other = GameObject::Create("Other");
    other.AddComponent<Recorder>(journal_, "Other");
    Take();
    parent.SetActive(false);
    Take();
    other.transform().SetParent(&parent.transform());
    EXPECT_THAT(Take(), ElementsAre("Other.OnDisable"));
}

// A frame runs only the live components, worked out once for as long as nothing is shown
// or hidden; what an Update shows or hides later in the list runs (or not) that same frame,
// as when every component was looked at.
TEST_F(LifecycleTest, WhatAnUpdateShowsOrHidesLaterInTheListCountsThatFrame) {
    auto& toggler = GameObject::Create("Toggler").AddComponent<Recorder>(journal_, "Toggler");
    GameObject& shown = GameObject::Create("Shown");
    shown.AddComponent<Recorder>(journal_, "Shown");
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<Recorder>(journal_, "Hidden");
    Step();
    shown.SetActive(false);
    Step();
    Take();

    toggler.onUpdate = [&] {
        shown.SetActive(true);
        hidden.SetActive(false);
    };
    // The toggler was created first, so its Update runs before the other two are reached: the
    // shown object still gets its Update, the hidden one loses it.
    Step();
    EXPECT_THAT(Take(), ElementsAre("Toggler.Update", "Shown.OnEnable", "Hidden.OnDisable",
                                    "Shown.Update", "Toggler.LateUpdate", "Shown.LateUpdate"));
    // Without this the toggler would hide the object again in the last step.
    toggler.onUpdate = nullptr;
    Step();
    EXPECT_THAT(Take(), ElementsAre("Toggler.Update", "Shown.Update", "Toggler.LateUpdate",
                                    "Shown.LateUpdate"));
    hidden.SetActive(true);
    Step();
    // Being hidden and shown again does not move a component in the order: it returns to its place
    // after the shown one.
    EXPECT_THAT(Take(), ElementsAre("Hidden.OnEnable", "Toggler.Update", "Shown.Update",
                                    "Hidden.Update", "Toggler.LateUpdate", "Shown.LateUpdate",
                                    "Hidden.LateUpdate"));
}

TEST_F(LifecycleTest, DisabledComponentGetsAwakeButNoStartUntilEnabled) {
    GameObject& object = GameObject::Create("A");
    // The object is switched off first so that the component can be disabled before it wakes. On
    // an active object AddComponent would already have run OnEnable.
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>(journal_, "A");
    recorder.SetEnabled(false);
    object.SetActive(true);
    Step();
    // Awake needs only an active object; OnEnable, Start and the frame callbacks also need the
    // component to be enabled.
    EXPECT_THAT(Take(), ElementsAre("A.Awake"));
    recorder.SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateWakesAtOnceAndStartsNextFrame) {
    auto& spawner = GameObject::Create("Spawner").AddComponent<Recorder>(journal_, "Spawner");
    spawner.onUpdate = [&] {
        // The lookup limits this to one spawn, since the second step runs the same callback again.
        if (GameObject::Find("Spawned") == nullptr) {
            GameObject::Create("Spawned").AddComponent<Recorder>(journal_, "Spawned");
        }
    };
    Step();
    // The spawned object wakes in the middle of the spawner's Update but gets no LateUpdate in
    // this frame, because its Start has not run yet.
    EXPECT_THAT(Take(),
                ElementsAre("Spawner.Awake", "Spawner.OnEnable", "Spawner.Start", "Spawner.Update",
                            "Spawned.Awake", "Spawned.OnEnable", "Spawner.LateUpdate"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("Spawned.Start", "Spawner.Update", "Spawned.Update",
                                    "Spawner.LateUpdate", "Spawned.LateUpdate"));
}

class Thrower : public Component {
public:
    int updates = 0;

protected:
    void Update() override {
        // Counted before the throw, so the number shows how often the engine called in.
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    auto& thrower = GameObject::Create("Bomb").AddComponent<Thrower>();
    GameObject::Create("After").AddComponent<Recorder>(journal_, "After");
    Take();
    Step(2);
    // A throwing component is not switched off: it is updated again in the second frame, and so
    // logs a second exception.
    EXPECT_EQ(thrower.updates, 2);
    EXPECT_THAT(Take(), ElementsAre("After.Start", "After.Update", "After.LateUpdate",
                                    "After.Update", "After.LateUpdate"));
    ASSERT_EQ(log_.Count(LogType::Exception), 2);
    const std::string& message = log_.lines.front().message;
    // The message has to lead to the culprit: the full type name with the callback, the object's
    // name and the exception's own text.
    EXPECT_THAT(message, ::testing::HasSubstr("engine::(anonymous namespace)::Thrower.Update"));
    EXPECT_THAT(message, ::testing::HasSubstr("'Bomb'"));
    EXPECT_THAT(message, ::testing::HasSubstr("boom"));
}

TEST_F(LifecycleTest, FrameHooksRunInPhaseOrder) {
    std::vector<std::string>& j = journal_;
    auto& recorder = GameObject::Create("A").AddComponent<Recorder>(journal_, "A");
    (void)recorder;
    // Subscribed in a mixed order on purpose for the check: the sequence expected below can then
    // come only from the phases, not from the order of subscription.
    for (auto [phase, label] :
         {std::pair{FramePhase::EndOfFrame, "EndOfFrame"}, std::pair{FramePhase::Input, "Input"},
          std::pair{FramePhase::BuildFrame, "BuildFrame"},
          std::pair{FramePhase::AfterLateUpdate, "AfterLateUpdate"},
          std::pair{FramePhase::AfterUpdate, "AfterUpdate"}}) {
        // The hook outlives this turn of the loop, so it captures its own copy of the name.
        std::string name = label;
        engine_->Phase(phase).Subscribe([&j, name](Engine&) { j.push_back(name); });
    }
    Take();
    Step();
    // Input hooks come even before Start, and BuildFrame follows the last of the component
    // callbacks.
    EXPECT_THAT(Take(), ElementsAre("Input", "A.Start", "A.Update", "AfterUpdate", "A.LateUpdate",
                                    "AfterLateUpdate", "BuildFrame", "EndOfFrame"));
    EXPECT_EQ(platform_.presentedFrames(), 1);
}

}  // namespace
}  // namespace engine
