// An option's tile picture from the bookstore layout: the item's parts seen from the front in
// the option's colours and sizes, the whole item fitted into the unit square without stretching
// and centred, back parts drawn first; an unknown item or option draws nothing.
#include "game/UI/Views/BookstoreOptionPictures.h"

#include <gtest/gtest.h>

namespace korvel::Plovets::UI::Views {
namespace {

using Metagame::Blueprint::BookstoreLayout;

BookstoreLayout Lamp() {
    BookstoreLayout layout;
    Metagame::Blueprint::LayoutItem item;
    item.id = "lamp";
    // A pole standing on a wide base that sits further forward.
    item.parts = {{"pole", {0.0f, 0.2f, -0.1f}, {0.2f, 1.8f, 0.2f}},
                  {"base", {0.0f, 0.0f, 0.3f}, {1.0f, 0.2f, 1.0f}}};
    item.options = {{"brass", "", {engine::Color(0.8f, 0.6f, 0.2f, 1.0f), engine::Color::black()}, {}, {}},
                    {"tall", "", {engine::Color::white(), engine::Color::black()},
                     std::vector<engine::Vector3>{{0.2f, 3.8f, 0.2f}, {1.0f, 0.2f, 1.0f}}, {}}};
    layout.items.push_back(item);
    return layout;
}

TEST(BookstoreOptionPicturesTest, TheItemFitsTheSquareUnstretchedAndCentred) {
    const auto picture = BookstoreOptionPictures::Of(Lamp(), "lamp", "brass");
    ASSERT_EQ(picture.parts.size(), 2U);
    // The pole is behind the base: drawn first, in its own colour.
    const auto& pole = picture.parts[0];
    const auto& base = picture.parts[1];
    EXPECT_EQ(pole.colour, engine::Color(0.8f, 0.6f, 0.2f, 1.0f));
    EXPECT_EQ(base.colour, engine::Color::black());
    // 2 units tall and 1 wide: the height fills the square, the width is half of it, centred.
    EXPECT_NEAR(base.min.y, 0.0f, 1e-5f);
    EXPECT_NEAR(pole.max.y, 1.0f, 1e-5f);
    EXPECT_NEAR(base.min.x, 0.25f, 1e-5f);
    EXPECT_NEAR(base.max.x, 0.75f, 1e-5f);
    EXPECT_NEAR(pole.max.x - pole.min.x, 0.1f, 1e-5f);
    EXPECT_NEAR(base.max.y - base.min.y, 0.1f, 1e-5f);
}

TEST(BookstoreOptionPicturesTest, AnOptionThatChangesTheShapeDrawsItsOwnSizes) {
    const auto picture = BookstoreOptionPictures::Of(Lamp(), "lamp", "tall");
    ASSERT_EQ(picture.parts.size(), 2U);
    // 4 units tall now: the base shrinks to a twentieth of the height.
    EXPECT_NEAR(picture.parts[1].max.y - picture.parts[1].min.y, 0.05f, 1e-5f);
    EXPECT_NEAR(picture.parts[0].max.y, 1.0f, 1e-5f);
}

TEST(BookstoreOptionPicturesTest, AnUnknownItemOrOptionDrawsNothing) {
    EXPECT_TRUE(BookstoreOptionPictures::Of(Lamp(), "sofa", "brass").parts.empty());
    EXPECT_TRUE(BookstoreOptionPictures::Of(Lamp(), "lamp", "chrome").parts.empty());
}

}  // namespace
}  // namespace korvel::Plovets::UI::Views
