// The small pieces every template builder is made of: a placed rectangle, a
// themed label, a background, the round close button and the on/off switch.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/Settings/SettingsSwitch.h"
#include "game/UI/Theme/UiTheme.h"

namespace korvel::Plovets::UI::Templates::Parts {

// A rectangle of the given size at a point of its parent (anchor = pivot).
inline engine::RectTransform& Place(engine::Component& part, engine::Vector2 anchor,
                                    engine::Vector2 size,
                                    engine::Vector2 offset = engine::Vector2::zero()) {
    // Anchor and pivot are the same point, so a zero offset puts the part flush against it: (1, 1)
    // makes its top-right corner meet the parent's. Positive y goes up, so a part hung from a top
    // edge takes a negative y offset.
    engine::RectTransform& rect = engine::UiFactory::RectOf(part.gameObject());
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

inline engine::Text& Label(engine::Transform& parent, const char* name, std::string text,
                           float size, engine::Color color, engine::FontFace face,
                           bool bold = false) {
    // The text is centred in its rectangle but not placed here, so a caller that needs a certain
    // box calls Place on the result.
    engine::Text& label = engine::UiFactory::CreateText(name, parent, std::move(text), size, color,
                                                        engine::TextAlignment::Center);
    label.SetFace(face);
    label.SetBold(bold);
    return label;
}

inline engine::Image& Background(engine::GameObject& root, engine::Color color) {
    engine::Image& image = root.AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

// The round close button in a card's top-right corner.
inline engine::Button& CloseButton(engine::Image& card, const UiTheme& t) {
    using engine::Vector2;
    const float closeSize = t.Sizes.ButtonHeight * 0.8f;
    engine::Image& closeImage = engine::UiFactory::CreateRoundedImage(
        "CloseButton", card.transform(), Vector2(closeSize, closeSize), t.Palette.Track, 0.5f);
    // The negative offsets pull the button in from the corner. With a Padding of 40 it sits 20
    // from the card's right edge and 20 from its top.
    Place(closeImage, Vector2(1.0f, 1.0f), Vector2(closeSize, closeSize),
          Vector2(-t.Sizes.Padding * 0.5f, -t.Sizes.Padding * 0.5f));
    // The icon is drawn as text, so it needs the Icons face for the theme's string to show as a
    // symbol.
    Label(closeImage.transform(), "Icon", t.Icon("close"), t.Sizes.IconFontSize * 0.8f,
          t.Palette.Text, engine::FontFace::Icons);
    // No handler is subscribed here. The caller adds its own to onClick of the returned button.
    auto& close = closeImage.gameObject().AddComponent<engine::Button>();
    close.SetTargetGraphic(&closeImage);
    return close;
}

// An on/off switch of the given track size at the right end of its line.
inline engine::Toggle& Switch(engine::Transform& line, engine::Vector2 track, const UiTheme& t) {
    using engine::Vector2;
    engine::Image& off =
        engine::UiFactory::CreateRoundedImage("Switch", line, track, t.Palette.Track, 0.5f);
    Place(off, Vector2(1.0f, 0.5f), track);
    engine::Image& on = engine::UiFactory::CreateRoundedImage("On", off.transform(), track,
                                                              t.Palette.Primary, 0.5f);
    // The "On" shape and the knob both lie over the track. They let presses through so that these
    // reach the track, which carries the Toggle.
    on.SetRaycastTarget(false);
    const float knobSize = track.y * 0.8f;
    engine::Image& knob = engine::UiFactory::CreateRoundedImage(
        "Knob", off.transform(), Vector2(knobSize, knobSize), t.Palette.Surface, 0.5f, true);
    knob.SetRaycastTarget(false);
    Place(knob, Vector2(0.5f, 0.5f), Vector2(knobSize, knobSize));
    auto& toggle = off.gameObject().AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&off);
    toggle.SetGraphic(&on);
    auto& view = off.gameObject().AddComponent<Elements::Settings::SettingsSwitch>();
    view.toggle = &toggle;
    view.knob = &engine::UiFactory::RectOf(knob.gameObject());
    // How far the knob may sit from the centre. On a 100 x 50 track the knob is 40 wide and the
    // travel 25, so a shifted knob ends at 95, leaving the same gap of 5 at the end as above and
    // below it.
    view.travel = (track.x - track.y) * 0.5f;
    return toggle;
}

}  // namespace korvel::Plovets::UI::Templates::Parts
