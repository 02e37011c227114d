// The bookstore as authored data: where each section stands and how big it
// is, the colours of its floor, its covered look, its scaffolding and its
// finished walls; each slot's place and the options it offers; and each
// item's parts (boxes) with, per option, a colour for every part and, when
// the option changes the shape, a size for every part.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commons/metagame/blueprint/UnlockData.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

namespace korvel::Plovets::Metagame::Blueprint {

// Positions, offsets and sizes are "x", "y", "z" objects.
using LayoutPoint = engine::Vector3;

struct LayoutPart {
    std::string name;
    LayoutPoint offset;
    LayoutPoint size;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("offset", offset);
        v("size", size);
    }
};

struct LayoutOption {
    std::string name;
    std::string picture;
    std::vector<engine::Color> colours;               // one per part
    std::optional<std::vector<LayoutPoint>> sizes;    // one per part, when the shape changes
    // How the option is unlocked; none: it is free to choose.
    std::optional<korvel::Commons::MetaGame::Blueprint::UnlockData> unlock;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("picture", picture);
        v("colours", colours);
        v(engine::OmittedWhenDefault("sizes"), sizes);
        v(engine::OmittedWhenDefault("unlock"), unlock);
    }
};

struct LayoutItem {
    std::string id;
    std::string itemClass;
    std::vector<LayoutPart> parts;
    std::vector<LayoutOption> options;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("class", itemClass);
        v("parts", parts);
        v("options", options);
    }
};

struct LayoutSlot {
    std::string guid;
    std::string item;
    LayoutPoint position;
    float turn = 0.0f;  // degrees about the vertical
    std::vector<std::string> options;  // offered, in display order
    template <class V>
    void Fields(V& v) {
        v("guid", guid);
        v("item", item);
        v("position", position);
        v(engine::OmittedWhenDefault("turn"), turn);
        v("options", options);
    }
};

struct LayoutSection {
    std::string id;
    std::string displayName;
    LayoutPoint origin;
    LayoutPoint size;
    engine::Color floor;
    engine::Color covered;
    engine::Color scaffold;
    engine::Color walls;
    std::vector<LayoutSlot> slots;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("displayName", displayName);
        v("origin", origin);
        v("size", size);
        v("floor", floor);
        v("covered", covered);
        v("scaffold", scaffold);
        v("walls", walls);
        v("slots", slots);
    }
};

struct BookstoreLayout {
    std::vector<LayoutItem> items;
    std::vector<LayoutSection> sections;
    template <class V>
    void Fields(V& v) {
        v("items", items);
        v("sections", sections);
    }

    [[nodiscard]] const LayoutItem* FindItem(const std::string& id) const {
        for (const auto& item : items) {
            if (item.id == id) {
                return &item;
            }
        }
        return nullptr;
    }
};

}  // namespace korvel::Plovets::Metagame::Blueprint
