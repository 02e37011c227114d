// The bookstore drawn and looked at in the running game, headless, from the first scene with
// real pointer and wheel events: the scene the save holds is drawn as tilted boxes under the
// home screen, a drag pans the camera and a wheel turn zooms it, both stopping at the borders,
// and a drag that starts on a panel leaves the camera where it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Object.h"
#include "engine/input/EventSystem.h"
#include "engine/render/TiltedBoxRenderer.h"
#include "engine/support/EngineFixture.h"
#include "commons/metagame/blueprint/ItemSlotController.h"
#include "commons/multiplecurrencysystem/MultipleCurrencySystem.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Metagame/MetaFeature.h"
#include "game/Metagame/Tasks/TaskSystem.h"
#include "game/Metagame/Tasks/UnlockableItemTask.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/Metagame/Blueprint/BookstoreCamera.h"
#include "game/Metagame/Blueprint/BookstoreDrawer.h"
#include "game/Metagame/Blueprint/BookstoreTouchReceiver.h"
#include "game/UI/Elements/SectionComplete/SectionCompletePanel.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameRun.h"

namespace {

using korvel::Plovets::Init::GameSystems;
using korvel::Plovets::Metagame::Blueprint::BookstoreCamera;
using korvel::Plovets::Metagame::Blueprint::BookstoreDrawer;
using korvel::Plovets::Metagame::Blueprint::BookstoreTouchReceiver;
using korvel::Plovets::UI::Elements::SectionComplete::SectionCompletePanel;
using State = korvel::Plovets::Gameflow::GameFlowState;
using Type = engine::PlatformPointerEvent::Type;
namespace Names = korvel::Plovets::UI::UIElementNames;

class BookstoreViewGameTest : public ::testing::Test {
protected:
    void StartInTheBookstore() {
        ASSERT_TRUE(run.LaunchInTheBookstore(5, game_test::BookstoreSettled));
    }
    static BookstoreCamera* Camera() { return engine::Object::FindObjectOfType<BookstoreCamera>(); }
    static const engine::TiltedBoxRenderer& Drawn() {
        return *engine::Object::FindObjectOfType<engine::TiltedBoxRenderer>();
    }
    // The topmost thing the pointer finds at a screen point (pixels from the top-left).
    static engine::GameObject* HitAt(float x, float y) {
        engine::PointerEventData data;
        data.position = engine::Vector2(x, 1280.0f - y);
        std::vector<engine::RaycastResult> results;
        engine::EventSystem::current()->RaycastAll(data, results);
        return results.empty() ? nullptr : results.front().gameObject.Get();
    }
    static bool OnTheBookstore(float x, float y) {
        auto* hit = HitAt(x, y);
        return hit != nullptr && hit->GetComponent<BookstoreTouchReceiver>() != nullptr;
    }
    void Drag(float x, float y, float dx, float dy, int steps = 8) {
        run.platform.QueuePointer({Type::Down, x, y, 0});
        Step();
        for (int i = 1; i <= steps; ++i) {
            run.platform.QueuePointer(
                {Type::Move, x + dx * static_cast<float>(i) / static_cast<float>(steps),
                 y + dy * static_cast<float>(i) / static_cast<float>(steps), 0});
            Step();
        }
        run.platform.QueuePointer({Type::Up, x + dx, y + dy, 0});
        Step();
    }
    // One frame, watching that the camera never leaves its borders.
    void Step() {
        run.engine->Step();
        if (auto* camera = Camera()) {
            const engine::Vector3 at = camera->Target();
            reached.minX = std::min(reached.minX, at.x);
            reached.maxX = std::max(reached.maxX, at.x);
            reached.minZ = std::min(reached.minZ, at.z);
            reached.maxZ = std::max(reached.maxZ, at.z);
            leftTheBorders = leftTheBorders || !camera->IsPositionValid(camera->Position()) ||
                             !camera->IsPositionValid(camera->Target());
        }
    }
    void Wheel(float x, float y, float notches) {
        run.platform.QueueWheel({x, y, 0.0f, notches});
        run.engine->Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Step();
    }
    void Screenshot(const std::string& name) {
        EXPECT_TRUE(run.platform.SaveScreenshot(
            (std::filesystem::temp_directory_path() / ("plovets-" + name + ".png")).string()));
    }

