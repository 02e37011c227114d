// Code-built UI controls.
#include "engine/ui/UiFactory.h"

#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

GameObject& NewUiObject(std::string name, Transform* parent) {
    return GameObject::CreateWithTransform<RectTransform>(std::move(name), parent);
}

// With both anchors on the parent's middle the size delta is the full size, whatever the parent
// measures.
RectTransform& Centred(GameObject& object, Vector2 size) {
    RectTransform& rect = UiFactory::RectOf(object);
    rect.SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(Vector2::zero());
    return rect;
}

DrawColor White() {
    return DrawColor{255, 255, 255, 255};
}

}  // namespace

RectTransform& UiFactory::RectOf(GameObject& object) {
    return object.ReplaceTransform<RectTransform>();
}

GameObject& UiFactory::CreateCanvas(std::string name, Vector2 referenceResolution,
                                    float matchWidthOrHeight, int sortingOrder, Transform* parent) {
    GameObject& object = NewUiObject(std::move(name), parent);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(referenceResolution);
    scaler.SetMatchWidthOrHeight(matchWidthOrHeight);
    object.AddComponent<GraphicRaycaster>();
    return object;
}

RectTransform& UiFactory::CreateRect(std::string name, Transform& parent) {
    RectTransform& rect = RectOf(NewUiObject(std::move(name), &parent));
    // The rectangle follows its parent's size until the caller sets other anchors, as the slider's
    // fill area does.
    rect.Stretch();
    return rect;
}

Image& UiFactory::CreateImage(std::string name, Transform& parent, Vector2 size, Color color) {
    GameObject& object = NewUiObject(std::move(name), &parent);
    Centred(object, size);
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    return image;
}

Image& UiFactory::CreateRoundedImage(std::string name, Transform& parent, Vector2 size, Color color,
                                     float radius, bool shadow) {
    // The name is copied here because it is moved into the sprite below.
    Image& image = CreateImage(name, parent, size, color);
    // A soft, shallow shadow: large panels should float, not sit on a slab.
    image.SetSprite(Sprites::Rounded(std::move(name), radius, White(),
                                     shadow ? DrawColor{0, 0, 0, 40} : DrawColor{0, 0, 0, 0},
                                     0.015f));
    return image;
}

Text& UiFactory::CreateText(std::string name, Transform& parent, std::string text, float fontSize,
                            Color color, TextAlignment alignment) {
    GameObject& object = NewUiObject(std::move(name), &parent);
    // The label fills its parent, so the alignment places the text within the parent's whole
    // rectangle.
    RectOf(object).Stretch();
    Text& label = object.AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    return label;
}

Button& UiFactory::CreateButton(std::string name, Transform& parent, Vector2 size,
                                std::string label, const UiPalette& palette) {
    Image& background = CreateRoundedImage(name, parent, size, palette.accent, 0.5f, false);
    // Replaces the plain sprite just made with one that has the darker accent in the place of the
    // shadow colour. The name is needed for both, so neither call moves it.
    background.SetSprite(Sprites::Rounded(name, 0.5f, White(), ToDrawColor(palette.accentDark)));
    Button& button = background.gameObject().AddComponent<Button>();
    // The press and disabled tints of Selectable act on the background, not on the label.
    button.SetTargetGraphic(&background);
    // The font follows the button's height: a button 100 units high gets a label of size 40.
    Text& text = CreateText("Label", background.transform(), std::move(label), size.y * 0.4f,
                            palette.textOnAccent, TextAlignment::Center);
    text.SetBold(true);
    return button;
}

