// Draw-list ordering.
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
namespace {

// Checks the order in which a DrawList paints. Items are added with a sort key of camera, sorting
// layer, sorting order and depth, Sort arranges them, and the tests read the names back from
// Items. Earlier fields outweigh later ones, greater depth goes first, and items with equal keys
// stay in the order they were added. A fixed example, random keys and a depth that is no number
// each test this, and the last test covers the intersection of rectangles.
TEST(DrawListTest, SortOrdersByCameraLayerAndOrderAndKeepsHierarchyOrderOnTies) {
    DrawList list;
    auto add = [&](const char* name, int camera, int layer, int order) {
        DrawItem item;
        item.name = name;
        item.key = DrawSortKey{camera, layer, order};
        list.Add(item);
    };
    add("ui-first", 1, 0, 0);
    add("world-front", 0, 1, 0);
    add("world-back", 0, 0, 5);
    add("ui-popup", 1, 0, 10);
    add("ui-second", 1, 0, 0);
    add("world-back-2", 0, 0, 5);
    list.Sort();
    std::vector<std::string> names;
    for (const DrawItem& item : list.Items()) {
        names.push_back(item.name);
    }
    // Layer outweighs order: world-back has order 5 but layer 0, so it comes before world-front
    // with order 0 on layer 1. The two world-back items and the first two ui items tie and keep
    // the order of adding.
    EXPECT_EQ(names, (std::vector<std::string>{"world-back", "world-back-2", "world-front",
                                               "ui-first", "ui-second", "ui-popup"}));
}

// The painting order, key by key, against a stable sort by the rule itself:
// extreme and negative keys, both zeros and infinite depths, many ties.
TEST(DrawListTest, SortMatchesAStableSortByCameraLayerOrderAndFarthestDepthFirst) {
    // The ends of the int range catch a comparison made by subtracting keys, which would overflow.
    const int ints[] = {std::numeric_limits<int>::min(), -7, -1, 0, 1, 3,
                        std::numeric_limits<int>::max()};
    // The two zeros compare equal although their bits differ, so they must count as a tie; a sort
    // on the raw bits would part them.
    const float depths[] = {-std::numeric_limits<float>::infinity(), -2.5f, -0.0f, 0.0f, 1e-30f,
                            4.0f, std::numeric_limits<float>::infinity()};
    std::mt19937 random(7);
    auto pick = [&](const auto& values) {
        return values[random() % std::size(values)];
    };
    for (int round = 0; round < 20; ++round) {
        // The remainder keeps its sign, so cameras run from -2 to 1 and layers from -1 to 1. The
        // sorting order keeps the extreme values.
        std::vector<DrawItem> items;
        for (int i = 0; i < 300; ++i) {
            DrawItem item;
            item.name = std::to_string(i);
            // Few values per field, so ties are common.
            item.key = DrawSortKey{pick(ints) % 3, pick(ints) % 2, pick(ints), pick(depths)};
            items.push_back(item);
        }
        DrawList list;
        for (const DrawItem& item : items) {
            list.Add(item);
        }
        list.Sort();
        std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
            // Depth is swapped between the two sides, which turns its order round: depth 4 sorts
            // before depth -2.5.
            return std::tie(a.key.camera, a.key.sortingLayer, a.key.sortingOrder, b.key.depth) <
                   std::tie(b.key.camera, b.key.sortingLayer, b.key.sortingOrder, a.key.depth);
        });
        ASSERT_EQ(list.Size(), items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Names are the places of adding, so two tied items that changed places show up here.
            ASSERT_EQ(list.Items()[i].name, items[i].name) << "round " << round << ", place " << i;
        }
    }
}

TEST(DrawListTest, ANanDepthStillGivesEveryItemOnce) {
    DrawList list;
    for (int i = 0; i < 5; ++i) {
        DrawItem item;
        item.name = std::to_string(i);
        // Cameras run from 4 down to 0, all different, so the camera alone settles the order and
        // the NaN of item 2 must not disturb it or lose an item.
        item.key = DrawSortKey{4 - i, 0, 0, i == 2 ? std::nanf("") : 1.0f};
        list.Add(item);
    }
    list.Sort();
    std::vector<std::string> names;
    for (const DrawItem& item : list.Items()) {
        names.push_back(item.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
}

TEST(DrawListTest, RectIntersection) {
    EXPECT_EQ(DrawRect({0, 0, 10, 10}).Intersect({5, 5, 10, 10}), (DrawRect{5, 5, 5, 5}));
    // The second rectangle starts at 20, past the right edge at 10. The width must be 0, not -10.
    EXPECT_EQ(DrawRect({0, 0, 10, 10}).Intersect({20, 0, 5, 5}).width, 0.0f);
}

}  // namespace
}  // namespace engine
