// Draws a sprite on a world object: a rectangle of `size` world units
// centred on the object (scaled and placed by its transform), tinted by a
// colour, ordered by sorting layer and order in layer.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    const SpriteRef& sprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    // Sorting layers paint in increasing `sortingLayer`; the name is kept
    // for the game's own bookkeeping.
    int sortingLayer() const { return sortingLayer_; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayer(int layer, std::string name = {}) {
        sortingLayer_ = layer;
        sortingLayerName_ = std::move(name);
    }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    SpriteRef sprite_;
    Color color_ = Color::white();
    Vector2 size_ = Vector2::one();
    int sortingLayer_ = 0;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine
