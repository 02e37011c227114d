// A room beyond the four first ones in the running game, headless, from the first scene with
// real pointer events and the shipped settings (tutorials on): a player with the hammers of
// many levels builds the bookstore through the home screen's tasks button, the first row's
// hammer, a look and Place, following Mira where she speaks, and collects each finished room;
// after the fourth room the fifth opens, its tasks are built, and the room stands dressed in
// its own colours with its items in the looks chosen for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "commons/metagame/blueprint/IBlueprintPersistentData.h"
#include "engine/core/Object.h"
#include "engine/render/TiltedBoxRenderer.h"
#include "game/Metagame/Blueprint/BookstoreCamera.h"
#include "game/Metagame/Blueprint/BookstoreLayoutLoader.h"
#include "game/Metagame/Bookstore/BookstoreSystem.h"
#include "game/Metagame/MetaFeature.h"
#include "game/Metagame/Tasks/TaskSystem.h"
#include "game/UI/Elements/Narrative/CharacterDialogPanel.h"
#include "game/UI/Elements/ObjectSelection/ObjectSelectionPanel.h"
#include "game/UI/Elements/SectionComplete/SectionCompletePanel.h"
#include "game/UI/Elements/Tasks/TasksPanel.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Screens/HomeScreen.h"
#include "game/UI/UIElementNames.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/UiClick.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Commons::MetaGame::Blueprint::IBlueprintPersistentData;
using korvel::Plovets::Init::GameSystems;
using korvel::Plovets::UI::Elements::ObjectSelection::ObjectSelectionPanel;
using korvel::Plovets::UI::Elements::SectionComplete::SectionCompletePanel;
using korvel::Plovets::UI::Elements::Tasks::TasksPanel;
using korvel::Plovets::UI::Screens::HomeScreen;
namespace Names = korvel::Plovets::UI::UIElementNames;
using game_test::InTheBookstore;
using game_test::Open;

class BookstoreNewRoomGameTest : public ::testing::Test {
protected:
    BookstoreNewRoomGameTest() { run.EnableTutorials(); }

    static korvel::Plovets::UI::Elements::Narrative::CharacterDialogPanel* Dialog() {
        auto* ui = engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true);
        auto open = ui->Sorbel()->OpenElements("CharacterDialogPanel");
        return open.empty() ? nullptr
                            : dynamic_cast<korvel::Plovets::UI::Elements::Narrative::CharacterDialogPanel*>(
                                  open.front());
    }
    void Click(const engine::GameObject& part) {
        game_test::ClickUi(*run.engine, run.platform, *part.GetComponent<engine::RectTransform>());
    }
    // One press of a player building: Mira's Next while she speaks, else what the open panel
    // asks for (Collect, a look then Place, the first row's hammer), else the tasks button.
    void PressOnce() {
        if (auto* dialog = Dialog(); dialog != nullptr && game_test::Shown(dialog->nextButtonGo)) {
            Click(*dialog->nextButtonGo.Get());
        } else if (Open(Names::SectionCompletePanel)) {
            Click(game_test::Part<SectionCompletePanel>("Card/CollectButton"));
        } else if (Open(Names::ObjectSelectionPanel)) {
            auto& panel = *engine::Object::FindObjectOfType<ObjectSelectionPanel>();
            // The last look of each item, so the placed items are not all in their first look.
            const auto& tiles = panel.Tiles();
            const auto shown = std::count_if(tiles.begin(), tiles.end(), [](const auto& tile) {
                return tile.Get() != nullptr && tile.Get()->gameObject().activeInHierarchy();
            });
            auto* last = shown > 0 ? tiles[static_cast<std::size_t>(shown - 1)].Get() : nullptr;
            if (last != nullptr && !last->IsSelected()) {
                Click(last->selectButton.Get()->gameObject());
            } else {
                Click(*panel.placeButton.Get());
            }
        } else if (Open(Names::TasksPanel)) {
            Click(game_test::Part<TasksPanel>("Card/Content/TaskRow0/CompleteButton"));
        } else if (Open(Names::HomeScreen)) {
            Click(game_test::Part<HomeScreen>("TasksButton"));
        }
        run.Frames(25);
    }
    static IBlueprintPersistentData& Record() {
        return dynamic_cast<IBlueprintPersistentData&>(
            *GameSystems::Meta()->MetaSystem->LoadedPluginPersistence());
    }
    static std::string PlacedLook(const std::string& slotGuid) {
        const auto& items = Record().ActiveItemList();
        const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) {
            return item->containerId == slotGuid;
        });
        return found == items.end() ? "(none)" : (*found)->customizationOptionId;
    }

    game_test::GameRun run;
};

