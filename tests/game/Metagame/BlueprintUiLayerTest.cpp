// The bookstore plugin's UI layer and its own small elements: focus requests move the bookstore
// camera and never reach the game's display; opening a choice focuses before the display opens
// its panel and closing releases before it closes; the framework root is kept; the exit request
// reaches the plugin once; the option buttons come from their pool, report their index and go
// back; the item panel stands on its item's screen point and follows it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commons/metagame/blueprint/Blueprint.h"
#include "commons/metagame/blueprint/IItemSlotController.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/support/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/Metagame/Blueprint/BlueprintUiMain.h"
#include "game/Metagame/Blueprint/DecoPickerPooler.h"
#include "game/Metagame/Blueprint/ItemUiPanel.h"
#include "game/Metagame/Blueprint/UiDecoOptionPicker.h"
#include "tests/game/support/BlueprintDoubles.h"

namespace korvel::Plovets::Metagame::Blueprint {
namespace {

namespace Plugin = korvel::Commons::MetaGame::Blueprint;
using Strings = std::vector<std::string>;

// The game's display as the layer reaches it: each call with whether the camera was focused.
class Display final : public game_test::BlueprintUiControllerStub {
public:
    void PrepareCustomizationOptionsFor(Plugin::IItemSlotController&, std::function<void(int)>,
                                        Plugin::ItemCustomizationMode) override {
        Note("prepare");
    }
    void DisplayCustomizationOptions(bool) override { Note("display"); }
    void CloseCustomizationOptions() override { Note("close"); }
    // Focus calls are recorded here only so that one forwarded by the layer would show up in
    // calls; the tests expect none.
    void ForceFocusAt(engine::Vector3, Plugin::CameraFocusType) override { Note("focus"); }
    void ReleaseFocus() override { Note("release"); }
    // Adds the camera's state at the moment of the call, so a single string proves the order
    // between camera and display: "close free" means the focus was already released when the close
    // arrived. The camera pointer must be set before the first call, since it is read without a
    // check.
    void Note(const std::string& what) {
        calls.push_back(what + (camera->CurrentFocus() ? " focused" : " free"));
    }
    BookstoreCamera* camera = nullptr;
    Strings calls;
};

class BlueprintUiLayerTest : public engine::testing::EngineFixture {
protected:
    // The camera goes to the display first, because the display reads it on any call it records;
    // then the layer gets plugin, camera and display. The slot's target is placed off the origin
    // so that a focus on it can be told from a default position.
    BlueprintUiLayerTest() {
        camera = &engine::GameObject::Create("BookstoreCamera").AddComponent<BookstoreCamera>();
        display.camera = camera;
        layer.SetupMetaPlugin(plugin, *camera);
        layer.SetUiDelegationTo(&display);
        target = &engine::GameObject::Create("Attach").transform();
        target->SetPosition({1.0f, 2.0f, 3.0f});
        slot.target = target;
    }

    Plugin::Blueprint plugin;
    BlueprintUiMain layer;
    BookstoreCamera* camera = nullptr;
    Display display;
    // A slot whose attachment point is a plain object.
    game_test::StubItemSlot slot{"Section_1/till", {"brass", "silver"}};
    engine::Transform* target = nullptr;
};

TEST_F(BlueprintUiLayerTest, FocusStaysWithTheCameraAndFramesTheChoice) {
    layer.ForceFocusAt({4.0f, 0.0f, 1.0f}, Plugin::CameraFocusType::Section);
    // Fatal on failure, because the next line dereferences the optional.
    ASSERT_TRUE(camera->CurrentFocus().has_value());
    EXPECT_EQ(camera->CurrentFocus()->type, Plugin::CameraFocusType::Section);
    layer.ReleaseFocus();
    EXPECT_FALSE(camera->CurrentFocus().has_value());
    EXPECT_TRUE(display.calls.empty()) << "the display never hears of focus";

    layer.PrepareCustomizationOptionsFor(slot, {}, Plugin::ItemCustomizationMode::Create);
    ASSERT_TRUE(camera->CurrentFocus().has_value());
    EXPECT_EQ(camera->CurrentFocus()->type, Plugin::CameraFocusType::Item);
    EXPECT_EQ(camera->CurrentFocus()->position, target->position());
    EXPECT_EQ(layer.CustomizationOptionsEnabledItem(), &slot);
    layer.CloseCustomizationOptions();
    // The display sees exactly two calls. The choice's own focus and release went to the camera,
    // and each had happened before the matching display call.
    EXPECT_EQ(display.calls, (Strings{"prepare focused", "close free"}));
    EXPECT_EQ(layer.CustomizationOptionsEnabledItem(), nullptr);
}

TEST_F(BlueprintUiLayerTest, KeepsTheFrameworkRootAndAsksThePluginToExitOnce) {
    korvel::Commons::Sorbel::Sorbel root;
    layer.SetUiFramework(root);
    EXPECT_EQ(layer.UiFramework(), &root);
    int exits = 0;
    // Counts how often the layer's request gets through the plugin; of the two requests below only
    // the first may.
    plugin.InjectTerminationRequest([&exits] { ++exits; });
    layer.RequestExitMetaScene();
    layer.RequestExitMetaScene();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(layer.ItemUiPanelCount(), 0U) << "the game's screens use none of the plugin's panels";
}

TEST_F(BlueprintUiLayerTest, OptionButtonsComeFromTheirPoolReportTheirIndexAndGoBack) {
    auto& storage = engine::UiFactory::CreateRect("Storage", engine::GameObject::Create("Canvas").transform());
    int made = 0;
    DecoPickerPooler pool(
        [&made](engine::Transform& parent) -> PickerOptionController& {
            // Runs for each button the pool has to create, so made tells a new button from a
            // reused one.
            ++made;
            auto& image = engine::UiFactory::CreateImage("Option", parent, engine::Vector2(40, 40),
                                                         engine::Color::white());
            auto& option = image.gameObject().AddComponent<PickerOptionController>();
            option.mainImage = &image;
            auto& mark = engine::UiFactory::CreateRect("Selected", image.transform());
            option.selectionIndicator = mark.gameObject();
            return option;
        },
        2, storage);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pool.Pooled(), 2U);

