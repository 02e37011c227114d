// The object selection panel built from the shipped template on the framework's test settings:
// which tile is selected on opening, which action button the selected option shows in each
// mode, the video badge, tile presses ignored while an unlock purchase runs, and tiles reused
// by a later opening with fewer options.
#include "game/UI/Elements/ObjectSelection/ObjectSelectionPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "game/UI/Templates/UiTemplates.h"
#include "game/UI/UIElementNames.h"
#include "tests/commons/sorbel/SorbelFixture.h"

namespace korvel::Plovets::UI::Elements::ObjectSelection {
namespace {

using korvel::Commons::MetaGame::Blueprint::ItemOptionUnlockTypes;
using korvel::Commons::Sorbel::UiElementTemplate;

// By default the option is of the Standard unlock type and not owned, which the panel offers to
// place at once. Passing RewardedVideo makes it locked, and passing true as well makes it a locked
// kind that is already owned.
ObjectSelectionOption Option(std::string name, ItemOptionUnlockTypes unlock = ItemOptionUnlockTypes::Standard,
                             bool owned = false) {
    ObjectSelectionOption option;
    option.name = std::move(name);
    option.unlockData.UnlockType = unlock;
    option.owned = owned;
    // Each option gets a picture of one part, so a tile has something to draw whichever option it
    // shows.
    option.sprite.parts.push_back({engine::Vector2(0.1f, 0.0f), engine::Vector2(0.9f, 0.6f),
                                   engine::Color(0.5f, 0.3f, 0.2f, 1.0f)});
    return option;
}

// Opens the panel through the UI root and records what it reports: the property's callbacks write
// to the fixture's own lists, and the tests compare those lists with the tiles and buttons. The
// lists are not emptied between openings within a test.
class ObjectSelectionPanelTest : public korvel::Commons::Sorbel::testing::SorbelFixture {
protected:
    ObjectSelectionPanelTest() {
        auto theme = std::make_shared<UiTheme>(UiTheme::Load(
            std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" / "UiTheme.json"));
        // Kept in a member as well as used here, so the templates live as long as the fixture
        // whose panel is built from them.
        templates = std::make_shared<Templates::UiTemplates>(theme, nullptr);
        auto settings = Settings();
        UiElementTemplate panel;
        panel.Name = UIElementNames::ObjectSelectionPanel;
        panel.DefaultLayer = "Screens";
        panel.Template = "ObjectSelectionPanel";
        panel.Build = templates->Element("ObjectSelectionPanel");
        settings.Elements.push_back(panel);
        // The panel's element has to be in the settings by now, since the tests open it by name.
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(root.Initialize(settings).IsSuccess());
    }

    // Each call makes a fresh property and replaces the fixture's pointer to it, so a test that
    // later triggers a purchase result through `property` addresses the latest opening.
    ObjectSelectionPanel& OpenWith(std::vector<ObjectSelectionOption> options,
                                   ObjectSelectionMode mode = ObjectSelectionMode::Create,
                                   std::string current = "") {
        property = std::make_shared<ObjectSelectionProperty>();
        property->customizationOptions = std::move(options);
        property->Mode = mode;
        property->defaultSelection = std::move(current);
        property->OnCustomizationOptionChanged = [this](int index, bool fx) {
            changes.emplace_back(index, fx);
        };
        property->OnPurchaseCommand = [this](const auto& unlock) { purchases.push_back(unlock.UnlockType); };
        // Reads the flag at the time of the call, so a test sets hasSkipToken before it opens the
        // panel.
        property->CheckSkipItOwnership = [this] { return hasSkipToken; };
        auto opened = root.OpenWith(UIElementNames::ObjectSelectionPanel, property, "", true, {});
        EXPECT_TRUE(opened.IsSuccess());
        return *dynamic_cast<ObjectSelectionPanel*>(opened.value());
    }
    // Looks at the object's own active flag, not at its parents', and an empty handle counts as
    // not shown.
    static bool Shown(const engine::Handle<engine::GameObject>& object) {
        return object.Get() != nullptr && object.Get()->activeSelf();
    }
    // Gives one entry per active tile, in tile order. Hidden tiles are skipped because the panel
    // keeps those of a longer earlier list: with three tiles and two options the result has two
    // entries.
    static std::vector<bool> Selected(const ObjectSelectionPanel& panel) {
        std::vector<bool> selected;
        for (const auto& tile : panel.Tiles()) {
            if (tile.Get()->gameObject().activeSelf())
                selected.push_back(tile.Get()->IsSelected());
        }
        return selected;
    }

    std::shared_ptr<Templates::UiTemplates> templates;
    std::shared_ptr<ObjectSelectionProperty> property;
    // Option index and effect flag of each reported change, oldest first.
    std::vector<std::pair<int, bool>> changes;
    std::vector<ItemOptionUnlockTypes> purchases;
    bool hasSkipToken = false;
};

TEST_F(ObjectSelectionPanelTest, ANewItemPreviewsItsFirstOptionAndATilePressSelectsAnother) {
    auto& panel = OpenWith({Option("oak"), Option("walnut"), Option("painted")});
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}})) << "no effect on opening";
    EXPECT_EQ(Selected(panel), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Shown(panel.placeButton));
    EXPECT_TRUE(Shown(panel.closeButton));
    EXPECT_FALSE(Shown(panel.commitEditButton));

