// Drawing an option's picture from the item's parts.
#include "game/UI/Views/BookstoreOptionPictures.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace korvel::Plovets::UI::Views {

using Elements::ObjectSelection::ObjectOptionPicture;

// Builds a flat picture of an item by turning each part into a coloured rectangle, then fitting
// them all into a unit square. A first pass picks each part's size and colour and gathers the
// common bounds; the boxes are then sorted by depth and scaled by the longer side, which keeps the
// proportions. An unknown item or option, or an item without extent, gives an empty picture.
ObjectOptionPicture BookstoreOptionPictures::Of(const Metagame::Blueprint::BookstoreLayout& layout,
                                               const std::string& itemId,
                                               const std::string& optionName) {
    ObjectOptionPicture picture;
    const auto* item = layout.FindItem(itemId);
    if (item == nullptr)
        return picture;
    const auto option = std::find_if(item->options.begin(), item->options.end(),
                                     [&](const auto& o) { return o.name == optionName; });
    if (option == item->options.end())
        return picture;

    // A part stands on its offset, centred across it; back parts are drawn first.
    struct Box {
        float left, bottom, right, top, depth;
        engine::Color colour;
    };
    std::vector<Box> boxes;
    // The bounds start inverted, so the first box replaces all four.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (std::size_t p = 0; p < item->parts.size(); ++p) {
        const auto& part = item->parts[p];
        // Sizes and colours match parts by index. A part beyond the option's size list keeps its
        // own size, and one beyond the colour list is white.
        const auto& size = option->sizes && p < option->sizes->size() ? (*option->sizes)[p]
                                                                      : part.size;
        const engine::Color colour =
            p < option->colours.size() ? option->colours[p] : engine::Color::white();
        // The offset marks the middle of the bottom edge: offset (1, 0) with size (2, 3) spans x 0
        // to 2 and y 0 to 3.
        Box box{part.offset.x - size.x * 0.5f, part.offset.y, part.offset.x + size.x * 0.5f,
                part.offset.y + size.y, part.offset.z, colour};
        minX = std::min(minX, box.left);
        minY = std::min(minY, box.bottom);
        maxX = std::max(maxX, box.right);
        maxY = std::max(maxY, box.top);
        boxes.push_back(box);
    }
    const float extent = std::max(maxX - minX, maxY - minY);
    // Also guards the divisions by extent below.
    if (boxes.empty() || extent <= 0.0f)
        return picture;
    // Smaller depth comes first; the stable sort keeps parts of equal depth in the item's order.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const Box& a, const Box& b) { return a.depth < b.depth; });
    // Padding centres the shorter side. For bounds 2 wide and 4 high, extent is 4 and padX is 1,
    // so x runs from 0.25 to 0.75 while y fills 0 to 1.
    const float padX = (extent - (maxX - minX)) * 0.5f;
    const float padY = (extent - (maxY - minY)) * 0.5f;
    for (const auto& box : boxes) {
        picture.parts.push_back(
            {engine::Vector2((box.left - minX + padX) / extent, (box.bottom - minY + padY) / extent),
             engine::Vector2((box.right - minX + padX) / extent, (box.top - minY + padY) / extent),
             box.colour});
    }
    return picture;
}

}  // namespace korvel::Plovets::UI::Views
