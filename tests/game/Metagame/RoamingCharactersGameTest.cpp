// The bookstore's roaming characters in the running game, headless, from the first scene: once
// the player is in the bookstore the characters of the open section walk, drawn as boxes among
// the room's, a little further on from one frame to the next, and the character of a section
// still closed is not drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/TiltedBoxRenderer.h"
#include "game/Metagame/Blueprint/BookstoreDrawer.h"
#include "game/Metagame/Roaming/RoamingEntity.h"
#include "tests/game/support/GameRun.h"

namespace {

using korvel::Plovets::Metagame::Blueprint::BookstoreDrawer;
using korvel::Plovets::Metagame::Roaming::RoamingEntity;
using korvel::Plovets::Metagame::Roaming::RoamingEntityState;

RoamingEntity* Character(const std::string& name) {
    for (auto* character : engine::Object::FindObjectsOfType<RoamingEntity>(true)) {
        if (character->gameObject().name() == "Character " + name) {
            return character;
        }
    }
    return nullptr;
}

// The character's boxes as the drawer makes them.
std::vector<engine::TiltedBox> FigureOf(const RoamingEntity& character) {
    std::vector<engine::TiltedBox> boxes;
    BookstoreDrawer::Collect(character.transform(), boxes);
    return boxes;
}

bool Drawn(const engine::TiltedBox& box) {
    const auto& drawn = engine::Object::FindObjectOfType<engine::TiltedBoxRenderer>()->boxes();
    return std::any_of(drawn.begin(), drawn.end(), [&](const engine::TiltedBox& d) {
        return d.min == box.min && d.size == box.size && d.color == box.color;
    });
}

TEST(RoamingCharactersGameTest, TheOpenSectionsCharactersWalkDrawnAmongTheRoom) {
    game_test::GameRun run;
    ASSERT_TRUE(run.LaunchInTheBookstore(5, game_test::BookstoreSettled));

    const std::vector<std::string> inTheFirstRoom{"Shopkeeper", "Reader", "Cat"};
    std::vector<engine::Vector3> before;
    for (const auto& name : inTheFirstRoom) {
        SCOPED_TRACE(name);
        auto* character = Character(name);
        ASSERT_NE(character, nullptr);
        EXPECT_TRUE(character->IsInitialized()) << "woken with the bookstore";
        EXPECT_NE(character->State(), RoamingEntityState::Idle);
        EXPECT_TRUE(character->gameObject().activeInHierarchy());
        const auto figure = FigureOf(*character);
        ASSERT_GE(figure.size(), 4U);
        for (const auto& box : figure) {
            EXPECT_TRUE(Drawn(box)) << "each box of the figure is on this frame's picture";
        }
        before.push_back(character->transform().position());
    }
    EXPECT_TRUE(run.platform.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "plovets-bookstore-characters.png").string()));

    // A second later (stops last a few seconds): someone has walked on, and is drawn where they are now.
    for (int frame = 0; frame < 60; ++frame) {
        run.engine->Step();
    }
    int walked = 0;
    for (std::size_t i = 0; i < inTheFirstRoom.size(); ++i) {
        auto* character = Character(inTheFirstRoom[i]);
        if ((character->transform().position() - before[i]).magnitude() > 0.05f) {
            ++walked;
            for (const auto& box : FigureOf(*character)) {
                EXPECT_TRUE(Drawn(box)) << inTheFirstRoom[i];
            }
        }
    }
    EXPECT_GE(walked, 2);

    // The next room is still closed: its character is there, but not drawn.
    auto* waiting = Character("Browser");
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->gameObject().activeInHierarchy());
    EXPECT_TRUE(FigureOf(*waiting).empty());
}

}  // namespace