    panel.Tiles()[2].Get()->SelectObject();
    // The opening's {0, false} is still at the front of the list, so only the last entry belongs
    // to this press.
    EXPECT_EQ(changes.back(), (std::pair<int, bool>{2, true}));
    EXPECT_EQ(Selected(panel), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(panel.Tiles()[2].Get()->nameText.Get()->text(), "Painted");
}

TEST_F(ObjectSelectionPanelTest, AnEditShowsTheCurrentOptionAndCommitsOnlyAnotherOne) {
    auto& panel = OpenWith({Option("red"), Option("blue"), Option("ochre")},
                           ObjectSelectionMode::Edit, "ochre");
    // "ochre" matches the third option by name, so index 2 is selected although no change is
    // reported.
    EXPECT_TRUE(changes.empty()) << "the current option is marked without a preview";
    EXPECT_EQ(Selected(panel), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(Shown(panel.commitEditButton));
    EXPECT_FALSE(Shown(panel.placeButton));

    panel.Tiles()[0].Get()->SelectObject();
    EXPECT_TRUE(Shown(panel.commitEditButton));
    EXPECT_FALSE(Shown(panel.placeButton));
    panel.Tiles()[2].Get()->SelectObject();
    EXPECT_FALSE(Shown(panel.commitEditButton)) << "the item's own option needs no commit";
}

TEST_F(ObjectSelectionPanelTest, ALockedOptionOffersTheSkipTokenWhenHeldElseTheVideo) {
    const struct {
        bool skipToken;
        bool video;
        bool skip;
    } cases[] = {{false, true, false}, {true, false, true}};
    for (const auto& c : cases) {
        // Must come before the opening, which picks the action button for the locked first option.
        hasSkipToken = c.skipToken;
        auto& panel = OpenWith({Option("locked", ItemOptionUnlockTypes::RewardedVideo), Option("plain")});
        EXPECT_FALSE(Shown(panel.placeButton)) << "a locked first option is not placed for free";
        EXPECT_EQ(Shown(panel.watchRv), c.video) << c.skipToken;
        EXPECT_EQ(Shown(panel.skipIt), c.skip) << c.skipToken;
        // The tile's badge follows the option's unlock type, so it is expected in both cases, with
        // or without the token.
        EXPECT_TRUE(Shown(panel.Tiles()[0].Get()->watchRVButton));
        EXPECT_FALSE(Shown(panel.Tiles()[1].Get()->watchRVButton));
        panel.Tiles()[1].Get()->SelectObject();
        EXPECT_TRUE(Shown(panel.placeButton));
        EXPECT_FALSE(Shown(panel.watchRv));
        EXPECT_FALSE(Shown(panel.skipIt));
        // Closed so that the next case starts from a new opening with its own token state.
        ASSERT_TRUE(root.Close(UIElementNames::ObjectSelectionPanel).IsSuccess());
    }
}

// Ownership decides the action button, while the badge depends on the unlock type alone.
TEST_F(ObjectSelectionPanelTest, AnOwnedVideoOptionKeepsItsBadgeAndIsPlacedFreely) {
    auto& panel = OpenWith({Option("won", ItemOptionUnlockTypes::RewardedVideo, true)});
    EXPECT_TRUE(Shown(panel.Tiles()[0].Get()->watchRVButton));
    EXPECT_TRUE(Shown(panel.placeButton));
    EXPECT_FALSE(Shown(panel.watchRv));
}

TEST_F(ObjectSelectionPanelTest, TilePressesWaitForTheUnlockPurchasesResult) {
    auto& panel = OpenWith({Option("locked", ItemOptionUnlockTypes::RewardedVideo), Option("plain")});
    // No tile has been pressed, so the purchase is for option 0, the one selected on opening.
    panel.PurchaseCommand();
    EXPECT_EQ(purchases, (std::vector<ItemOptionUnlockTypes>{ItemOptionUnlockTypes::RewardedVideo}));
    EXPECT_TRUE(panel.IsPurchaseInProgress());
    // Drops the entry left by the opening preview, so an empty list below proves that the press
    // reported nothing.
    changes.clear();
    panel.Tiles()[1].Get()->SelectObject();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Selected(panel), (std::vector<bool>{true, false}));

    // A failed purchase also ends the wait, and tiles take presses again.
    property->TriggerPurchaseCompleted(false);
    EXPECT_FALSE(panel.IsPurchaseInProgress());
    panel.Tiles()[1].Get()->SelectObject();
    EXPECT_EQ(Selected(panel), (std::vector<bool>{false, true}));
}

TEST_F(ObjectSelectionPanelTest, ALaterOpeningReusesTheTilesAndHidesTheRest) {
    (void)OpenWith({Option("a"), Option("b"), Option("c")});
    ASSERT_TRUE(root.Close(UIElementNames::ObjectSelectionPanel).IsSuccess());
    auto& panel = OpenWith({Option("d"), Option("e")});
    // The third tile stays in the list but is inactive, which is why the size is 3 while Selected
    // returns two entries.
    EXPECT_EQ(panel.Tiles().size(), 3U);
    EXPECT_EQ(Selected(panel), (std::vector<bool>{true, false}));
    EXPECT_EQ(panel.Tiles()[1].Get()->Name(), "e");
    Step(2);
    // A reused tile shows only the new option's picture.
    EXPECT_EQ(panel.Tiles()[0].Get()->objectImage.Get()->childCount(), 1);
}

}  // namespace
}  // namespace korvel::Plovets::UI::Elements::ObjectSelection