    game_test::GameRun run;
    bool leftTheBorders = false;
    // How far the camera's target went.
    BookstoreCamera::Borders reached{1e9f, -1e9f, 1e9f, -1e9f};
};

// Every box of the scene the drawer draws from, on the screen or not.
std::vector<engine::TiltedBox> SceneBoxes() {
    std::vector<engine::TiltedBox> boxes;
    BookstoreDrawer::Collect(engine::Object::FindObjectOfType<BookstoreDrawer>()->transform(), boxes);
    return boxes;
}

// How many of the scene's boxes have exactly this colour.
std::size_t BoxesOf(engine::DrawColor colour) {
    std::size_t count = 0;
    for (const auto& box : SceneBoxes())
        count += box.color == colour ? 1 : 0;
    return count;
}

engine::DrawColor Hex(const char* hex) {
    const engine::Color c = engine::Color::FromHex(hex).value();
    return engine::DrawColor::FromFloats(c.r, c.g, c.b, c.a);
}

TEST_F(BookstoreViewGameTest, EveryPlacedItemIsDrawnInTheLookChosenForIt) {
    StartInTheBookstore();
    // The free items placed as a section opens have no task; the placements below each do.
    engine::testing::LogCapture log;
    Frames(10);
    Screenshot("bookstore-start");
    auto& meta = *GameSystems::Meta();
    auto& wallet = *GameSystems::Moneta()->MultipleCurrencySystem;
    auto* flow = GameSystems::Flux();
    const std::size_t atStart = SceneBoxes().size();
    EXPECT_GT(Drawn().boxes().size(), 60U) << "a room on the screen, not a few debug boxes";

    // The counter, in walnut (its second look): a box of each walnut part, none of oak.
    const auto walnutBody = Hex("#6B4226"), walnutTop = Hex("#85522F"), oakBody = Hex("#B07A45");
    const std::size_t bodies = BoxesOf(walnutBody), tops = BoxesOf(walnutTop),
                      oaks = BoxesOf(oakBody);
    auto placeNext = [&](int option) -> std::string {
        const auto tasks = meta.TaskSystem->GetAllAvailableTasks();
        if (!tasks || tasks->empty())
            return {};
        const auto task = tasks->front();
        (void)wallet.AddCurrency(task->RequiredCurrency().currencyId, task->Cost(), true);
        flow->OnCompleteTaskCommand(task, {});
        const auto& guid = dynamic_cast<const korvel::Plovets::Metagame::UnlockableItemTask&>(*task)
                               .Items.front()
                               .slotGuid;
        for (auto* slot : engine::Object::FindObjectsOfType<
                 korvel::Commons::MetaGame::Blueprint::ItemSlotController>()) {
            if (slot->Guid() == guid) {
                const int last = static_cast<int>(slot->AvailableCustomizationOptions().size()) - 1;
                slot->SetCustomizationOptionTo(std::min(option, last));
            }
        }
        flow->OnPlaceMetaObjectCommand();
        Frames(40);
        return guid;
    };
    ASSERT_EQ(placeNext(1), "Section_1/counter");
    EXPECT_EQ(BoxesOf(walnutBody), bodies + 1);
    EXPECT_EQ(BoxesOf(walnutTop), tops + 1);
    EXPECT_EQ(BoxesOf(oakBody), oaks);
    EXPECT_EQ(SceneBoxes().size(), atStart + 2) << "the counter's body and top";
    const auto& onScreen = Drawn().boxes();
    EXPECT_TRUE(std::any_of(onScreen.begin(), onScreen.end(),
                            [&](const engine::TiltedBox& box) { return box.color == walnutBody; }))
        << "and the camera shows it";

    // The rest of the section, each in its last look; the section is built, and the next opens
    // once its completion panel is collected.
    std::vector<std::string> placed{"Section_1/counter"};
    while (!meta.Bookstore->IsSectionCompleted("Section_1")) {
        const std::string guid = placeNext(2);
        ASSERT_FALSE(guid.empty());
        placed.push_back(guid);
    }
    EXPECT_GE(placed.size(), 5U);
    EXPECT_FALSE(log.Contains("Slot id not found")) << "each placement names its task";
    ASSERT_TRUE(run.RunUntil([] {
        return engine::Object::FindObjectOfType<SectionCompletePanel>() != nullptr;
    }));
    ASSERT_EQ(meta.Bookstore->Current()->name, "Section_1") << "the next waits for the panel";
    auto* collect = engine::Object::FindObjectOfType<SectionCompletePanel>()->transform().Find(
        "Card/CollectButton");
    ASSERT_NE(collect, nullptr);
    run.Click(collect->gameObject());
    ASSERT_TRUE(run.RunUntil([&] { return meta.Bookstore->Current()->name == "Section_2"; }));
    ASSERT_TRUE(run.RunUntil(
        [] { return Camera()->CanDrag() && !Camera()->AutoZoom()->IsAutoZooming(); }));
    // Back to the finished section with a drag, to see it whole, then closer with the wheel.
    for (int i = 0; i < 4 && Camera()->Position().x > 1.0f; ++i) {
        Drag(250, 600, 300, 0, 6);
        Frames(20);
    }
    Frames(60);
    Screenshot("bookstore-section-full");
    for (int i = 0; i < 6; ++i)
        Wheel(360, 600, 1.0f);
    Frames(10);
    Screenshot("bookstore-zoomed");
    EXPECT_FLOAT_EQ(Camera()->Size(),
                    Camera()->Look().moves.MaxCameraSize - 6 * Camera()->Look().wheelZoomStep);
}

TEST_F(BookstoreViewGameTest, DragPansAndTheWheelZoomsWithinTheBorders) {
    StartInTheBookstore();
    BookstoreCamera& camera = *Camera();
    const BookstoreCamera::Borders borders = camera.BorderArea();
    const auto& moves = camera.Look().moves;
    // Between the side bars, which take their own presses.
    for (float y : {300.0f, 500.0f, 700.0f})
        for (float x : {250.0f, 360.0f, 470.0f})
            ASSERT_TRUE(OnTheBookstore(x, y)) << x << "," << y;

    // Dragging the floor to the left moves the view east, along the row of sections.
    const engine::Vector3 before = camera.Target();
    Drag(360, 700, -240, 0);
    Frames(30);
    EXPECT_GT(camera.Position().x, before.x + 1.0f);
    // Far past the last section: the view stops at the border (as many drags as the row of
    // sections is long, and a few more).
    for (int i = 0, past = 0; i < 80 && past < 4; ++i) {
        Drag(600, 700, -500, 0, 4);
        Frames(10);
        past += reached.maxX >= borders.maxX ? 1 : 0;
    }
    Frames(120);
    // Up to the border, then a little bounce back.
    EXPECT_FLOAT_EQ(reached.maxX, borders.maxX);
    EXPECT_GT(camera.Position().x, borders.maxX - 3.0f);
    Screenshot("bookstore-east-border");
    // And back past the first, and towards and away from the viewer.
    for (int i = 0, past = 0; i < 80 && past < 4; ++i) {
        Drag(250, 700, 450, 0, 4);
        Frames(10);
        past += reached.minX <= borders.minX ? 1 : 0;
    }
    for (int i = 0; i < 3; ++i) {
        Drag(360, 300, 0, 400, 4);
        Frames(10);
    }
    Frames(120);
    EXPECT_FLOAT_EQ(reached.minX, borders.minX);
    EXPECT_LT(camera.Position().x, borders.minX + 3.0f);
    EXPECT_FLOAT_EQ(reached.minZ, borders.minZ) << "dragged down: away from the viewer";
    EXPECT_FALSE(leftTheBorders);

    // Wheel forward zooms in, a notch at a time, down to the closest size and no further.
    ASSERT_FLOAT_EQ(camera.Size(), moves.MaxCameraSize);
    Wheel(360, 700, 1.0f);
    EXPECT_FLOAT_EQ(camera.Size(), moves.MaxCameraSize - camera.Look().wheelZoomStep);
    for (int i = 0; i < 20; ++i)
        Wheel(360, 700, 1.0f);
    EXPECT_FLOAT_EQ(camera.Size(), moves.MinCameraSize);
    // A trackpad's fractions zoom out, up to the widest.
    Wheel(360, 700, -0.5f);
    EXPECT_FLOAT_EQ(camera.Size(), moves.MinCameraSize + 0.5f * camera.Look().wheelZoomStep);
    for (int i = 0; i < 40; ++i)
        Wheel(360, 700, -0.5f);
    EXPECT_FLOAT_EQ(camera.Size(), moves.MaxCameraSize);
}

TEST_F(BookstoreViewGameTest, APanelOverTheBookstoreKeepsDragsAndTheWheelFromTheCamera) {
    StartInTheBookstore();
    BookstoreCamera& camera = *Camera();
    // The coins counter of the top bar and the level button of the home screen.
    ASSERT_FALSE(OnTheBookstore(100, 50));
    ASSERT_FALSE(OnTheBookstore(360, 1100));
    const engine::Vector3 before = camera.Target();
    Drag(100, 50, 300, 400);
    Wheel(360, 1100, 3.0f);
    Frames(20);
    EXPECT_EQ(camera.Target(), before);
    EXPECT_FLOAT_EQ(camera.Size(), camera.Look().moves.MaxCameraSize);
    EXPECT_EQ(GameSystems::Flux()->GameFlow(), State::MetaLoaded) << "no level started";
}

TEST_F(BookstoreViewGameTest, AReleasedPanGlidesOnAndSlowsDown) {
    StartInTheBookstore();
    BookstoreCamera& camera = *Camera();
    Drag(500, 700, -300, 0, 3);
    const float released = camera.Target().x;
    Frames(5);
    const float gliding = camera.Target().x;
    EXPECT_GT(gliding, released) << "the target goes on after the release";
    Frames(5);
    EXPECT_LT(camera.Target().x - gliding, gliding - released) << "and slows down";
    Frames(240);
    EXPECT_EQ(camera.Velocity(), engine::Vector3::zero());
}

}  // namespace
