// The player-entity base and the single-pointer input base.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "commons/Input/BaseSinglePointerInput.h"
#include "commons/Levels/LevelEvents.h"
#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "commons/Player/PlayerEntity.h"
#include "engine/core/Resources.h"
#include "engine/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using korvel::Commons::CommonData;
using korvel::Commons::Persistence;
using korvel::Commons::Input::BaseSinglePointerInput;
using korvel::Commons::Input::IInputHandler;
using korvel::Commons::Levels::LevelEvents;
using korvel::Commons::Player::PlayerEntity;

// The player entity is a shared current object, made on first use from a template whose name is
// read from the save store. The fixture registers two such templates, each with this handler on
// the same object, and gives every test its own store. The tests replace the player, end levels
// through it, and check that a pointer input starts listening at a level start and stops when the
// player finishes. Because the player is shared, each test has to give it up at the end.
class Handler final : public engine::Component, public IInputHandler {
public:
    void HandleInputDeactivated() override { ++deactivations; }
    int deactivations = 0;
};

// The template argument decides which component type the input takes as its handler.
class PointerInput final : public BaseSinglePointerInput<Handler> {};

class PlayerEntityTest : public engine::testing::EngineFixture {
protected:
    PlayerEntityTest() {
        std::random_device random;
        // The random suffix keeps runs at the same time from sharing a folder.
        folder_ = fs::temp_directory_path() / ("plovets-player-" + std::to_string(random()));
        fs::create_directories(folder_);
        store_ = std::make_unique<Persistence>(folder_);
        // Both templates have the same content; only the object's name tells which of them was
        // used.
        for (const char* name : {"PlayerDefault", "Hero"}) {
            engine::Resources::RegisterTemplate(name, [](engine::GameObject& root) {
                root.SetTag("Player");
                root.AddComponent<PlayerEntity>();
                root.AddComponent<Handler>();
            });
        }
    }
    ~PlayerEntityTest() override {
        // Current makes a player if there is none, so this may create one just to give it up. It
        // needs the store, so it runs before the folder is removed. Without it the next test could
        // start with this test's player.
        if (auto* player = dynamic_cast<PlayerEntity*>(&PlayerEntity::Current(*store_))) {
            player->PrepareForEntityDestruction();
        }
        fs::remove_all(folder_);
    }

    fs::path folder_;
    std::unique_ptr<Persistence> store_;
};

TEST_F(PlayerEntityTest, TheFirstUseMakesThePlayerFromTheStoredTemplateName) {
    auto& first = dynamic_cast<PlayerEntity&>(PlayerEntity::Current(*store_));
    EXPECT_EQ(first.gameObject().name(), "PlayerDefault") << "an empty store names the default";
    EXPECT_EQ(&PlayerEntity::Current(*store_), &first);

    // Current goes on returning the player it has, so the old one is given up before the new
    // stored name is used.
    first.PrepareForEntityDestruction();
    store_->SetData(CommonData::Player, "Hero");
    auto& second = dynamic_cast<PlayerEntity&>(PlayerEntity::Current(*store_));
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.gameObject().name(), "Hero");
}

TEST_F(PlayerEntityTest, CompletingOrFailingDeactivatesAndAnnouncesIt) {
    auto& player = dynamic_cast<PlayerEntity&>(PlayerEntity::Current(*store_));
    player.StartLevel();
    player.CompleteLevel();  // no listeners: it only deactivates
    EXPECT_FALSE(player.IsActive());

    int completed = 0;
    int failed = 0;
    // Both events are watched, so a failure that also announced a completion would be caught.
    auto a = PlayerEntity::OnPlayerCompletedLevel.SubscribeScoped([&] { ++completed; });
    auto b = PlayerEntity::OnPlayerFailedLevel.SubscribeScoped([&] { ++failed; });
    player.StartLevel();
    player.FailLevel();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(player.IsActive());
}

TEST_F(PlayerEntityTest, PointerInputListensOnlyToItsPointerWhileALevelRuns) {
    // The player is made first, so its handler is already there when the input needs one.
    auto& player = dynamic_cast<PlayerEntity&>(PlayerEntity::Current(*store_));
    auto& input = engine::GameObject::Create("Input").AddComponent<PointerInput>();
    input.Initialize(input.transform());
    input.Enable();
    engine::PointerEventData mouse;
    mouse.pointerId = -1;
    engine::PointerEventData secondFinger;
    secondFinger.pointerId = 1;

    EXPECT_EQ(input.ExpectedPointerId(), -1) << "the desktop has no touch screen";
    EXPECT_FALSE(input.ShouldProcessInput(mouse)) << "no level yet";

    LevelEvents::TriggerLevelStarted(0);
    EXPECT_TRUE(input.ShouldProcessInput(mouse));
    EXPECT_FALSE(input.ShouldProcessInput(secondFinger));
    // An assertion that stops the test, since the handler is dereferenced below.
    ASSERT_NE(input.Handler(), nullptr);

    player.CompleteLevel();
    EXPECT_FALSE(input.ShouldProcessInput(mouse));
    // Exactly one: completing the level must notify the handler once, besides closing the input.
    EXPECT_EQ(input.Handler()->deactivations, 1);

    // Disabling comes before the second level start; in the other order the input would be
    // listening already.
    input.Disable();
    LevelEvents::TriggerLevelStarted(1);
    EXPECT_FALSE(input.ShouldProcessInput(mouse)) << "a disabled input hears no level start";
}

TEST_F(PlayerEntityTest, APointerHitIsGivenInTheInputsLocalSpace) {
    auto& space = engine::GameObject::Create("Space");
    space.transform().SetPosition({2.0f, 1.0f, 0.0f});
    auto& input = engine::GameObject::Create("Input").AddComponent<PointerInput>();
    // The input is given another object's transform, so the result has to be relative to that one
    // and not to the input's own. With no rotation or scale this is a subtraction: (3, 4) - (2, 1)
    // = (1, 3).
    input.Initialize(space.transform());
    engine::PointerEventData event;
    event.pointerCurrentRaycast.worldPosition = {3.0f, 4.0f, 0.0f};
    EXPECT_EQ(input.GetCurrentRaycastLocalPosition(event), engine::Vector3(1.0f, 3.0f, 0.0f));
}

}  // namespace
