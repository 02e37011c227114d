// The picture of one frame as plain data: built from the scene each frame,
// painted by a platform painter, and kept by the headless platform so tests
// can check what was drawn.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/render/DrawItem.h"

namespace engine {

class DrawList {
public:
    DrawList() = default;
    DrawList(const DrawList&) = default;
    DrawList& operator=(const DrawList&) = default;
    DrawList(DrawList&&) = default;
    DrawList& operator=(DrawList&&) = default;

    void Clear();
    void Add(DrawItem&& item);
    void Add(const DrawItem& item);
    // Room for `count` items in all, so a known number of adds moves nothing.
    void Reserve(std::size_t count) { items_.reserve(count); }

    void AddShape(const DrawSortKey& key, const DrawRect& rect, ShapeKind shape,
                  const DrawColor& color, float cornerRadius = 0.0f);
    void AddLine(const DrawSortKey& key, float x1, float y1, float x2, float y2, float thickness,
                 const DrawColor& color);
    void AddText(const DrawSortKey& key, const DrawRect& rect, std::vector<TextRun> runs,
                 TextAlignment alignment);
    // A convex quad, corners in order around it (either way round).
    void AddQuad(const DrawSortKey& key, const std::array<DrawPoint, 4>& corners,
                 const DrawColor& color);
    // A width x height rectangle centred on (centerX, centerY), turned by
    // `degrees` (clockwise on screen, as y grows downwards).
    void AddRotatedRect(const DrawSortKey& key, float centerX, float centerY, float width,
                        float height, float degrees, const DrawColor& color);

    // Puts the items in painting order; equal keys keep insertion order.
    void Sort();

    const std::vector<DrawItem>& Items() const { return items_; }
    std::size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

    // The items whose name is `name`, in painting order, for inspection.
    std::vector<const DrawItem*> FindByName(std::string_view name) const;
    // The concatenated text of every text item, runs joined, items separated by '\n'.
    std::string AllText() const;

    // The same picture: equal items in the same order over the same background.
    friend bool operator==(const DrawList&, const DrawList&) = default;

    void SetClearColor(const DrawColor& color) { clearColor_ = color; }
    const DrawColor& ClearColor() const { return clearColor_; }

private:
    std::vector<DrawItem> items_;
    DrawColor clearColor_{24, 28, 40, 255};
};

}  // namespace engine
