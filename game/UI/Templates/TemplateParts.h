// The small pieces every element template is built from: a rectangle placed
// at a point of its parent, a label in one of the theme's faces, a plain
// background, a card's round close button, a pill-shaped text button, a
// switch row (icon, name and an on/off switch) and a refusal's message line.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/UI/Theme/UiTheme.h"

namespace korvel::Plovets::UI::Templates::TemplateParts {

// A rectangle of the given size at a point of its parent (anchor = pivot).
engine::RectTransform& Place(engine::Component& part, engine::Vector2 anchor, engine::Vector2 size,
                             engine::Vector2 offset = engine::Vector2::zero());

// An empty 1 x 1 rectangle at a point of its parent (anchored and pivoted at `anchor`, nudged
// by `offset`): a waypoint or spawn point for flying icons.
engine::RectTransform& Point(engine::Transform& parent, const char* name, engine::Vector2 anchor,
                             engine::Vector2 offset = engine::Vector2::zero());

engine::Text& Label(engine::Transform& parent, const char* name, std::string text, float size,
                    engine::Color color, engine::FontFace face, bool bold = false);

engine::Image& Background(engine::GameObject& root, engine::Color color);

// A centred text that presses go through.
engine::Text& Words(engine::Transform& parent, const char* name, std::string text, float size,
                    engine::Color color, bool bold = false,
                    engine::FontFace face = engine::FontFace::Display);

// A rounded shape that presses go through.
engine::Image& Shape(engine::Transform& parent, const char* name, engine::Vector2 size,
                     engine::Color color, float radius = 0.5f, bool shadow = false);

// A surface band of the given height along the bottom of `parent`, full width, with a thin
// track-coloured edge along its top.
engine::Image& BottomBand(engine::Transform& parent, const char* name, float height,
                          const UiTheme& t);

// The round close button in a card's top-right corner.
engine::Button& CloseButton(engine::Image& card, const UiTheme& t);

// A pill button with a bold centred label (child "Label"), placed at the anchor.
engine::Button& PillButton(engine::Transform& parent, const char* name, std::string text,
                           engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset,
                           engine::Color fill, engine::Color textColor, const UiTheme& t);

// A rounded pill button with an icon and, when given, a bold label beside it.
engine::Button& IconButton(engine::Transform& parent, const char* name, engine::Vector2 size,
                           engine::Color fill, engine::Color ink, const UiTheme& t,
                           const std::string& icon, const std::string& label = {});

// The hidden "!" dot of an affordable task on a button's top-right corner.
engine::GameObject& TaskNotificationDot(engine::Transform& button, const UiTheme& t);

// An on/off switch of the given track size at the right end of its line.
engine::Toggle& Switch(engine::Transform& line, engine::Vector2 track, const UiTheme& t);

// A row with an icon and a name on the left and a switch on the right, `top` below the
// parent's top edge; returns the switch.
engine::Toggle& SwitchRow(engine::Transform& parent, const char* name, const char* icon,
                          std::string text, float top, float width, float rowHeight,
                          const UiTheme& t);

// A hidden bold line in the danger colour, named "NotificationMessage", whose animator swells it
// once when `trigger` is set (the panel shows it through Elements::NotificationMessage).
struct NotificationLine {
    engine::Text& text;
    engine::Animator& animator;
};
NotificationLine NotificationMessageLine(engine::Transform& parent, const std::string& trigger,
                                         float fontSize, const UiTheme& t);

}  // namespace korvel::Plovets::UI::Templates::TemplateParts
