// Arranges the active children of its object in a row (horizontal) or a
// column (vertical), with padding, spacing and alignment; children may state
// their sizes with a LayoutElement. The UI pass re-arranges every frame, so
// changing spacing or adding a child shows on the next frame.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LinearLayout.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
public:
    const LayoutPadding& padding() const { return settings_.padding; }
    void SetPadding(const LayoutPadding& padding) { settings_.padding = padding; }
    float spacing() const { return settings_.spacing; }
    void SetSpacing(float spacing) { settings_.spacing = spacing; }
    TextAnchor childAlignment() const { return settings_.childAlignment; }
    void SetChildAlignment(TextAnchor anchor) { settings_.childAlignment = anchor; }
    bool childControlWidth() const { return settings_.controlWidth; }
    void SetChildControlWidth(bool v) { settings_.controlWidth = v; }
    bool childControlHeight() const { return settings_.controlHeight; }
    void SetChildControlHeight(bool v) { settings_.controlHeight = v; }
    bool childForceExpandWidth() const { return settings_.forceExpandWidth; }
    void SetChildForceExpandWidth(bool v) { settings_.forceExpandWidth = v; }
    bool childForceExpandHeight() const { return settings_.forceExpandHeight; }
    void SetChildForceExpandHeight(bool v) { settings_.forceExpandHeight = v; }
    bool reverseArrangement() const { return settings_.reverseArrangement; }
    void SetReverseArrangement(bool v) { settings_.reverseArrangement = v; }

    // Places the children now.
    void Arrange();
    // The size the children ask for, padding included.
    Vector2 PreferredSize() const;

protected:
    explicit LayoutGroup(bool vertical) { settings_.vertical = vertical; }
    void Awake() override;

private:
    std::vector<RectTransform*> LaidOutChildren() const;
    static LayoutChildSizes SizesOf(RectTransform& child);

    LinearLayoutSettings settings_;
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace engine