Slider& UiFactory::CreateSlider(std::string name, Transform& parent, Vector2 size,
                                const UiPalette& palette) {
    GameObject& root = NewUiObject(std::move(name), &parent);
    Centred(root, size);
    // The track is thinner than the handle, which takes the full height: at a height of 50 the
    // track is 18.
    const float trackHeight = size.y * 0.36f;

    Image& track = CreateRoundedImage("Background", root.transform(), size, palette.track, 0.5f);
    // These anchors replace the centred ones from CreateRoundedImage. They span the root's width
    // at mid-height, so a size delta of 0 across means full width, and trackHeight is the actual
    // height.
    RectOf(track.gameObject()).SetAnchors(Vector2(0.0f, 0.5f), Vector2(1.0f, 0.5f));
    RectOf(track.gameObject()).SetSizeDelta(Vector2(0.0f, trackHeight));

    RectTransform& fillArea = CreateRect("Fill Area", root.transform());
    // The same geometry as the track, so a full fill covers the track exactly.
    fillArea.SetAnchors(Vector2(0.0f, 0.5f), Vector2(1.0f, 0.5f));
    fillArea.SetSizeDelta(Vector2(0.0f, trackHeight));
    Image& fill = CreateRoundedImage("Fill", fillArea, Vector2::zero(), palette.accent, 0.5f);
    // With no size of its own the fill matches its anchors exactly, and those are what
    // Slider::UpdateVisuals moves.
    RectOf(fill.gameObject()).SetSizeDelta(Vector2::zero());

    // The handle's centre travels from one end of the track to the other,
    // kept half a handle inside so it never hangs over the ends.
    const float handleSize = size.y;
    RectTransform& slideArea = CreateRect("Handle Slide Area", root.transform());
    // For a slider of 300 by 40 the area is inset by 20 on each side, so the handle's centre runs
    // from 20 to 280. Slider::SetFromPointer measures presses in this area too, because it is the
    // handle's parent.
    slideArea.Stretch(Vector2(handleSize * 0.5f, 0.0f), Vector2(handleSize * 0.5f, 0.0f));
    GameObject& handleObject = NewUiObject("Handle", &slideArea);
    RectTransform& handleRect = RectOf(handleObject);
    // Only the width is given: the slider anchors the handle over the area's full height, so a
    // height delta of 0 makes it as high as it is wide.
    handleRect.SetSizeDelta(Vector2(handleSize, 0.0f));
    Image& handle = handleObject.AddComponent<Image>();
    handle.SetSprite(Sprites::Circle("Handle", White(), DrawColor{0, 0, 0, 50}));
    handle.SetColor(Color::white());

    Slider& slider = root.AddComponent<Slider>();
    // The handle alone shows the pressed and disabled tints; track and fill keep their colours.
    slider.SetTargetGraphic(&handle);
    // Each of these two setters updates the visuals, so fill and handle already stand at the
    // starting value when the slider is returned.
    slider.SetFillRect(&RectOf(fill.gameObject()));
    slider.SetHandleRect(&handleRect);
    return slider;
}

Toggle& UiFactory::CreateToggle(std::string name, Transform& parent, Vector2 size,
                                std::string label, const UiPalette& palette) {
    GameObject& root = NewUiObject(std::move(name), &parent);
    Centred(root, size);
    // The check box is a square as high as the whole control; the rest of the width is left to the
    // label.
    const float box = size.y;
    Image& background =
        CreateRoundedImage("Background", root.transform(), Vector2(box, box), palette.track, 0.28f);
    RectTransform& bgRect = RectOf(background.gameObject());
    // Anchor and pivot both lie on the left edge, so with the zero position from Centred the box
    // starts exactly at the root's left side.
    bgRect.SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    bgRect.SetPivot(Vector2(0.0f, 0.5f));
    // The mark stays centred in the box at 62 percent of its side: 31 in a box of 50.
    Image& check = CreateRoundedImage("Checkmark", background.transform(),
                                      Vector2(box * 0.62f, box * 0.62f), palette.accent, 0.28f);
    Text& text = CreateText("Label", root.transform(), std::move(label), box * 0.5f, palette.text,
                            TextAlignment::Left);
    // Moves only the label's left edge, past the box and a gap: with a box of 50 the text starts
    // at 67.5, which leaves 17.5 between them.
    RectOf(text.gameObject()).SetOffsetMin(Vector2(box * 1.35f, 0.0f));
    // Needed because the constructor of Text turns raycasts off.
    text.SetRaycastTarget(true);  // a click on the label flips the toggle too

    Toggle& toggle = root.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&background);
    // Applies the state at once: a new toggle is off, so its checkmark starts hidden.
    toggle.SetGraphic(&check);
    return toggle;
}

ScrollRect& UiFactory::CreateScrollView(std::string name, Transform& parent, Vector2 size,
                                        const UiPalette& palette) {
    Image& frame = CreateRoundedImage(std::move(name), parent, size, palette.track, 0.06f);
    GameObject& root = frame.gameObject();

    RectTransform& viewport = CreateRect("Viewport", root.transform());
    // Keeps the rows 8 units inside the frame, so the mask clips them before they reach its
    // rounded border.
    viewport.Stretch(Vector2(8.0f, 8.0f), Vector2(8.0f, 8.0f));
    viewport.gameObject().AddComponent<RectMask2D>();

    GameObject& contentObject = NewUiObject("Content", &viewport);
    RectTransform& content = RectOf(contentObject);
    // Content is tied to the viewport's top edge across its full width, and the top pivot makes it
    // grow downwards as rows are added.
    content.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    content.SetPivot(Vector2(0.5f, 1.0f));
    // A width delta of 0 means the viewport's width. The height starts at 0 and is left to the
    // size fitter, which takes it from the layout group's preferred height.
    content.SetSizeDelta(Vector2(0.0f, 0.0f));
    VerticalLayoutGroup& layout = contentObject.AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(8.0f);
    // Rows are not stretched to share out spare height.
    layout.SetChildForceExpandHeight(false);
    contentObject.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);

    ScrollRect& scroll = root.AddComponent<ScrollRect>();
    // The scroll view sits on the frame, while the viewport and the content it moves are separate
    // objects below it, so frame and mask stay still during scrolling.
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    return scroll;
}

}  // namespace engine
