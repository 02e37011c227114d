// Pointer events from the platform to the objects under the pointer: press,
// drag, release and click, the raycaster order, and the polled state.
#include "engine/input/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Journals every pointer event it hears, with the data that matters.
class PointerJournal : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    explicit PointerJournal(std::vector<std::string>& journal) : journal_(journal) {}
    std::vector<PointerEventData> drags;

    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData& data) override {
        Note("drag");
        drags.push_back(data);
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    void Note(const char* what) { journal_.push_back(gameObject().name() + " " + what); }
    std::vector<std::string>& journal_;
};

// Hears clicks only.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    explicit ClickOnly(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerClick(PointerEventData&) override {
        journal_.push_back(gameObject().name() + " click");
    }

private:
    std::vector<std::string>& journal_;
};

// A raycaster that reports one fixed object everywhere, standing in for a
// full-screen UI panel.
class Blanket : public BaseRaycaster {
public:
    Handle<GameObject> cover;
    float priority = 100.0f;
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override {
        RaycastResult r;
        r.gameObject = cover;
        r.module = Handle<BaseRaycaster>(this);
        r.screenPosition = data.position;
        results.push_back(r);
    }
    float SortPriority() const override { return priority; }
};

class EventSystemTest : public EngineFixture {
protected:
    EventSystemTest() {
        // A 2D camera over the play area: 10 units high, 5.625 wide.
        GameObject& object = GameObject::Create("Main Camera");
        object.SetTag(Camera::kMainCameraTag);
        object.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera_ = &object.AddComponent<Camera>();
        camera_->SetOrthographic(true);
        camera_->SetOrthographicSize(5.0f);
        object.AddComponent<Physics2DRaycaster>();
    }

    PointerJournal& Piece(const std::string& name, Vector2 at, float z = 0.0f) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition({at.x, at.y, z});
        object.AddComponent<BoxCollider2D>();
        return object.AddComponent<PointerJournal>(journal_);
    }
    // The platform's (top-left) pixel position of a world point.
    PlatformPointerEvent At(PlatformPointerEvent::Type type, Vector2 world, float dxPixels = 0.0f) {
        const Vector3 s = camera_->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {type, s.x + dxPixels, static_cast<float>(platform_.ScreenHeight()) - s.y, 0};
    }
    void Queue(PlatformPointerEvent::Type type, Vector2 world, float dxPixels = 0.0f) {
        platform_.QueuePointer(At(type, world, dxPixels));
    }
    std::vector<std::string> Take() { return std::exchange(journal_, {}); }

    using T = PlatformPointerEvent::Type;
    Camera* camera_ = nullptr;
    std::vector<std::string> journal_;
};

TEST_F(EventSystemTest, DragSequenceGoesToThePressedObjectAndIsNotAClick) {
    PointerJournal& piece = Piece("piece", {0.0f, 0.0f});
    Piece("other", {2.0f, 0.0f});
    Step();
    Queue(T::Down, {0.0f, 0.0f});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"piece down"}));

    // Under the drag threshold: nothing yet.
    Queue(T::Move, {0.0f, 0.0f}, 6.0f);
    Step();
    EXPECT_TRUE(Take().empty());

    Queue(T::Move, {0.0f, 0.0f}, 30.0f);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"piece begin", "piece drag"}));
    // Two moves in one frame make one drag step carrying both.
    Queue(T::Move, {0.0f, 0.0f}, 40.0f);
    Queue(T::Move, {0.0f, 0.0f}, 50.0f);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"piece drag"}));
    ASSERT_EQ(piece.drags.size(), 2u);
    EXPECT_NEAR(piece.drags[0].delta.x, 24.0f, 1e-3f);
    EXPECT_NEAR(piece.drags[1].delta.x, 20.0f, 1e-3f);
    EXPECT_TRUE(piece.drags[1].dragging);
    EXPECT_EQ(piece.drags[1].pointerId, -1);
    // Screen space: bottom-left origin, so y matches the camera's.
    EXPECT_NEAR(piece.drags[1].pressPosition.y, camera_->WorldToScreenPoint({}).y, 1e-3f);

    // Released over the other piece: up and end go to the dragged one, no click.
    Queue(T::Up, {2.0f, 0.0f});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"piece drag", "piece up", "piece end"}));
}

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverTheObjectThatTookThePress) {
    Piece("a", {0.0f, 0.0f});
    Piece("b", {2.0f, 0.0f});
    Step();
    Queue(T::Down, {0.0f, 0.0f});
    Queue(T::Up, {0.0f, 0.0f}, 3.0f);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a down", "a up", "a click"}));

    // Pressed on a, released over b: the way there drags a, so no click.
    Queue(T::Down, {0.0f, 0.0f});
    Step();
    Queue(T::Up, {2.0f, 0.0f});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a down", "a begin", "a drag", "a up", "a end"}));

    // A press on empty space reaches nobody, and neither does its release.
    Queue(T::Down, {-2.0f, 3.0f});
    Queue(T::Up, {0.0f, 0.0f});
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlingObjectUpTheHierarchy) {
    GameObject& button = GameObject::Create("button");
    button.AddComponent<ClickOnly>(journal_);
    GameObject& label = GameObject::Create("label", &button.transform());
    label.AddComponent<BoxCollider2D>();
    Step();
    Queue(T::Down, {0.0f, 0.0f});
    Queue(T::Up, {0.0f, 0.0f});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"button click"}));
    // A click handler on a non-draggable object survives a long move.
    Queue(T::Down, {0.0f, 0.0f});
    Queue(T::Move, {0.0f, 0.0f}, 20.0f);
    Queue(T::Up, {0.0f, 0.0f}, 20.0f);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"button click"}));
}