    auto& row = engine::GameObject::Create("Picker", &storage);
    auto& picker = row.AddComponent<UiDecoOptionPicker>();
    picker.pickerOptionRoot = &row.transform();
    picker.Setup(pool);
    std::vector<int> pressed;
    // Option 1 starts selected among three null entries. The pool holds two buttons, so two are
    // borrowed and one more is created, taking made from 2 to 3.
    picker.UpdateContents(1, {nullptr, nullptr, nullptr}, [&pressed](int i) { pressed.push_back(i); });
    EXPECT_EQ(made, 3) << "the third button is made when the pool runs dry";
    const auto& buttons = picker.Borrowed();
    ASSERT_EQ(buttons.size(), 3U);
    std::vector<bool> marked;
    for (const auto& b : buttons) {
        marked.push_back(b.Get()->selectionIndicator.Get()->activeSelf());
        EXPECT_TRUE(b.Get()->gameObject().activeSelf());
        // Borrowing moves a button from the storage to the picker's row.
        EXPECT_EQ(b.Get()->transform().parent(), &row.transform());
    }
    EXPECT_EQ(marked, (std::vector<bool>{false, true, false}));
    buttons[2].Get()->OnPressed();
    EXPECT_EQ(pressed, (std::vector<int>{2}));
    // ChangeSelection has to clear the old mark as well as set the new one, on the buttons already
    // borrowed.
    picker.ChangeSelection(2);
    EXPECT_FALSE(buttons[1].Get()->selectionIndicator.Get()->activeSelf());
    EXPECT_TRUE(buttons[2].Get()->selectionIndicator.Get()->activeSelf());

    // Taken before Clear, so the button can still be examined once the picker has given it back.
    PickerOptionController* first = buttons[0].Get();
    picker.Clear();
    // The extra button joins the pool too, which therefore ends one larger than its starting size
    // of 2.
    EXPECT_EQ(pool.Pooled(), 3U);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().parent(), &storage);
    // Pressing after the return must not reach the old callback, or a reused button could report
    // to a picker that no longer shows it; pressed keeps its single entry from before.
    first->OnPressed();
    EXPECT_EQ(pressed.size(), 1U) << "a returned button reports nothing";
}

TEST_F(BlueprintUiLayerTest, TheItemPanelStandsOnItsItemAndReportsItsSlot) {
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    auto& view = cameraObject.AddComponent<engine::Camera>();
    cameraObject.transform().SetPosition({0.0f, 2.0f, -10.0f});
    auto& canvas = engine::GameObject::Create("Canvas");
    auto& rect = engine::UiFactory::CreateRect("ItemPanel", canvas.transform());
    auto& panel = rect.gameObject().AddComponent<ItemUiPanel>();
    Strings heard;
    // AttachTo places the panel at once: the position is compared before any frame has run.
    panel.AttachTo(slot, &view, [&heard](const std::string& g) { heard.push_back("change " + g); },
                   [&heard](const std::string& g) { heard.push_back("paint " + g); });
    auto screen = view.WorldToScreenPoint(target->position());
    EXPECT_NEAR(rect.position().x, screen.x, 1e-3f);
    EXPECT_NEAR(rect.position().y, screen.y, 1e-3f);

    // Following is switched on by this flag, and the target's move reaches the panel in the frame
    // run by Step.
    panel.isTrackingAttachedPanelAtEveryFrame = true;
    target->SetPosition({-1.0f, 1.0f, 2.0f});
    Step();
    screen = view.WorldToScreenPoint(target->position());
    EXPECT_NEAR(rect.position().x, screen.x, 1e-3f);

    panel.OnChangeButtonPressed();
    panel.OnPaintButtonPressed();
    // Both callbacks get the slot's guid, here the "Section_1/till" the stub was built with.
    EXPECT_EQ(heard, (Strings{"change Section_1/till", "paint Section_1/till"}));
    panel.SetVisibility(false);
    EXPECT_FALSE(rect.gameObject().activeSelf());
}

}  // namespace
}  // namespace korvel::Plovets::Metagame::Blueprint
