// What the bookstore's drawer takes from the scene: every shown box, in the tilted view's
// axes, coloured by its material (mixed into the background while fading in), and none of
// what is hidden; a tap in the edit mode picking the item under it; and the layout's look
// refused, naming the field, when it cannot be drawn.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/support/EngineFixture.h"
#include "game/Metagame/Blueprint/BookstoreDrawer.h"
#include "game/Metagame/Blueprint/BookstoreLayoutLoader.h"
#include "game/Metagame/Blueprint/BookstoreScene.h"
#include "game/Metagame/Blueprint/BookstoreTouchReceiver.h"
#include "engine/core/Object.h"

namespace korvel::Plovets::Metagame::Blueprint {
namespace {

class BookstoreDrawerTest : public engine::testing::EngineFixture {
protected:
    // A unit cube from (0, 0, 0) to (1, 1, 1) in its object's space.
    static engine::GameObject& Cube(const char* name, engine::Transform* parent, engine::Color colour) {
        auto& object = engine::GameObject::Create(name, parent);
        auto mesh = std::make_shared<engine::Mesh>();
        for (int k = 0; k < 8; ++k)
            mesh->vertices.emplace_back((k & 1) != 0 ? 1.0f : 0.0f, (k & 2) != 0 ? 1.0f : 0.0f,
                                        (k & 4) != 0 ? 1.0f : 0.0f);
        object.AddComponent<engine::MeshFilter>().SetMesh(mesh);
        auto material = std::make_shared<engine::Material>();
        material->color = colour;
        object.AddComponent<engine::MeshRenderer>().SetSharedMaterials({material});
        return object;
    }
};

TEST_F(BookstoreDrawerTest, CollectsShownBoxesInTheViewsAxesWithTheirColours) {
    auto& root = engine::GameObject::Create("Root");
    auto& shelf = Cube("Shelf", &root.transform(), engine::Color(1, 0, 0, 1));
    shelf.transform().SetLocalPosition({2, 0, -3});
    shelf.transform().SetLocalScale({2, 3, 1});
    auto& hidden = Cube("Hidden", &root.transform(), engine::Color(0, 1, 0, 1));
    hidden.SetActive(false);
    Cube("UnderHidden", &hidden.transform(), engine::Color(0, 0, 1, 1));

    std::vector<engine::TiltedBox> boxes;
    BookstoreDrawer::Collect(root.transform(), boxes);
    ASSERT_EQ(boxes.size(), 1U) << "a hidden object and what is under it are not drawn";
    // x stays, the floor's depth (z) turns into north (-y), height (y) into up (z).
    EXPECT_EQ(boxes[0].min, engine::Vector3(2, 2, 0));
    EXPECT_EQ(boxes[0].size, engine::Vector3(2, 1, 3));
    EXPECT_EQ(boxes[0].color, (engine::DrawColor{255, 0, 0, 255}));

    BookstoreDrawer::Collect(root.transform(), boxes, 0.5f, engine::DrawColor{255, 255, 255, 255});
    EXPECT_EQ(boxes[0].color, (engine::DrawColor{255, 128, 128, 255})) << "half faded in";
}

// In the edit mode a tap reaches the item drawn under it through the screen-wide catcher;
// outside it, or beside the item, the tap picks nothing.
TEST_F(BookstoreDrawerTest, ATapPicksTheSelectableItemDrawnUnderIt) {
    const auto layout = BookstoreLayoutLoader::ReadFile(
        std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" / "BookstoreLayout.json");
    BookstoreScene::Build(*layout);
    Step();
    auto& drawer = *engine::Object::FindObjectOfType<BookstoreDrawer>();
    korvel::Commons::MetaGame::Blueprint::ItemSlotController* counter = nullptr;
    for (auto* slot : engine::Object::FindObjectsOfType<korvel::Commons::MetaGame::Blueprint::ItemSlotController>())
        if (slot->Guid() == "Section_1/counter")
            counter = slot;
    ASSERT_NE(counter, nullptr);
    const engine::TiltedView view = drawer.camera->View(720, 1280);
    const engine::DrawPoint at =
        view.Project(BookstoreCamera::ToTilted(counter->transform().position() + engine::Vector3(0, 0.5f, 0)))
            .screen;
    EXPECT_EQ(drawer.PickSlot({at.x, at.y}), nullptr) << "not selectable outside the edit mode";

    auto* edit = counter->GetComponent<korvel::Commons::MetaGame::Blueprint::ObjectActivatorEditModeController>();
    ASSERT_NE(edit, nullptr);
    int selected = 0;
    edit->Setup([&selected] { ++selected; });
    edit->ActivateEditMode();
    EXPECT_EQ(drawer.PickSlot({at.x, at.y}), counter);
    EXPECT_EQ(drawer.PickSlot({at.x + 400, at.y + 400}), nullptr) << "beside it";

    // Through the catcher, as the event system delivers a click (y up).
    auto* receiver = engine::Object::FindObjectOfType<BookstoreTouchReceiver>();
    ASSERT_NE(receiver, nullptr);
    engine::PointerEventData click;
    click.position = engine::Vector2(at.x, 1280.0f - at.y);
    receiver->OnPointerClick(click);
    EXPECT_EQ(selected, 1);
}

TEST(BookstoreLayoutLookTest, ALookThatCannotBeDrawnIsRefusedNamingTheField) {
    const auto shipped = engine::JsonSettingsReader::ParseFile(
        std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" / "BookstoreLayout.json");
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* field;
    };
    const Case cases[] = {
        {"/camera/moves/MinCameraSize", 0, "camera.moves.MinCameraSize"},
        {"/camera/moves/MaxCameraSize", 1, "camera.moves.MaxCameraSize"},
        {"/camera/moves/BorderCollisionVelocityLossRatio", 2, "camera.moves.BorderCollisionVelocityLossRatio"},
        {"/camera/pitch", 90, "camera.pitch"},
        {"/camera/restHeight", 1.5, "camera.restHeight"},
        {"/camera/borderMargin", -1, "camera.borderMargin"},
        {"/sections/0/room/0/size/y", 0, "sections[0].room[0].size"},
        {"/sections/1/locked/0/size/x", -1, "sections[1].locked[0].size"},
        {"/camera/yaw", "east", "camera.yaw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        nlohmann::json broken = shipped;
        broken[nlohmann::json::json_pointer(c.pointer)] = c.value;
        try {
            (void)BookstoreLayoutLoader::Read(broken, "BookstoreLayout.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("BookstoreLayout.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace korvel::Plovets::Metagame::Blueprint
