// Layout groups over rect transforms.
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Connects rect transforms to the arithmetic in LinearLayout. Arrange collects the children that
// take part, measures them with SizesOf and writes the computed rects back; PreferredSize takes
// the same first two steps but moves nothing. The two share their child list, so a measured size
// covers the same children that get placed.
void LayoutGroup::Awake() {
    gameObject().ReplaceTransform<RectTransform>();
}

namespace {

// The registry bits of what a group asks its children, for a bit test in
// place of a cast per component (the UI arranges every frame).
struct ChildBits {
    explicit ChildBits(const GameObject& object)
        : elements(World::Of(object).RegistryBit<LayoutElement>()),
          groups(World::Of(object).RegistryBit<LayoutGroup>()) {}
    std::uint32_t elements;
    std::uint32_t groups;
};

}  // namespace

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> result;
    const ChildBits bits(gameObject());
    for (Transform* child : transform().children()) {
        auto* rect = RectTransform::Of(child);
        // Tests the child's own active flag, so measuring also works while a parent is inactive.
        if (rect == nullptr || !child->gameObject().activeSelf()) {
            continue;
        }
        const auto* element = World::FirstOn<LayoutElement>(child->gameObject(), bits.elements);
        // A disabled element counts as absent, so its child is laid out even with ignoreLayout
        // set.
        if (element != nullptr && element->enabled() && element->ignoreLayout()) {
            continue;
        }
        result.push_back(rect);
    }
    return result;
}

// Gathers sizes in rising priority: a nested group's preferred size, then the values set on an
// enabled LayoutElement, then the minimum as a floor. Through PreferredSize this recurses down
// nested groups.
LayoutChildSizes LayoutGroup::SizesOf(RectTransform& child) {
    LayoutChildSizes sizes;
    // On an axis the group doesn't control, LinearLayout hands this size back, so it holds steady
    // from frame to frame.
    sizes.current = child.rect().size();
    const GameObject& object = child.gameObject();
    const ChildBits bits(object);
    // A nested group asks for what its own children need.
    if (const auto* nested = World::FirstOn<LayoutGroup>(object, bits.groups)) {
        sizes.preferred = nested->PreferredSize();
    }
    if (const auto* e = World::FirstOn<LayoutElement>(object, bits.elements);
        e != nullptr && e->enabled()) {
        // Zero is a real wish and replaces the value; negative leaves it alone.
        if (e->minWidth() >= 0)
            sizes.min.x = e->minWidth();
        if (e->minHeight() >= 0)
            sizes.min.y = e->minHeight();
        if (e->preferredWidth() >= 0)
            sizes.preferred.x = e->preferredWidth();
        if (e->preferredHeight() >= 0)
            sizes.preferred.y = e->preferredHeight();
        if (e->flexibleWidth() >= 0)
            sizes.flexible.x = e->flexibleWidth();
        if (e->flexibleHeight() >= 0)
            sizes.flexible.y = e->flexibleHeight();
    }
    // Runs after the overrides so that a preferred width of 50 with a minimum of 80 becomes 80.
    sizes.preferred = Vector2::Max(sizes.preferred, sizes.min);
    return sizes;
}

void LayoutGroup::Arrange() {
    auto* self = RectTransform::Of(&transform());
    if (self == nullptr) {
        return;
    }
    const std::vector<RectTransform*> children = LaidOutChildren();
    std::vector<LayoutChildSizes> sizes;
    sizes.reserve(children.size());
    for (RectTransform* child : children) {
        // Sizes are all read before the loop below changes a child.
        sizes.push_back(SizesOf(*child));
    }
    const Rect own = self->rect();
    const std::vector<Rect> placed = LinearLayout::Arrange(own.size(), settings_, sizes);
    // Rects come back in child order even when the arrangement is reversed, so one index serves
    // both lists.
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const Rect& r = placed[i];
        // Anchored to the top-left corner; container space reads y downwards.
        const Vector2 pivot = child.pivot();
        // Both anchors sit on one point, so the size delta below is the child's whole size and
        // doesn't follow the parent's.
        child.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
        child.SetSizeDelta(r.size());
        // The position is that of the pivot, with y negated because anchored y points up. A rect
        // at (10, 20) sized 100x40 with a centred pivot goes to (60, -40).
        child.SetAnchoredPosition(
            Vector2(r.x + r.width * pivot.x, -(r.y + r.height * (1.0f - pivot.y))));
    }
}

Vector2 LayoutGroup::PreferredSize() const {
    std::vector<LayoutChildSizes> sizes;
    for (RectTransform* child : LaidOutChildren()) {
        sizes.push_back(SizesOf(*child));
    }
    return LinearLayout::Preferred(settings_, sizes);
}

}  // namespace engine
