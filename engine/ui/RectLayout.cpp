// Rect transform arithmetic.
#include "engine/ui/RectLayout.h"

namespace engine {

// Turns anchors, pivot, size delta and anchored position into a rectangle and a pivot point, and
// converts the same numbers to and from corner offsets. Nothing is stored here: Compute only reads
// its input, while the two offset setters rewrite size delta and anchored position together so
// that the opposite corner stays put.
RectLayoutResult RectLayout::Compute(const Rect& parentRect, const RectLayoutInput& in) {
    const Vector2 parentMin = parentRect.min();
    const Vector2 parentSize = parentRect.size();
    const Vector2 anchorSpan = in.anchorMax - in.anchorMin;
    // A parent 200 wide with anchors 0.25 to 0.75 and a size delta of 20 gives 100 + 20 = 120.
    const Vector2 size{parentSize.x * anchorSpan.x + in.sizeDelta.x,
                       parentSize.y * anchorSpan.y + in.sizeDelta.y};
    // The pivot sits at the pivot's share of the anchor area, moved by the
    // anchored position.
    const Vector2 anchorRef{in.anchorMin.x + anchorSpan.x * in.pivot.x,
                            in.anchorMin.y + anchorSpan.y * in.pivot.y};
    RectLayoutResult result;
    result.pivotInParent = Vector2{parentMin.x + parentSize.x * anchorRef.x,
                                   parentMin.y + parentSize.y * anchorRef.y} +
                           in.anchoredPosition;
    result.localRect = Rect(-in.pivot.x * size.x, -in.pivot.y * size.y, size.x, size.y);
    return result;
}

Vector2 RectLayout::OffsetMin(const RectLayoutInput& in) {
    return in.anchoredPosition - Vector2::Scale(in.sizeDelta, in.pivot);
}

Vector2 RectLayout::OffsetMax(const RectLayoutInput& in) {
    return in.anchoredPosition + Vector2::Scale(in.sizeDelta, Vector2::one() - in.pivot);
}

void RectLayout::SetOffsetMin(RectLayoutInput& in, Vector2 value) {
    const Vector2 change = value - OffsetMin(in);
    // Moving the lower-left corner by 10 takes 10 off the size; with pivot 0.25 the anchored
    // position then moves by 7.5, which leaves OffsetMax unchanged.
    in.sizeDelta -= change;
    in.anchoredPosition += Vector2::Scale(change, Vector2::one() - in.pivot);
}

void RectLayout::SetOffsetMax(RectLayoutInput& in, Vector2 value) {
    const Vector2 change = value - OffsetMax(in);
    in.sizeDelta += change;
    in.anchoredPosition += Vector2::Scale(change, in.pivot);
}

}  // namespace engine
