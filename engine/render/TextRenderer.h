// Text on a world object (a cell's letter, a piece's label): rich text in a
// box of `size` world units centred on the object, its font size in world
// units, drawn by the cameras like a sprite and sorted the same way.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawItem.h"

namespace engine {

class TextRenderer : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // World units from one baseline to the next, roughly the letters' height.
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    int sortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    std::string text_;
    float fontSize_ = 0.6f;
    Color color_ = Color::black();
    bool bold_ = true;
    TextAlignment alignment_ = TextAlignment::Center;
    Vector2 size_ = Vector2::one();
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
