// The template builders' shared pieces.
#include "game/UI/Templates/TemplateParts.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/Settings/SettingsSwitch.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates::TemplateParts {

using engine::Color;
using engine::UiFactory;
using engine::Vector2;

// Builds the small parts that the screen templates are put together from: placed rectangles,
// texts, shapes, buttons, switches and a notification line. Place underlies much of it. It uses
// one point as both anchors and pivot, so the offset runs from that point of the parent to the
// same point of the part: with (1, 1) and (-10, -10), the part's top-right corner lies 10 units
// inside the parent's. Words and Shape ignore presses, while the button builders put a Button on
// their background image and leave the handler to the caller.
engine::RectTransform& Place(engine::Component& part, Vector2 anchor, Vector2 size,
                             Vector2 offset) {
    engine::RectTransform& rect = UiFactory::RectOf(part.gameObject());
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

// An empty rectangle of one unit that marks a position, for callers that need a place and not a
// picture. Anchor and offset work as in Place.
engine::RectTransform& Point(engine::Transform& parent, const char* name, Vector2 anchor,
                             Vector2 offset) {
    engine::RectTransform& rect = UiFactory::CreateRect(name, parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(Vector2(1.0f, 1.0f));
    rect.SetAnchoredPosition(offset);
    return rect;
}

// Centred text that keeps the factory's raycast setting; Words is the variant that lets presses
// through. It sets no position, so callers that need one pass the result to Place.
engine::Text& Label(engine::Transform& parent, const char* name, std::string text, float size,
                    Color color, engine::FontFace face, bool bold) {
    engine::Text& label = UiFactory::CreateText(name, parent, std::move(text), size, color,
                                                engine::TextAlignment::Center);
    label.SetFace(face);
    label.SetBold(bold);
    return label;
}

// Adds the image to the given object itself and not to a child, so the colour covers that object's
// own rectangle.
engine::Image& Background(engine::GameObject& root, Color color) {
    engine::Image& image = root.AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

engine::Image& BottomBand(engine::Transform& parent, const char* name, float height,
                          const UiTheme& t) {
    engine::Image& band = UiFactory::CreateImage(name, parent, Vector2::zero(), t.Palette.Surface);
    engine::RectTransform& bandRect = UiFactory::RectOf(band.gameObject());
    // The band spans the parent's bottom edge. Its width delta of zero means the full width, which
    // is why the image can be created with a zero size first.
    bandRect.SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f));
    bandRect.SetPivot(Vector2(0.5f, 0.0f));
    bandRect.SetSizeDelta(Vector2(0.0f, height));
    bandRect.SetAnchoredPosition(Vector2::zero());
    engine::Image& edge =
        UiFactory::CreateImage("Edge", band.transform(), Vector2::zero(), t.Palette.Track);
    engine::RectTransform& edgeRect = UiFactory::RectOf(edge.gameObject());
    edgeRect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    edgeRect.SetPivot(Vector2(0.5f, 1.0f));
    edgeRect.SetSizeDelta(Vector2(0.0f, 4.0f));
    edgeRect.SetAnchoredPosition(Vector2::zero());
    return band;
}

engine::Button& CloseButton(engine::Image& card, const UiTheme& t) {
    // Sized from the theme's button height: a height of 120 gives a square of 96, set half a
    // padding inside the card's top-right corner.
    const float closeSize = t.Sizes.ButtonHeight * 0.8f;
    engine::Image& closeImage = UiFactory::CreateRoundedImage(
        "CloseButton", card.transform(), Vector2(closeSize, closeSize), t.Palette.Track, 0.5f);
    Place(closeImage, Vector2(1.0f, 1.0f), Vector2(closeSize, closeSize),
          Vector2(-t.Sizes.Padding * 0.5f, -t.Sizes.Padding * 0.5f));
    Label(closeImage.transform(), "Icon", t.Icon("close"), t.Sizes.IconFontSize * 0.8f,
          t.Palette.Text, engine::FontFace::Icons);
    auto& close = closeImage.gameObject().AddComponent<engine::Button>();
    close.SetTargetGraphic(&closeImage);
    return close;
}

engine::Button& PillButton(engine::Transform& parent, const char* name, std::string text,
                           Vector2 anchor, Vector2 size, Vector2 offset, Color fill,
                           Color textColor, const UiTheme& t) {
    engine::Image& image = UiFactory::CreateRoundedImage(name, parent, size, fill, 0.5f);
    Place(image, anchor, size, offset);
    // The child's name is part of the contract. Panels that change the text later look it up as
    // "Label", so renaming it would leave them without their text.
    Label(image.transform(), "Label", std::move(text), t.Sizes.ButtonFontSize * 0.85f, textColor,
          engine::FontFace::Display, true);
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

// The "off" image is the track and carries the Toggle; the "on" image lies over it at the same
// size as the toggle's graphic. The "on" image and the knob ignore raycasts, so a press anywhere
// on the switch reaches the track.
engine::Toggle& Switch(engine::Transform& line, Vector2 track, const UiTheme& t) {
    engine::Image& off = UiFactory::CreateRoundedImage("Switch", line, track, t.Palette.Track, 0.5f);
    Place(off, Vector2(1.0f, 0.5f), track);
    engine::Image& on =
        UiFactory::CreateRoundedImage("On", off.transform(), track, t.Palette.Primary, 0.5f);
    on.SetRaycastTarget(false);
    const float knobSize = track.y * 0.8f;
    engine::Image& knob = UiFactory::CreateRoundedImage(
        "Knob", off.transform(), Vector2(knobSize, knobSize), t.Palette.Surface, 0.5f, true);
    knob.SetRaycastTarget(false);
    Place(knob, Vector2(0.5f, 0.5f), Vector2(knobSize, knobSize));
    auto& toggle = off.gameObject().AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&off);
    toggle.SetGraphic(&on);
    auto& view = off.gameObject().AddComponent<Elements::Settings::SettingsSwitch>();
    view.toggle = &toggle;
    view.knob = &UiFactory::RectOf(knob.gameObject());
    // For a track of 150 x 62 this is 44. The knob is 62 * 0.8 = 49.6 wide, so 44 units from the
    // middle its edge is at 68.8 of 75. The 6.2 left over equals the margin above and below the
    // knob.
    view.travel = (track.x - track.y) * 0.5f;
    return toggle;
}

engine::Toggle& SwitchRow(engine::Transform& parent, const char* name, const char* icon,
                          std::string text, float top, float width, float rowHeight,
                          const UiTheme& t) {
    engine::RectTransform& line = UiFactory::CreateRect(name, parent);
    // The caller gives `top` as a positive distance down from the parent's top, and the sign is
    // turned here.
    Place(line, Vector2(0.5f, 1.0f), Vector2(width, rowHeight), Vector2(0.0f, -top));
    // The track's size follows from the row's height: a row of 100 gives a switch of 150 x 62.
    const Vector2 track(rowHeight * 1.5f, rowHeight * 0.62f);
    engine::Text& glyph = Label(line, "Icon", t.Icon(icon), t.Sizes.IconFontSize,
                                t.Palette.Primary, engine::FontFace::Icons);
    Place(glyph, Vector2(0.0f, 0.5f), Vector2(rowHeight, rowHeight));
    engine::Text& label = Label(line, "Label", std::move(text), t.Sizes.BodyFontSize,
                                t.Palette.Text, engine::FontFace::Display);
    // Label centres its text, so the row sets left alignment afterwards to make the captions of
    // several rows start in one column.
    label.SetAlignment(engine::TextAlignment::Left);
    Place(label, Vector2(0.0f, 0.5f), Vector2(width - rowHeight - track.x, rowHeight),
          Vector2(rowHeight * 1.1f, 0.0f));
    return Switch(line, track, t);
}

engine::Text& Words(engine::Transform& parent, const char* name, std::string text, float size,
                    engine::Color color, bool bold, engine::FontFace face) {
    engine::Text& label = engine::UiFactory::CreateText(name, parent, std::move(text), size, color,
                                                        engine::TextAlignment::Center);
    label.SetFace(face);
    label.SetBold(bold);
    // Text laid over a button must not catch the press meant for the image beneath it.
    label.SetRaycastTarget(false);
    return label;
}

engine::Image& Shape(engine::Transform& parent, const char* name, engine::Vector2 size,
                     engine::Color color, float radius, bool shadow) {
    engine::Image& image =
        engine::UiFactory::CreateRoundedImage(name, parent, size, color, radius, shadow);
    // For decoration such as badges and tracks. An image that is to be pressed should come from
    // the factory directly, since this one lets presses through.
    image.SetRaycastTarget(false);
    return image;
}

// A rounded button with an icon and, when given, a label beside it.
engine::Button& IconButton(engine::Transform& parent, const char* name, Vector2 size, Color fill,
                           Color ink, const UiTheme& t, const std::string& icon,
                           const std::string& label) {
    engine::Image& image = UiFactory::CreateRoundedImage(name, parent, size, fill, 0.5f, true);
    // With no label the icon is left where the factory puts it; the two-part layout below is for a
    // button with words.
    if (label.empty()) {
        Words(image.transform(), "Icon", t.Icon(icon), t.Sizes.IconFontSize, ink, false,
              engine::FontFace::Icons);
    } else {
        const float iconWidth = t.Sizes.IconFontSize * 1.1f;
        engine::Text& glyph = Words(image.transform(), "Icon", t.Icon(icon),
                                    t.Sizes.IconFontSize * 0.85f, ink, false,
                                    engine::FontFace::Icons);
        engine::Text& text =
            Words(image.transform(), "Label", label, t.Sizes.ButtonFontSize, ink, true);
        // The text gets what remains after the icon and one padding. The button must be wider than
        // those two together, or this width turns negative.
        const float textWidth = size.x - iconWidth - t.Sizes.Padding;
        // Centres the pair on the button. With a width of 400, an icon of 55 and a padding of 40,
        // the text is 305 wide and start is -180. The icon's middle is then at -152.5 and the
        // text's at 27.5, with 20 units free at either end.
        const float start = -(iconWidth + textWidth) * 0.5f;
        UiTemplates::PlaceAt(glyph.gameObject(), Vector2(0.5f, 0.5f), Vector2(iconWidth, size.y),
           Vector2(start + iconWidth * 0.5f, 0.0f))
            .SetPivot(Vector2(0.5f, 0.5f));
        UiTemplates::PlaceAt(text.gameObject(), Vector2(0.5f, 0.5f), Vector2(textWidth, size.y),
           Vector2(start + iconWidth + textWidth * 0.5f, 0.0f))
            .SetPivot(Vector2(0.5f, 0.5f));
    }
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

// A task the player can afford waits in the bookstore: the "!" dot on a button's corner,
// hidden until the screen shows it.
engine::GameObject& TaskNotificationDot(engine::Transform& button, const UiTheme& t) {
    const float dot = 52.0f;
    engine::Image& notice = Shape(button, "TaskNotification", Vector2(dot, dot), t.Palette.Accent,
                                  0.5f, true);
    // Moves the dot 10 units right and 14 up, so that it sticks out over the button's corner.
    UiTemplates::PlaceAt(notice.gameObject(), Vector2(1.0f, 1.0f), Vector2(dot, dot),
                         Vector2(10.0f, 14.0f));
    Words(notice.transform(), "Mark", "!", t.Sizes.SmallFontSize, t.Palette.TextOnPrimary, true);
    notice.gameObject().SetActive(false);
    return notice.gameObject();
}

NotificationLine NotificationMessageLine(engine::Transform& parent, const std::string& trigger,
                                         float fontSize, const UiTheme& t) {
    engine::Text& message = Label(parent, "NotificationMessage", "", fontSize, t.Palette.Danger,
                                  engine::FontFace::Display, true);
    // The line starts switched off, without text or position. The caller has to place it, fill it
    // and activate it before the trigger has something to show.
    message.gameObject().SetActive(false);
    auto& animator = message.gameObject().AddComponent<engine::Animator>();
    engine::Handle<engine::GameObject> target = message.gameObject();
    auto scale = [target](float s) {
        // The handle is resolved at each step, so the animation does nothing once the message
        // object is gone.
        if (auto* m = target.Get())
            m->transform().SetLocalScale(engine::Vector3(s, s, 1.0f));
    };
    animator.AddState({"Idle", 0.0f, true, "", [scale](engine::GameObject&, float) { scale(1.0f); }});
    animator.AddState({trigger, 0.4f, false, "Idle", [scale](engine::GameObject&, float p) {
                           // One pulse in 0.4 seconds: the scale is 1 at p = 0, 1.075 at 0.25,
                           // 1.15 at 0.5 and 1 again at the end. The max keeps the scale from
                           // falling below 1 if p leaves the range 0 to 1.
                           scale(1.0f + 0.15f * std::max(0.0f, 1.0f - std::abs(2.0f * p - 1.0f)));
                       }});
    // The state carries the trigger's own name, so the caller's string serves for both and has to
    // match what is fired later.
    animator.AddTransition(trigger, "", trigger);
    animator.SetDefaultState("Idle");
    return {message, animator};
}

}  // namespace korvel::Plovets::UI::Templates::TemplateParts
