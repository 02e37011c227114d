// Building UI in code: a canvas, and the usual controls assembled from the
// basic parts (images, labels, rect transforms) with a consistent look. A
// screen or a template builder calls these under its root and then adjusts
// anchors and colours as it needs.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawItem.h"

namespace engine {

class Button;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

struct UiPalette {
    Color panel = Color::FromBytes(250, 246, 238);
    Color accent = Color::FromBytes(66, 133, 244);
    Color accentDark = Color::FromBytes(44, 98, 190);
    Color track = Color::FromBytes(222, 216, 206);
    Color text = Color::FromBytes(52, 48, 60);
    Color textOnAccent = Color::white();
    Color shadow = Color(0.0f, 0.0f, 0.0f, 0.16f);
};

class UiFactory {
public:
    // A screen-space root canvas with a scaler and a raycaster.
    static GameObject& CreateCanvas(std::string name, Vector2 referenceResolution,
                                    float matchWidthOrHeight = 1.0f, int sortingOrder = 0,
                                    Transform* parent = nullptr);
    // An empty UI object stretched over its parent.
    static RectTransform& CreateRect(std::string name, Transform& parent);
    // Centred in the parent at the given size.
    static Image& CreateImage(std::string name, Transform& parent, Vector2 size, Color color);
    static Image& CreateRoundedImage(std::string name, Transform& parent, Vector2 size, Color color,
                                     float radius = 0.18f, bool shadow = false);
    static Text& CreateText(std::string name, Transform& parent, std::string text, float fontSize,
                            Color color, TextAlignment alignment = TextAlignment::Center);
    // A rounded button with a centred bold label (child "Label").
    static Button& CreateButton(std::string name, Transform& parent, Vector2 size,
                                std::string label, const UiPalette& palette = {});
    // A horizontal slider: "Background" track, "Fill Area/Fill", "Handle Slide Area/Handle".
    static Slider& CreateSlider(std::string name, Transform& parent, Vector2 size,
                                const UiPalette& palette = {});
    // A switch-like check box ("Background", "Background/Checkmark") and a label.
    static Toggle& CreateToggle(std::string name, Transform& parent, Vector2 size,
                                std::string label, const UiPalette& palette = {});
    // A vertical scroll view: "Viewport" (clipping) holding "Content", which
    // carries a vertical layout group; rows go under the content.
    static ScrollRect& CreateScrollView(std::string name, Transform& parent, Vector2 size,
                                        const UiPalette& palette = {});

    static RectTransform& RectOf(GameObject& object);
};

}  // namespace engine