TEST_F(EventSystemTest, DragHitFollowsThePointerOverTheSceneBelow) {
    PointerJournal& piece = Piece("piece", {0.0f, 0.0f}, -1.0f);
    GameObject& area = GameObject::Create("play area");
    area.AddComponent<BoxCollider2D>().SetSize({20.0f, 20.0f});
    Step();
    Queue(T::Down, {0.0f, 0.0f});
    Step();
    Queue(T::Move, {0.0f, 0.0f}, 100.0f);
    Step();
    ASSERT_EQ(piece.drags.size(), 1u);
    // Nearest first: the piece sits in front of the area until the pointer
    // leaves it, then the area is what lies under the pointer.
    const RaycastResult& hit = piece.drags[0].pointerCurrentRaycast;
    ASSERT_TRUE(hit.isValid());
    EXPECT_EQ(hit.gameObject->name(), "play area");
    EXPECT_NEAR(hit.worldPosition.x, camera_->ScreenToWorldPoint({460.0f, 640.0f, 10.0f}).x, 1e-3f);
    EXPECT_EQ(piece.drags[0].pointerPressRaycast.gameObject->name(), "piece");
}

TEST_F(EventSystemTest, RaycastersAreAskedByPriorityThenRegistrationOrder) {
    Piece("scene piece", {0.0f, 0.0f});
    GameObject& panel = GameObject::Create("panel");
    panel.AddComponent<ClickOnly>(journal_);
    GameObject& ui = GameObject::Create("ui raycaster");
    Blanket& blanket = ui.AddComponent<Blanket>();
    blanket.cover = panel;
    Step();

    PointerEventData probe;
    probe.position = {360.0f, 640.0f};
    std::vector<RaycastResult> results;
    EventSystem::current()->RaycastAll(probe, results);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].gameObject->name(), "panel");
    EXPECT_EQ(results[1].gameObject->name(), "scene piece");

    // The panel is on top, so it takes the press.
    Queue(T::Down, {0.0f, 0.0f});
    Queue(T::Up, {0.0f, 0.0f});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"panel click"}));

    // Below the camera's depth it comes second; switched off it is not asked.
    blanket.priority = -5.0f;
    EventSystem::current()->RaycastAll(probe, results);
    EXPECT_EQ(results[0].gameObject->name(), "scene piece");
    blanket.SetEnabled(false);
    EventSystem::current()->RaycastAll(probe, results);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(EventSystemTest, PhysicsRaycasterFindsBoxesThroughAPerspectiveCamera) {
    GameObject& eye = GameObject::Create("meta camera");
    eye.transform().SetPosition({0.0f, 10.0f, -10.0f});
    eye.transform().SetRotation(Quaternion::Euler(45.0f, 0.0f, 0.0f));
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetDepth(1.0f);
    eye.AddComponent<PhysicsRaycaster>().SetEventMask(1 << 30);
    GameObject& ground = GameObject::Create("ground");
    ground.SetLayer(30);
    ground.AddComponent<BoxCollider>().SetSize({50.0f, 1.0f, 50.0f});
    GameObject& hidden = GameObject::Create("other layer");
    hidden.transform().SetPosition({0.0f, 2.0f, -2.0f});
    hidden.AddComponent<BoxCollider>();
    Step();
    PointerEventData probe;
    probe.position = {360.0f, 640.0f};
    std::vector<RaycastResult> results;
    EventSystem::current()->RaycastAll(probe, results);
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results[0].gameObject->name(), "ground");
    EXPECT_NEAR(results[0].worldPosition.y, 0.5f, 1e-3f);
    EXPECT_NEAR(results[0].worldPosition.z, -0.5f, 1e-3f);
}

TEST_F(EventSystemTest, PolledStateReportsButtonEdgesForOneFrame) {
    Step();
    platform_.QueuePointer({T::Down, 100.0f, 200.0f, 0});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100.0f, 1080.0f, 0.0f));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    platform_.QueuePointer({T::Up, 100.0f, 200.0f, 0});
    platform_.QueuePointer({T::Down, 10.0f, 20.0f, 1});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(5));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

// Asks for the pointer state in its update, as polling game code does.
class Poller : public Component {
public:
    bool sawDown = false;

protected:
    void Update() override { sawDown = sawDown || Input::GetMouseButtonDown(0); }
};

class FreshEngineTest : public EngineFixture {};

TEST_F(FreshEngineTest, FirstPollInAFrameStillSeesThatFramesPress) {
    // Nothing has asked for the event system before this frame's update.
    Poller& poller = GameObject::Create("poller").AddComponent<Poller>();
    platform_.QueuePointer({PlatformPointerEvent::Type::Down, 5.0f, 5.0f, 0});
    Step();
    EXPECT_TRUE(poller.sawDown);
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(EventSystemTest, HandlerExceptionIsLoggedAndTheSequenceGoesOn) {
    class Throwing : public Component, public IPointerDownHandler, public IPointerUpHandler {
    public:
        int ups = 0;
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("bad down"); }
        void OnPointerUp(PointerEventData&) override { ++ups; }
    };
    GameObject& object = GameObject::Create("fragile");
    object.AddComponent<BoxCollider2D>();
    Throwing& handler = object.AddComponent<Throwing>();
    Step();
    Queue(T::Down, {0.0f, 0.0f});
    Queue(T::Up, {0.0f, 0.0f});
    Step();
    EXPECT_EQ(handler.ups, 1);
    EXPECT_TRUE(log_.Contains("bad down"));
    EXPECT_TRUE(log_.Contains("fragile"));
}

}  // namespace
}  // namespace engine
