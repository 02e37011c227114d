// Row and column arrangement.
#include "engine/ui/LinearLayout.h"

#include <algorithm>

namespace engine {

namespace {

// Computes row and column layouts from plain sizes, without touching any object. Both entry points
// name a main axis (x for rows, y for columns) and a cross axis, and the axis helpers let one
// piece of code serve both directions. Arrange first settles a cell length per child along the
// main axis, then places each child in its cell and across it; Preferred adds up what the children
// ask for.
float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

// Gives 0, 0.5 or 1 for start, middle or end. It relies on the anchors being numbered row by row
// in threes: index 5 is column 2, row 1, so 1 across and 0.5 down.
float AlignFactor(TextAnchor anchor, int axis) {
    const int index = static_cast<int>(anchor);
    const int column = index % 3;  // left, centre, right
    const int row = index / 3;     // upper, middle, lower (y down)
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

}  // namespace

std::vector<Rect> LinearLayout::Arrange(Vector2 containerSize, const LinearLayoutSettings& s,
                                        const std::vector<LayoutChildSizes>& children) {
    const int main = s.vertical ? 1 : 0;
    const int cross = 1 - main;
    const bool controlMain = main == 0 ? s.controlWidth : s.controlHeight;
    const bool controlCross = cross == 0 ? s.controlWidth : s.controlHeight;
    const bool expandMain = main == 0 ? s.forceExpandWidth : s.forceExpandHeight;
    const bool expandCross = cross == 0 ? s.forceExpandWidth : s.forceExpandHeight;
    const Vector2 start{s.padding.left, s.padding.top};
    const Vector2 available{containerSize.x - s.padding.left - s.padding.right,
                            containerSize.y - s.padding.top - s.padding.bottom};
    const std::size_t n = children.size();
    // Also protects n - 1 below, which is unsigned and would wrap round at zero.
    if (n == 0) {
        return {};
    }

    // Main axis: every child gets a cell; cells share what is left over by
    // weight, or shrink from preferred towards minimum when space is short.
    std::vector<float> base(n), weight(n), minimum(n);
    float baseTotal = 0.0f, minTotal = 0.0f, weightTotal = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const LayoutChildSizes& c = children[i];
        // Without control of this axis the current size is both base and minimum, so the cell
        // can't shrink below it.
        minimum[i] = controlMain ? Axis(c.min, main) : Axis(c.current, main);
        base[i] =
            controlMain ? std::max(Axis(c.preferred, main), minimum[i]) : Axis(c.current, main);
        const float flexible = Axis(c.flexible, main);
        // A flexible size of zero or less counts as unset, leaving the weight to the force-expand
        // setting.
        weight[i] = flexible > 0.0f ? flexible : (expandMain ? 1.0f : 0.0f);
        baseTotal += base[i];
        minTotal += minimum[i];
        weightTotal += weight[i];
    }
    const float spacingTotal = s.spacing * static_cast<float>(n - 1);
    const float room = Axis(available, main) - spacingTotal;
    std::vector<float> cell = base;
    float leftover = room - baseTotal;
    if (leftover > 0.0f && weightTotal > 0.0f) {
        for (std::size_t i = 0; i < n; ++i) {
            // With 100 left over and weights 1 and 3, two cells of 100 become 125 and 175.
            cell[i] += leftover * weight[i] / weightTotal;
        }
        leftover = 0.0f;
    } else if (leftover < 0.0f && controlMain && baseTotal > minTotal) {
        // Minimums 50 and 50, bases 100 and 150, room 175: t is 75 / 150 = 0.5, giving cells of 75
        // and 100. Below the total minimum t stays at 0 and the row overflows.
        const float t = std::clamp((room - minTotal) / (baseTotal - minTotal), 0.0f, 1.0f);
        for (std::size_t i = 0; i < n; ++i) {
            cell[i] = minimum[i] + (base[i] - minimum[i]) * t;
        }
        leftover = 0.0f;
    }
    // Space remains here only when no child had weight; alignment then shifts the whole row. A
    // negative leftover counts as 0, so an overflowing row still begins at the padding.
    float position =
        Axis(start, main) + std::max(leftover, 0.0f) * AlignFactor(s.childAlignment, main);

    std::vector<Rect> rects(n);
    for (std::size_t k = 0; k < n; ++k) {
        // Reversal changes the order of placement alone; the result is still stored under the
        // child's own index.
        const std::size_t i = s.reverseArrangement ? n - 1 - k : k;
        const LayoutChildSizes& c = children[i];
        Vector2 size;
        Vector2 at;
        const float mainSize = controlMain ? cell[i] : Axis(c.current, main);
        SetAxis(size, main, mainSize);
        // An uncontrolled child keeps its size inside a wider cell: 100 in a cell of 150, centred,
        // moves in by 25.
        SetAxis(at, main, position + (cell[i] - mainSize) * AlignFactor(s.childAlignment, main));
        position += cell[i] + s.spacing;

        const float room2 = Axis(available, cross);
        float crossSize = Axis(c.current, cross);
        if (controlCross) {
            const bool fill = expandCross || Axis(c.flexible, cross) > 0.0f;
            // The minimum is applied last and wins over the room: preferred 120, room 80 and
            // minimum 100 give 100.
            crossSize = std::max(fill ? room2 : std::min(Axis(c.preferred, cross), room2),
                                 Axis(c.min, cross));
        }
        SetAxis(size, cross, crossSize);
        // The difference may be negative here: a centred child of 100 in a room of 80 starts 10
        // before the padding edge.
        SetAxis(at, cross,
                Axis(start, cross) + (room2 - crossSize) * AlignFactor(s.childAlignment, cross));
        rects[i] = Rect(at, size);
    }
    return rects;
}

Vector2 LinearLayout::Preferred(const LinearLayoutSettings& s,
                                const std::vector<LayoutChildSizes>& children) {
    const int main = s.vertical ? 1 : 0;
    const int cross = 1 - main;
    float mainTotal = 0.0f, crossMax = 0.0f;
    for (const LayoutChildSizes& c : children) {
        // The same floor as in Arrange, so a minimum above the preferred size is counted in full.
        mainTotal += std::max(Axis(c.preferred, main), Axis(c.min, main));
        crossMax = std::max(crossMax, std::max(Axis(c.preferred, cross), Axis(c.min, cross)));
    }
    // Spacing lies between children, so one child adds none; an empty list is skipped and yields
    // just the padding.
    if (!children.empty()) {
        mainTotal += s.spacing * static_cast<float>(children.size() - 1);
    }
    Vector2 size;
    const float padMain =
        main == 0 ? s.padding.left + s.padding.right : s.padding.top + s.padding.bottom;
    const float padCross =
        main == 0 ? s.padding.top + s.padding.bottom : s.padding.left + s.padding.right;
    SetAxis(size, main, mainTotal + padMain);
    SetAxis(size, cross, crossMax + padCross);
    return size;
}

}  // namespace engine
