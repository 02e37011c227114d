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
#include "commons/metagame/blueprint/CameraSettings.h"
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
    // A big piece of furniture lands with the heavier placement effect.
    bool big = false;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("class", itemClass);
        v("parts", parts);
        v("options", options);
        v(engine::OmittedWhenDefault("big"), big);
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

// A fixed box of a section's room (a wall's window, a skirting board, a
// shelf on the wall): its base's centre, relative to the section's origin.
struct LayoutDecor {
    std::string name;
    LayoutPoint offset;
    LayoutPoint size;
    engine::Color colour;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("offset", offset);
        v("size", size);
        v("colour", colour);
    }
};

// How the bookstore is looked at: the camera's moves (the plugin's camera
// settings), the tilted view's turn and tilt, the margin the view may go past
// the sections, the zoom of a wheel notch, the fade-in and the light.
struct BookstoreView {
    korvel::Commons::MetaGame::Blueprint::CameraSettings moves;
    float yaw = 0.0f;    // degrees about the vertical
    float pitch = 45.0f; // degrees above the horizon
    // Where the resting point shows, as a fraction of the screen's height from
    // the top: the middle of what the panels leave free.
    float restHeight = 0.5f;
    float borderMargin = 0.0f;  // past the first and last sections' middles
    float wheelZoomStep = 0.5f;   // size per wheel notch
    float fadeInSeconds = 1.0f;
    LayoutPoint focusOffset;      // added to focus points
    LayoutPoint towardsLight{-0.4f, 0.7f, 0.6f};
    float ambient = 0.6f;
    float diffuse = 0.4f;
    template <class V>
    void Fields(V& v) {
        v("moves", moves);
        v("yaw", yaw);
        v("pitch", pitch);
        v("restHeight", restHeight);
        v("borderMargin", borderMargin);
        v("wheelZoomStep", wheelZoomStep);
        v("fadeInSeconds", fadeInSeconds);
        v("focusOffset", focusOffset);
        v("towardsLight", towardsLight);
        v("ambient", ambient);
        v("diffuse", diffuse);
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
    std::vector<LayoutDecor> room;    // shown with the floor, from the opening on
    std::vector<LayoutDecor> finish;  // shown once the section is built
    std::vector<LayoutDecor> locked;  // on the cover of a section still closed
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
        v(engine::OmittedWhenDefault("room"), room);
        v(engine::OmittedWhenDefault("finish"), finish);
        v(engine::OmittedWhenDefault("locked"), locked);
        v("slots", slots);
    }
};

struct BookstoreLayout {
    std::vector<LayoutItem> items;
    std::vector<LayoutSection> sections;
    BookstoreView camera;
    template <class V>
    void Fields(V& v) {
        v("items", items);
        v("sections", sections);
        // A layout without its own look (a test's small one) is seen with the defaults.
        v(engine::OmittedWhenDefault("camera"), camera);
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