TEST_F(BookstoreNewRoomGameTest, AfterTheFourthRoomTheFifthOpensAndIsBuiltInItsOwnLook) {
    ASSERT_TRUE(run.LaunchInTheBookstore(5, [] { return InTheBookstore() && Open(Names::HomeScreen); }));
    auto& meta = *GameSystems::Meta();
    // The hammers of the levels a player wins before building this far.
    auto& wallet = game_test::RunningWallet();
    (void)wallet.AddCurrency("hammer", 300, true);

    const auto room = [&meta] {
        const auto current = meta.Bookstore->Current();
        return current != nullptr ? current->name : std::string("(none)");
    };
    std::set<std::string> seen;
    for (int press = 0; press < 700 && room() != "Section_6"; ++press) {
        seen.insert(room());
        if (room() == "Section_5") {
            EXPECT_EQ(meta.TaskSystem->GetSectionName(), "The Poetry Alcove");
        }
        PressOnce();
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Section_1", "Section_2", "Section_3", "Section_4",
                                           "Section_5"}));
    for (const char* built : {"Section_1", "Section_2", "Section_3", "Section_4", "Section_5"})
        EXPECT_TRUE(meta.Bookstore->IsSectionCompleted(built)) << built;
    ASSERT_EQ(room(), "Section_6") << "the room after the fifth opens in turn";

    // The fifth room's items stand in the looks chosen for them.
    EXPECT_EQ(PlacedLook("Section_5/writingdesk"), "ebony");
    EXPECT_EQ(PlacedLook("Section_5/windowseat"), "navy");
    EXPECT_EQ(PlacedLook("Section_5/lantern"), "brass");
    EXPECT_NE(PlacedLook("Section_5/welcome_sign"), "(none)") << "its free item too";

    // Back to it with drags, as a player looks round: the camera shows it finished, in its
    // own colours, the desk's ebony and its framed poem.
    using korvel::Plovets::Metagame::Blueprint::BookstoreCamera;
    const auto camera = [] { return engine::Object::FindObjectOfType<BookstoreCamera>(); };
    ASSERT_TRUE(run.RunUntil([&] {
        return Open(Names::HomeScreen) && camera() != nullptr && camera()->CanDrag() &&
               !camera()->AutoZoom()->IsAutoZooming();
    }, 900));
    const auto drag = [this](float dx) {
        run.platform.QueuePointer({engine::PlatformPointerEvent::Type::Down, 250, 600, 0});
        run.Frames(1);
        for (int i = 1; i <= 6; ++i) {
            run.platform.QueuePointer(
                {engine::PlatformPointerEvent::Type::Move, 250 + dx * static_cast<float>(i) / 6, 600, 0});
            run.Frames(1);
        }
        run.platform.QueuePointer({engine::PlatformPointerEvent::Type::Up, 250 + dx, 600, 0});
        run.Frames(20);
    };
    const float roomFiveX = 26.0f;  // where the layout stands the fifth room
    for (int i = 0; i < 8 && camera()->Target().x > roomFiveX + 1.0f; ++i)
        drag(200);
    run.Frames(60);
    const auto colourOf = [](const char* hex) {
        const engine::Color c = engine::Color::FromHex(hex).value();
        return engine::DrawColor::FromFloats(c.r, c.g, c.b, c.a);
    };
    const auto& boxes = engine::Object::FindObjectOfType<engine::TiltedBoxRenderer>()->boxes();
    const auto onScreen = [&](const char* hex) {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](const engine::TiltedBox& box) { return box.color == colourOf(hex); });
    };
    EXPECT_TRUE(onScreen("#2E2622")) << "the ebony desk";
    EXPECT_TRUE(onScreen("#6E4B3A")) << "the alcove's trim";
    EXPECT_TRUE(onScreen("#E9DCC3")) << "its framed poem";
    EXPECT_TRUE(run.Screenshot("bookstore-poetry-alcove"));
}

}  // namespace
