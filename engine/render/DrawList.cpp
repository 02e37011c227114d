// Draw list assembly and ordering.
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <utility>

namespace engine {

DrawRect DrawRect::Intersect(const DrawRect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const float right = std::min(Right(), other.Right());
    const float bottom = std::min(Bottom(), other.Bottom());
    if (right <= left || bottom <= top) {
        return DrawRect{left, top, 0.0f, 0.0f};
    }
    return DrawRect{left, top, right - left, bottom - top};
}

void DrawList::Clear() {
    items_.clear();
}

void DrawList::Add(DrawItem&& item) {
    items_.push_back(std::move(item));
}

void DrawList::Add(const DrawItem& item) {
    items_.push_back(item);
}

void DrawList::AddShape(const DrawSortKey& key, const DrawRect& rect, ShapeKind shape,
                        const DrawColor& color, float cornerRadius) {
    DrawItem item;
    item.kind = DrawKind::Shape;
    item.key = key;
    item.rect = rect;
    item.shape = shape;
    item.color = color;
    item.cornerRadius = cornerRadius;
    Add(std::move(item));
}

void DrawList::AddLine(const DrawSortKey& key, float x1, float y1, float x2, float y2,
                       float thickness, const DrawColor& color) {
    DrawItem item;
    item.kind = DrawKind::Line;
    item.key = key;
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.thickness = thickness;
    item.color = color;
    Add(std::move(item));
}

void DrawList::AddText(const DrawSortKey& key, const DrawRect& rect, std::vector<TextRun> runs,
                       TextAlignment alignment) {
    DrawItem item;
    item.kind = DrawKind::Text;
    item.key = key;
    item.rect = rect;
    item.runs = std::move(runs);
    item.alignment = alignment;
    Add(std::move(item));
}

void DrawList::AddQuad(const DrawSortKey& key, const std::array<DrawPoint, 4>& corners,
                       const DrawColor& color) {
    DrawItem item;
    item.kind = DrawKind::Quad;
    item.key = key;
    item.corners = corners;
    item.color = color;
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const DrawPoint& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    item.rect = DrawRect{left, top, right - left, bottom - top};
    Add(std::move(item));
}

void DrawList::AddRotatedRect(const DrawSortKey& key, float centerX, float centerY, float width,
                              float height, float degrees, const DrawColor& color) {
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float hw = width * 0.5f;
    const float hh = height * 0.5f;
    std::array<DrawPoint, 4> corners;
    const float xs[4] = {-hw, hw, hw, -hw};
    const float ys[4] = {-hh, -hh, hh, hh};
    for (int i = 0; i < 4; ++i) {
        corners[static_cast<std::size_t>(i)] =
            DrawPoint{centerX + xs[i] * c - ys[i] * s, centerY + xs[i] * s + ys[i] * c};
    }
    AddQuad(key, corners, color);
}

namespace {

// An int in an unsigned order: flipping the sign bit keeps < as it was.
std::uint64_t Ordered(int value) {
    return static_cast<std::uint32_t>(value) ^ 0x80000000u;
}

// A finite or infinite float in an unsigned order (both zeros the same),
// turned round so greater depths come first.
std::uint64_t FartherFirst(float depth) {
    if (depth == 0.0f) {
        depth = 0.0f;
    }
    std::uint32_t bits = 0;
    std::memcpy(&bits, &depth, sizeof bits);
    const std::uint32_t ordered = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return ~ordered;
}

}  // namespace

void DrawList::Sort() {
    // Greater depth is farther away and paints first.
    const auto before = [](const DrawSortKey& a, const DrawSortKey& b) {
        return std::tie(a.camera, a.sortingLayer, a.sortingOrder, b.depth) <
               std::tie(b.camera, b.sortingLayer, b.sortingOrder, a.depth);
    };
    // Items are big; order their places by key, then move each item once.
    // The key packs into two words compared as numbers, with the place last,
    // which gives the stable order at the cost of a plain sort. A NaN depth
    // has no place among numbers, so such a list takes the general path.
    struct Place {
        std::uint64_t high;  // camera, sorting layer
        std::uint64_t low;   // sorting order, depth
        std::size_t index;
    };
    std::vector<Place> order;
    order.reserve(items_.size());
    bool sorted = true;
    bool numeric = true;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const DrawSortKey& key = items_[i].key;
        numeric = numeric && !std::isnan(key.depth);
        sorted = sorted && (i == 0 || !before(key, items_[i - 1].key));
        order.push_back({Ordered(key.camera) << 32 | Ordered(key.sortingLayer),
                         Ordered(key.sortingOrder) << 32 | FartherFirst(key.depth), i});
    }
    if (sorted) {
        return;
    }
    if (numeric) {
        std::sort(order.begin(), order.end(), [](const Place& a, const Place& b) {
            return std::tie(a.high, a.low, a.index) < std::tie(b.high, b.low, b.index);
        });
    } else {
        std::stable_sort(order.begin(), order.end(), [&](const Place& a, const Place& b) {
            return before(items_[a.index].key, items_[b.index].key);
        });
    }
    // Put each item where it goes in place, one cycle of the permutation at
    // a time: place k takes the item at order[k].index. A visited place is
    // marked by pointing at itself.
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (order[start].index == start) {
            continue;
        }
        DrawItem held = std::move(items_[start]);
        std::size_t at = start;
        while (order[at].index != start) {
            const std::size_t from = order[at].index;
            items_[at] = std::move(items_[from]);
            order[at].index = at;
            at = from;
        }
        items_[at] = std::move(held);
        order[at].index = at;
    }
}

std::vector<const DrawItem*> DrawList::FindByName(std::string_view name) const {
    std::vector<const DrawItem*> found;
    for (const DrawItem& item : items_) {
        if (item.name == name) {
            found.push_back(&item);
        }
    }
    return found;
}

std::string DrawList::AllText() const {
    std::string text;
    for (const DrawItem& item : items_) {
        if (item.kind != DrawKind::Text) {
            continue;
        }
        if (!text.empty()) {
            text += '\n';
        }
        for (const TextRun& run : item.runs) {
            text += run.text;
        }
    }
    return text;
}

}  // namespace engine
