// Draws a scene of flat-shaded boxes through a tilted view (TiltedBoxes) as
// part of the world's picture: whoever owns the scene refills the boxes and
// the view before the frame is built; the scene renderer adds their faces
// under the renderer's key, in painter's order among themselves.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawItem.h"
#include "engine/render/TiltedBoxes.h"
#include "engine/render/TiltedView.h"

namespace engine {

class TiltedBoxRenderer : public Component {
public:
    void SetView(const TiltedView& view) { view_ = view; }
    [[nodiscard]] const std::optional<TiltedView>& view() const { return view_; }

    std::vector<TiltedBox>& boxes() { return boxes_; }
    [[nodiscard]] const std::vector<TiltedBox>& boxes() const { return boxes_; }

    // The camera key, layer and order the faces are drawn under.
    [[nodiscard]] const DrawSortKey& key() const { return key_; }
    void SetKey(const DrawSortKey& key) { key_ = key; }
    [[nodiscard]] const TiltedLight& light() const { return light_; }
    void SetLight(const TiltedLight& light) { light_ = light; }

    // Adds the faces to the frame; nothing before a view is set.
    std::size_t AppendDraw(DrawList& list) const {
        return view_ ? TiltedBoxes::Append(list, key_, *view_, boxes_, light_) : 0;
    }

private:
    std::optional<TiltedView> view_;
    std::vector<TiltedBox> boxes_;
    DrawSortKey key_;
    TiltedLight light_;
};

}  // namespace engine
