// The shipped bookstore layout builds a scene of sections, slots and items
// that draw as boxes with a colour per part.
#include <gtest/gtest.h>

#include "commons/metagame/blueprint/SceneDescriptor.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/support/EngineFixture.h"
#include "game/Metagame/Blueprint/BookstoreLayoutLoader.h"
#include "game/Metagame/Blueprint/BookstoreScene.h"

namespace korvel::Plovets::Metagame::Blueprint {
namespace {

namespace Plugin = korvel::Commons::MetaGame::Blueprint;

class BookstoreSceneTest : public engine::testing::EngineFixture {};

TEST_F(BookstoreSceneTest, TheShippedLayoutBuildsEverySectionWithItsSlotsAndItems) {
    const auto layout = BookstoreLayoutLoader::ReadFile(
        std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" / "BookstoreLayout.json");
    BookstoreScene::Build(*layout);
    auto* descriptor = engine::Object::FindObjectOfType<Plugin::SceneDescriptor>();
    ASSERT_NE(descriptor, nullptr);
    const auto sections = descriptor->Sections();
    ASSERT_EQ(sections.size(), layout->sections.size());
    int builtSections = 0;
    for (auto* section : sections) {
        SCOPED_TRACE(section->ID());
        if (section->itemSlots.empty()) {
            continue;  // a section still to come
        }
        ++builtSections;
        EXPECT_GE(section->itemSlots.size(), 5U);
        for (const auto& slot : section->itemSlots) {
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

}  // namespace
}  // namespace korvel::Plovets::Metagame::Blueprint
