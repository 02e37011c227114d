// A small scene of every kind of control, used by the UI tests and the
// window test (it is not part of the game): a panel holding a title, a
// label, a button, a slider, a toggle and a scroll list.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace engine::testing {

struct WidgetScene {
    // The panel's anchors: the middle 80% of the width, 15%..85% of the height.
    static constexpr float kPanelLeft = 0.1f;
    static constexpr float kPanelRight = 0.9f;
    static constexpr float kPanelBottom = 0.15f;
    static constexpr float kPanelTop = 0.85f;
    static constexpr int kRows = 12;

    Handle<GameObject> canvas;
    Handle<RectTransform> panel;
    Handle<Image> panelImage;
    Handle<Text> label;
    Handle<Button> button;
    Handle<Slider> slider;
    Handle<Toggle> toggle;
    Handle<ScrollRect> scroll;
    int clicks = 0;

    // Builds the scene in the running engine's world. The button counts its
    // clicks into `clicks` and shows the count in the label.
    void Build();
};

}  // namespace engine::testing
