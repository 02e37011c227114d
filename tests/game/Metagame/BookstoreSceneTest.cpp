// The shipped bookstore layout builds a scene of sections, slots and items
// that draw as boxes with a colour per part.
#include <gtest/gtest.h>

#include "commons/metagame/blueprint/SceneDescriptor.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/support/EngineFixture.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "game/Metagame/Blueprint/BookstoreLayoutLoader.h"
#include "game/Metagame/Blueprint/BookstoreScene.h"
#include "game/Metagame/Bookstore/BookstoreSectionsLoader.h"
#include "game/Metagame/Tasks/UnlockableItemTask.h"

namespace korvel::Plovets::Metagame::Blueprint {
namespace {

namespace Plugin = korvel::Commons::MetaGame::Blueprint;

// Building the scene and finding its descriptor both go through live engine objects, so that test
// runs on the engine fixture. The layout tests further down compare parsed JSON and use plain
// TEST.
class BookstoreSceneTest : public engine::testing::EngineFixture {};

TEST_F(BookstoreSceneTest, TheShippedLayoutBuildsEverySectionWithItsSlotsAndItems) {
    const auto layout = BookstoreLayoutLoader::ReadFile(
        std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" / "BookstoreLayout.json");
    BookstoreScene::Build(*layout);
    auto* descriptor = engine::Object::FindObjectOfType<Plugin::SceneDescriptor>();
    ASSERT_NE(descriptor, nullptr);
    const auto sections = descriptor->Sections();
    // Sections without slots count here too: each layout section must yield one in the scene, in
    // any state of completion.
    ASSERT_EQ(sections.size(), layout->sections.size());
    int builtSections = 0;
    for (auto* section : sections) {
        SCOPED_TRACE(section->ID());
        // An empty section is skipped, so a layout with no slots at all would pass this loop
        // untested; the count of built sections checked after the loop rules that out.
        if (section->itemSlots.empty()) {
            continue;  // a section still to come
        }
        ++builtSections;
        EXPECT_GE(section->itemSlots.size(), 5U);
        for (const auto& slot : section->itemSlots) {
            // A fatal check, because the next line goes through the slot; the item below is
            // checked the same way before its fields are read.
            ASSERT_NE(slot.Get(), nullptr);
            auto* item = slot->ExistingItem.Get();
            ASSERT_NE(item, nullptr) << slot->Guid();
            EXPECT_FALSE(item->CustomizationOptions.empty());
            EXPECT_FALSE(item->CustomizationReceivers->RendererSlots().empty());
            EXPECT_NE(item->EntryAnimation.Get(), nullptr);
        }
    }
    EXPECT_GE(builtSections, 4);
    const auto limits = descriptor->GetPlatformLimitsNonCached();
    ASSERT_EQ(limits.size(), sections.size());
    EXPECT_NE(limits.front(), nullptr);
}

// The layout and the section data name the same slots, items and looks: a
// task's slot holds the task's item and offers the looks the task's item lists.
TEST(BookstoreLayoutTest, EveryTaskAndFreeItemHasItsSlotInTheShippedLayout) {
    const auto settings = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings";
    const auto layout = BookstoreLayoutLoader::ReadFile(settings / "BookstoreLayout.json");
    const auto sections = BookstoreSectionsLoader::ReadFile(settings / "BookstoreSections.json");
    // Searches all sections and returns the first slot with this guid, or nullptr. The pointer
    // leads into the layout, so it is good only while the layout lives.
    const auto findSlot = [&layout](const std::string& guid) -> const LayoutSlot* {
        for (const auto& section : layout->sections) {
            for (const auto& slot : section.slots) {
                if (slot.guid == guid) {
                    return &slot;
                }
            }
        }
        return nullptr;
    };
    for (const auto& section : sections->All) {
        SCOPED_TRACE(section->name);
        // An empty name means the section opens with no free item. For a free item just the slot's
        // existence is checked, not its item or looks.
        if (!section->ItemControllerToAutoUnlock.empty()) {
            EXPECT_NE(findSlot(section->ItemControllerToAutoUnlock), nullptr);
        }
        for (const auto& task : section->Tasks) {
            // Expects each task to be an UnlockableItemTask with at least one item, and compares
            // the first item alone. An empty list makes at(0) throw, which fails the test.
            const auto& unlock = std::dynamic_pointer_cast<UnlockableItemTask>(task)->Items.at(0);
            const LayoutSlot* slot = findSlot(unlock.slotGuid);
            ASSERT_NE(slot, nullptr) << unlock.slotGuid;
            EXPECT_EQ(slot->item, unlock.item->id) << unlock.slotGuid;
            EXPECT_EQ(slot->options, unlock.item->options) << unlock.slotGuid;
            EXPECT_TRUE(slot->options.size() == 2 || slot->options.size() == 3);
        }
    }
}

}  // namespace
}  // namespace korvel::Plovets::Metagame::Blueprint

namespace korvel::Plovets::Metagame::Blueprint {
namespace {

// An option's unlock is read by its kind's name; a kind the game does not know stops the start
// naming the file and the field, and an option without one is free to choose.
TEST(BookstoreLayoutTest, AnOptionsUnlockIsReadByNameAndAnUnknownKindIsNamed) {
    const auto settings = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings";
    // The shipped file is parsed into memory and edited there, so the file on disk stays as it is.
    auto document = engine::JsonSettingsReader::ParseFile(settings / "BookstoreLayout.json");
    // The second option of the first item gets an unlock while the first option is left alone, so
    // one read covers both cases. This relies on the shipped first item having two options or
    // more, the first of them without an unlock.
    document["items"][0]["options"][1]["unlock"] = {{"UnlockType", "RewardedVideo"}};
    const auto layout = BookstoreLayoutLoader::Read(document, "edited.json");
    ASSERT_TRUE(layout->items[0].options[1].unlock.has_value());
    EXPECT_EQ(layout->items[0].options[1].unlock->UnlockType,
              Plugin::ItemOptionUnlockTypes::RewardedVideo);
    EXPECT_FALSE(layout->items[0].options[0].unlock.has_value());

    // Only the kind's name changes from the document that was just read successfully, so a refusal
    // can come from nothing else.
    document["items"][0]["options"][1]["unlock"]["UnlockType"] = "Rental";
    try {
        (void)BookstoreLayoutLoader::Read(document, "edited.json");
        // Reached only if Read accepts the unknown kind. An exception of another type passes the
        // catch below and fails the test as well.
        FAIL() << "an unknown unlock kind is refused";
    } catch (const engine::SettingsError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("edited.json"), std::string::npos) << message;
        // The field is named by its full path with indices counted from zero, so options[1] is the
        // second option, the one edited above.
        EXPECT_NE(message.find("items[0].options[1].unlock.UnlockType"), std::string::npos)
            << message;
    }
}

}  // namespace
}  // namespace korvel::Plovets::Metagame::Blueprint
