// Draw-list ordering.
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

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
    EXPECT_EQ(names, (std::vector<std::string>{"world-back", "world-back-2", "world-front",
                                               "ui-first", "ui-second", "ui-popup"}));
}

TEST(DrawListTest, RectIntersection) {
    EXPECT_EQ(DrawRect({0, 0, 10, 10}).Intersect({5, 5, 10, 10}), (DrawRect{5, 5, 5, 5}));
    EXPECT_EQ(DrawRect({0, 0, 10, 10}).Intersect({20, 0, 5, 5}).width, 0.0f);
}

}  // namespace
}  // namespace engine
