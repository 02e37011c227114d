// The developer panels' builders.
#include "game/UI/Templates/DeveloperTemplates.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/serialization/Fields.h"
#include "game/Infrastructure/Developer/DebugSettingType.h"
#include "game/Infrastructure/Developer/GameSettingsMenu.h"
#include "game/UI/Elements/Developer/DeveloperPanel.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates {

namespace Sorbel = korvel::Commons::Sorbel;
using Elements::Developer::DeveloperPanel;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::TextAlignment;
using engine::UiFactory;
using engine::Vector2;

namespace {

// Picks a button's colours in MakeButton: Primary and Danger are filled with their own palette
// colour and lettered in TextOnPrimary, while Quiet takes the Track fill and the ordinary text
// colour.
enum class Style { Primary, Quiet, Danger };

// One button for Card to build. The specs are written as brace lists, so the order of the fields
// matters. The command serves twice: as the name of the button's object and as the string sent to
// the panel on a click.
struct ButtonSpec {
    std::string command;
    std::string text;       // already in words
    std::string icon;       // a theme icon name, or empty
    std::string valueSlot;  // a slot shown at the right end, or empty
    // A spec that stops after four values is therefore Quiet.
    Style style = Style::Quiet;
};

// Lays a card out from its top down: each part takes the full inner width (or a share of a
// row) at the cursor, which then moves below it.
class Card {
public:
    // Puts the canvas group and the card's image on root and sets the cursor. The theme, the
    // templates and the panel are kept by reference and must outlive the Card, which itself is
    // needed only while the layout is built: the click handlers hold the panel, not the Card.
    Card(const UiTemplates& templates, DeveloperPanel& panel, GameObject& root, Vector2 size,
         bool fullScreen)
        : t_(templates.Theme()), templates_(templates), panel_(panel), size_(size) {
        root.AddComponent<engine::CanvasGroup>();
        // A full-screen panel gets an opaque background over its whole parent, since the card has
        // a fixed size and may not cover it.
        if (fullScreen) {
            UiFactory::RectOf(root).Stretch();
            root.AddComponent<Image>().SetColor(t_.Palette.Background);
        }
        card_ = &UiFactory::CreateRoundedImage("Card", root.transform(), size, t_.Palette.Surface,
                                               fullScreen ? 0.03f : 0.05f, !fullScreen);
        // A card 1000 wide with a padding of 40 has an inner width of 920.
        inner_ = size.x - 2.0f * t_.Sizes.Padding;
        // The top margin is 0.6 of the padding, the same share that Fit leaves below the last
        // part.
        top_ = t_.Sizes.Padding * 0.6f;
    }

    const UiTheme& Theme() const { return t_; }
    float Inner() const { return inner_; }
    // The common height of the controls. Steppers and switches scale it down further, while button
    // rows use it as it is.
    float RowHeight() const { return t_.Sizes.ButtonHeight * 0.62f; }
    std::string Words(const std::string& id) const { return templates_.Text(id); }

    void Title(const std::string& textId) {
        const float height = t_.Sizes.HeadingFontSize * 1.5f;
        Text& title = MakeText(card_->transform(), "Title", Words(textId),
                               t_.Sizes.HeadingFontSize, t_.Palette.Text, TextAlignment::Left,
                               engine::FontFace::Display, true);
        // The title gives up a square of its own height at the right, where the close button goes.
        Put(title, Vector2(0.0f, 1.0f), Vector2(inner_ - height, height),
            Vector2(t_.Sizes.Padding, -top_));
        const float closeSize = t_.Sizes.ButtonHeight * 0.7f;
        Image& close = UiFactory::CreateRoundedImage("CloseButton", card_->transform(),
                                                     Vector2(closeSize, closeSize),
                                                     t_.Palette.Track, 0.5f);
        // Half of the height difference centres the button on the title's band: a band of 90 and a
        // button of 70 put it 10 below the band's top.
        Put(close, Vector2(1.0f, 1.0f), Vector2(closeSize, closeSize),
            Vector2(-t_.Sizes.Padding * 0.6f, -top_ - (height - closeSize) * 0.5f));
        MakeText(close.transform(), "Icon", t_.Icon("close"), t_.Sizes.IconFontSize * 0.7f,
                 t_.Palette.Text, TextAlignment::Center, engine::FontFace::Icons, false);
        Clickable(close, DeveloperPanel::CloseCommand);
        top_ += height + t_.Sizes.Padding * 0.3f;
    }

    // A small muted heading over a group of controls.
    void Section(const std::string& textId) {
        const float height = t_.Sizes.SmallFontSize * 1.5f;
        Text& text = MakeText(card_->transform(), "Section", Words(textId), t_.Sizes.SmallFontSize,
                              t_.Palette.Primary, TextAlignment::Left, engine::FontFace::Display,
                              true);
        Put(text, Vector2(0.5f, 1.0f), Vector2(inner_, height), Vector2(0.0f, -top_));
        top_ += height + t_.Sizes.Padding * 0.1f;
    }

    // A full-width line of text; bound to slot when one is given.
    Text& Line(const std::string& text, const std::string& slot, float fontSize, Color color,
               float lines = 1.0f) {
        // The text is not measured: a caller whose text wraps must say how many lines to keep, or
        // it runs over the next part.
        const float height = fontSize * 1.4f * lines;
        // A bound line's object is named after its slot, which makes it easy to find in the object
        // tree.
        Text& label = MakeText(card_->transform(), slot.empty() ? "Line" : slot.c_str(), text,
                               fontSize, color,
                               TextAlignment::Left, engine::FontFace::Body, false);
        Put(label, Vector2(0.5f, 1.0f), Vector2(inner_, height), Vector2(0.0f, -top_));
        // With a slot, the text passed in is just what the label shows until the panel writes to
        // it.
        if (!slot.empty()) {
            panel_.BindText(slot, label);
        }
        top_ += height + t_.Sizes.Padding * 0.15f;
        return label;
    }

    // Buttons side by side, sharing the width.
    void Buttons(const std::vector<ButtonSpec>& buttons, float height = 0.0f) {
        // Zero, the default, asks for the standard row height.
        if (height <= 0.0f) {
            height = RowHeight();
        }
        const float gap = t_.Sizes.Padding * 0.25f;
        // The gaps are taken off first and the rest is shared equally: an inner width of 920 with
        // a gap of 10 gives two buttons 455 each, at x 40 and 505. The list must hold at least one
        // spec, because size() - 1 is unsigned and wraps round at zero.
        const float width =
            (inner_ - gap * static_cast<float>(buttons.size() - 1)) / static_cast<float>(buttons.size());
        float x = t_.Sizes.Padding;
        for (const ButtonSpec& spec : buttons) {
            MakeButton(spec, Vector2(width, height), Vector2(x, -top_));
            x += width + gap;
        }
        top_ += height + gap;
    }

    // A label on the left and, on the right, "<" value ">" steppers sending Prev.name and
    // Next.name, the value from the slot Value.name.
    void Stepper(const std::string& label, const std::string& name, float labelShare,
                 float scale = 0.92f) {
        // The scale lets a long panel use lower rows. The arrows are squares of this height, so
        // they shrink with it.
        const float height = RowHeight() * scale;
        RectTransform& row = UiFactory::CreateRect(name, card_->transform());
        Put(row, Vector2(0.5f, 1.0f), Vector2(inner_, height), Vector2(0.0f, -top_));
        // A share of zero gives the whole row to the track, which suits a stepper without a label.
        const float labelWidth = inner_ * labelShare;
        if (!label.empty()) {
            Text& text = MakeText(row, "Label", label, t_.Sizes.SmallFontSize, t_.Palette.Text,
                                  TextAlignment::Left, engine::FontFace::Display, false);
            Put(text, Vector2(0.0f, 0.5f), Vector2(labelWidth, height));
        }
        const float arrow = height;
        // The value gets what the label and both arrows leave. With an inner width of 920, a share
        // of 0.55 and arrows of 50, the label takes 506, the track 414 and the value 314.
        const float valueWidth = inner_ - labelWidth - 2.0f * arrow;
        Image& track = UiFactory::CreateRoundedImage("Track", row, Vector2(inner_ - labelWidth, height),
                                                     t_.Palette.Background, 0.5f);
        Put(track, Vector2(1.0f, 0.5f), Vector2(inner_ - labelWidth, height));
        track.SetRaycastTarget(false);
        const char* arrows[] = {"Prev", "Next"};
        for (int i = 0; i < 2; ++i) {
            Image& button = UiFactory::CreateRoundedImage(arrows[i], track.transform(),
                                                          Vector2(arrow, arrow), t_.Palette.Track,
                                                          0.5f);
            // The first arrow sits at the track's left end and the second at its right end.
            Put(button, Vector2(i == 0 ? 0.0f : 1.0f, 0.5f), Vector2(arrow, arrow));
            MakeText(button.transform(), "Arrow", i == 0 ? "<" : ">", t_.Sizes.SmallFontSize,
                     t_.Palette.Text, TextAlignment::Center, engine::FontFace::Display, true);
            // The name follows the dot, so a stepper called "Page" sends "Prev.Page" and
            // "Next.Page". Whoever handles the commands must know the same name.
            Clickable(button, std::string(arrows[i]) + "." + name);
        }
        Text& value = MakeText(track.transform(), "Value", "", t_.Sizes.SmallFontSize,
                               t_.Palette.Text, TextAlignment::Center, engine::FontFace::Body, true);
        Put(value, Vector2(0.5f, 0.5f), Vector2(valueWidth, height));
        // The label starts empty and shows nothing until the panel fills its slot.
        panel_.BindText("Value." + name, value);
        top_ += height + t_.Sizes.Padding * 0.12f;
    }

    // A label on the left and a switch on the right sending Toggle.name; its lit part
    // follows the slot On.name and its word the slot Toggle.name.
    void Switch(const std::string& label, const std::string& name, float scale = 0.92f) {
        const float height = RowHeight() * scale;
        RectTransform& row = UiFactory::CreateRect(name, card_->transform());
        Put(row, Vector2(0.5f, 1.0f), Vector2(inner_, height), Vector2(0.0f, -top_));
        Text& text = MakeText(row, "Label", label, t_.Sizes.SmallFontSize, t_.Palette.Text,
                              TextAlignment::Left, engine::FontFace::Display, false);
        Put(text, Vector2(0.0f, 0.5f), Vector2(inner_ * 0.72f, height));
        // The pill's size comes from the row's height alone, so a lower scale makes it narrower as
        // well as flatter.
        const Vector2 pill(height * 2.4f, height * 0.8f);
        Image& off = UiFactory::CreateRoundedImage("Switch", row, pill, t_.Palette.Track, 0.5f);
        Put(off, Vector2(1.0f, 0.5f), pill);
        // The lit part is a second pill of the same size lying over the dark one. The switch
        // changes its look by showing or hiding this object, not by recolouring the pill.
        Image& on = UiFactory::CreateRoundedImage("On", off.transform(), pill, t_.Palette.Primary,
                                                  0.5f);
        // The button is on the dark pill beneath, so the lit one must let the pointer through or a
        // lit switch could not be turned off.
        on.SetRaycastTarget(false);
        panel_.BindShown("On." + name, on.gameObject());
        Text& word = MakeText(off.transform(), "State", "", t_.Sizes.SmallFontSize * 0.85f,
                              t_.Palette.TextOnPrimary, TextAlignment::Center,
                              engine::FontFace::Display, true);
        // Replaces the colour given to MakeText, so the word has the same ink whether the switch
        // is lit or not.
        word.SetColor(t_.Palette.Text);
        // "Toggle.name" is both the slot of the word and the command of the click below. The two
        // uses do not clash: one is bound as text, the other is sent to Command.
        panel_.BindText("Toggle." + name, word);
        Clickable(off, "Toggle." + name);
        top_ += height + t_.Sizes.Padding * 0.12f;
    }

    // A dark console box of the given height for the given slot.
    Text& Console(const std::string& slot, float height, float fontSize) {
        // The palette is used the other way round here: the text colour fills the box and the
        // background colour is the ink.
        Image& box = UiFactory::CreateRoundedImage("Console", card_->transform(),
                                                   Vector2(inner_, height), t_.Palette.Text, 0.02f);
        Put(box, Vector2(0.5f, 1.0f), Vector2(inner_, height), Vector2(0.0f, -top_));
        box.SetRaycastTarget(false);
        Text& text = MakeText(box.transform(), "Output", "", fontSize, t_.Palette.Background,
                              TextAlignment::TopLeft, engine::FontFace::Body, false);
        // The text fills the box less a margin on each side, so its room follows the height the
        // caller asked for.
        UiFactory::RectOf(text.gameObject())
            .Stretch(Vector2(t_.Sizes.Padding * 0.3f, t_.Sizes.Padding * 0.2f),
                     Vector2(t_.Sizes.Padding * 0.3f, t_.Sizes.Padding * 0.2f));
        panel_.BindText(slot, text);
        top_ += height + t_.Sizes.Padding * 0.25f;
        // Returned so that a caller can reach the box through the text's parent, as BuildAds does
        // to hide both at once.
        return text;
    }

    // Builds one button at the given place without moving the cursor. Buttons and Field move it
    // once for the whole row, and a builder that calls this directly must make the space itself.
    Image& MakeButton(const ButtonSpec& spec, Vector2 size, Vector2 topLeft) {
        const Color fill = spec.style == Style::Primary  ? t_.Palette.Primary
                           : spec.style == Style::Danger ? t_.Palette.Danger
                                                         : t_.Palette.Track;
        const Color ink = spec.style == Style::Quiet ? t_.Palette.Text : t_.Palette.TextOnPrimary;
        Image& image = UiFactory::CreateRoundedImage(spec.command, card_->transform(), size, fill,
                                                     0.3f);
        Put(image, Vector2(0.0f, 1.0f), size, topLeft);
        // Where the label begins: 0.3 of the height from the left edge, or 1.05 of it when an icon
        // comes first. On a button 60 high that is 18 or 63.
        float left = size.y * 0.3f;
        if (!spec.icon.empty()) {
            Text& icon = MakeText(image.transform(), "Icon", t_.Icon(spec.icon),
                                  t_.Sizes.IconFontSize * 0.6f,
                                  spec.style == Style::Quiet ? t_.Palette.Primary : ink,
                                  TextAlignment::Center, engine::FontFace::Icons, false);
            Put(icon, Vector2(0.0f, 0.5f), Vector2(size.y, size.y), Vector2(size.y * 0.1f, 0.0f));
            left = size.y * 1.05f;
        }
        // The value takes a fixed 24% of the width. A button 455 wide and 60 high with an icon
        // leaves its label 455 - 63 - 109 = 283.
        const float valueWidth = spec.valueSlot.empty() ? 0.0f : size.x * 0.24f;
        Text& label = MakeText(image.transform(), "Label", spec.text, t_.Sizes.SmallFontSize, ink,
                               spec.icon.empty() && spec.valueSlot.empty() ? TextAlignment::Center
                                                                           : TextAlignment::Left,
                               engine::FontFace::Display, true);
        // A label with nothing beside it is centred on the whole button; otherwise it is set left
        // between the icon and the value.
        if (spec.icon.empty() && spec.valueSlot.empty()) {
            Put(label, Vector2(0.5f, 0.5f), size);
        } else {
            Put(label, Vector2(0.0f, 0.5f), Vector2(size.x - left - valueWidth, size.y),
                Vector2(left, 0.0f));
        }
        if (!spec.valueSlot.empty()) {
            Text& value = MakeText(image.transform(), "Value", "", t_.Sizes.SmallFontSize,
                                   spec.style == Style::Quiet ? t_.Palette.PrimaryDark : ink,
                                   TextAlignment::Right, engine::FontFace::Display, true);
            Put(value, Vector2(1.0f, 0.5f), Vector2(valueWidth, size.y),
                Vector2(-size.y * 0.3f, 0.0f));
            panel_.BindText(spec.valueSlot, value);
        }
        // Done last, once the image is in place: it turns the image into the button that sends the
        // spec's command.
        Clickable(image, spec.command);
        return image;
    }

    // A field the pointer focuses; its text from slot, a hint shown while the slot hintSlot is.
    void Field(const std::string& slot, const std::string& hintSlot, const std::string& hint,
               const std::string& focusCommand, const std::vector<ButtonSpec>& after,
               float fieldShare) {
        const float height = RowHeight();
        const float gap = t_.Sizes.Padding * 0.25f;
        // The share is of the full inner width; the gap and the buttons come out of the rest.
        const float fieldWidth = inner_ * fieldShare;
        Image& field = UiFactory::CreateRoundedImage("Field", card_->transform(),
                                                     Vector2(fieldWidth, height),
                                                     t_.Palette.Background, 0.3f);
        Put(field, Vector2(0.0f, 1.0f), Vector2(fieldWidth, height),
            Vector2(t_.Sizes.Padding, -top_));
        Text& value = MakeText(field.transform(), "Text", "", t_.Sizes.BodyFontSize * 0.85f,
                               t_.Palette.Text, TextAlignment::Left, engine::FontFace::Body, true);
        // The text and the hint get the same insets, so the hint stands just where the typed text
        // will appear.
        UiFactory::RectOf(value.gameObject()).Stretch(Vector2(height * 0.35f, 0.0f),
                                                      Vector2(height * 0.35f, 0.0f));
        panel_.BindText(slot, value);
        Text& hintText = MakeText(field.transform(), "Hint", hint, t_.Sizes.SmallFontSize,
                                  t_.Palette.TextMuted, TextAlignment::Left,
                                  engine::FontFace::Display, false);
        UiFactory::RectOf(hintText.gameObject()).Stretch(Vector2(height * 0.35f, 0.0f),
                                                         Vector2(height * 0.35f, 0.0f));
        panel_.BindShown(hintSlot, hintText.gameObject());
        // A click merely sends the focus command. The field is a plain image with a label, so
        // taking the input and writing it to the slot is the panel's work.
        Clickable(field, focusCommand);
        // With an inner width of 920, a share of 0.58 and a gap of 10, the field takes 533.6 and
        // leaves 376.4, or 183.2 for each of two buttons. At least one button is needed, for the
        // same reason as in Buttons.
        const float rest = inner_ - fieldWidth - gap;
        const float width =
            (rest - gap * static_cast<float>(after.size() - 1)) / static_cast<float>(after.size());
        float x = t_.Sizes.Padding + fieldWidth + gap;
        for (const ButtonSpec& spec : after) {
            MakeButton(spec, Vector2(width, height), Vector2(x, -top_));
            x += width + gap;
        }
        top_ += height + gap;
    }

    // A label on the left and the slot's value on the right, on one line.
    void Pair(const std::string& label, const std::string& slot) {
        const float height = t_.Sizes.SmallFontSize * 1.35f;
        // The slot names the row as well as the binding, so each pair on a card needs its own.
        RectTransform& row = UiFactory::CreateRect(slot, card_->transform());
        Put(row, Vector2(0.5f, 1.0f), Vector2(inner_, height), Vector2(0.0f, -top_));
        Text& name = MakeText(row, "Label", label, t_.Sizes.SmallFontSize * 0.85f,
                              t_.Palette.TextMuted, TextAlignment::Left, engine::FontFace::Display,
                              false);
        // The label's quarter and the value's three quarters fill the row exactly. The larger part
        // goes to the value because it may be a long identifier.
        Put(name, Vector2(0.0f, 0.5f), Vector2(inner_ * 0.25f, height));
        Text& value = MakeText(row, "Value", "", t_.Sizes.SmallFontSize * 0.75f, t_.Palette.Text,
                               TextAlignment::Right, engine::FontFace::Body, true);
        Put(value, Vector2(1.0f, 0.5f), Vector2(inner_ * 0.75f, height));
        panel_.BindText(slot, value);
        // No gap is added, so a run of pairs reads as one block; the caller adds a Space after the
        // last.
        top_ += height;
    }

    // Moves the cursor and draws nothing. It also accounts for parts that a builder has placed by
    // hand at Top().
    void Space(float amount) { top_ += amount; }
    // Shrinks or grows the card to what was laid out (its parts hang from its top edge).
    void Fit() {
        // Call it after the last part, since what is added later is not counted. The height given
        // to the constructor is replaced and the width stays.
        size_.y = top_ + t_.Sizes.Padding * 0.6f;
        UiFactory::RectOf(card_->gameObject()).SetSizeDelta(size_);
    }
    // The cursor as a distance below the card's top edge; negate it to use it as an offset.
    float Top() const { return top_; }
    Image& CardImage() const { return *card_; }

    void Clickable(Image& image, const std::string& command) {
        auto& button = image.gameObject().AddComponent<engine::Button>();
        button.SetTargetGraphic(&image);
        // The handler copies the panel's address and the command. Capturing this would leave it
        // pointing at a Card that is gone by the time anyone clicks.
        DeveloperPanel* panel = &panel_;
        button.onClick.Subscribe([panel, command] { panel->Command(command); });
    }

    static RectTransform& Put(engine::Component& part, Vector2 anchor, Vector2 size,
                              Vector2 offset = Vector2::zero()) {
        RectTransform& rect = UiFactory::RectOf(part.gameObject());
        // The anchors and the pivot are the same point, so the offset runs from that point of the
        // parent to the same point of the part. With (1, 0.5) and no offset, the part touches the
        // right edge, centred vertically; a negative x moves it inwards.
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot(anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        return rect;
    }

    // The factory call covers the words, size, colour and alignment; the face and the weight are
    // set afterwards, so labels made here state both.
    static Text& MakeText(engine::Transform& parent, const char* name, std::string text,
                          float size, Color color, TextAlignment alignment, engine::FontFace face,
                          bool bold) {
        Text& label = UiFactory::CreateText(name, parent, std::move(text), size, color, alignment);
        label.SetFace(face);
        label.SetBold(bold);
        return label;
    }

private:
    const UiTheme& t_;
    const UiTemplates& templates_;
    DeveloperPanel& panel_;
    Vector2 size_;
    // Set in the constructor and not owned: the image belongs to the object tree under root.
    Image* card_ = nullptr;
    float inner_ = 0.0f;
    float top_ = 0.0f;
};

// Lays the menu out from top to bottom, so the order of the calls is the order on screen. It takes
// the panel as well as the card because the group chip is built by hand and needs its own binding.
void BuildMenu(Card& c, DeveloperPanel& panel) {
    const UiTheme& t = c.Theme();
    c.Title("DEV_MENU_TITLE");
    c.Line("", "Balances", t.Sizes.SmallFontSize, t.Palette.TextMuted);
    c.Section("DEV_SECTION_GRANTS");
    // The style is left out, so these are quiet buttons. Each shows the amount it grants from a
    // slot named "Amount." plus its command.
    const ButtonSpec grants[] = {
        {"AddGoldButton", c.Words("DEV_COINS"), "coin", "Amount.AddGoldButton"},
        {"AddGemButton", c.Words("DEV_GEMS"), "gem", "Amount.AddGemButton"},
        {"AddHammerButton", c.Words("DEV_HAMMERS"), "hammer", "Amount.AddHammerButton"},
        {"AddGoldenHammerButton", c.Words("DEV_GOLDEN_HAMMERS"), "golden_hammer",
         "Amount.AddGoldenHammerButton"},
        {"AddRVSkipButton", c.Words("DEV_RV_SKIPS"), "skip", "Amount.AddRVSkipButton"},
        {"AddBlockPlacerButton", c.Words("DEV_BLOCK_PLACERS"), "block_placer",
         "Amount.AddBlockPlacerButton"},
        {"AddLetterIndicatorButton", c.Words("DEV_LETTER_INDICATORS"), "letter_indicator",
         "Amount.AddLetterIndicatorButton"},
        {"AddFreezeTimeButton", c.Words("DEV_FREEZE_TIME"), "freeze_time",
         "Amount.AddFreezeTimeButton"},
        {"AddOneLife", c.Words("DEV_LIVES"), "heart", "Amount.AddOneLife"},
        {"AddInfiniteLive", c.Words("DEV_INFINITE_LIVES"), "clock", "Amount.AddInfiniteLive"}};
    // Two to a row, so ten grants make five rows. The number of entries must stay even, because
    // the last step reads i + 1 as well.
    for (std::size_t i = 0; i < std::size(grants); i += 2) {
        c.Buttons({grants[i], grants[i + 1]});
    }
    c.Space(t.Sizes.Padding * 0.2f);
    c.Section("DEV_SECTION_LEVEL");
    // The erase button has an icon and no words, while the load button has words and no icon. Both
    // share the room beside the field equally.
    c.Field("LevelField", "LevelFieldHint", c.Words("DEV_LEVEL_FIELD_HINT"), "FocusLevelField",
            {{"EraseLevelDigit", "", "backspace", "", Style::Quiet},
             {"LoadLevelFromInputField", c.Words("DEV_LOAD_LEVEL"), "", "", Style::Primary}},
            0.58f);
    // With no label and a share of zero, the stepper takes the full width of the card.
    c.Stepper("", "LevelOption", 0.0f);
    c.Buttons({{"PlayLevelOption", c.Words("DEV_PLAY_LEVEL"), "play", "", Style::Primary}});
    c.Space(t.Sizes.Padding * 0.2f);
    c.Section("DEV_SECTION_TOOLS");
    c.Buttons({{"OpenSettingsPanel", c.Words("DEV_TUNING"), "settings", ""},
               {"DisplayLevelAnalyzer", c.Words("DEV_ANALYZER"), "book", ""}});
    c.Buttons({{"OpenAdsPanel", c.Words("DEV_ADS"), "no_ads", ""},
               {"OpenCrashPanel", c.Words("DEV_CRASHES"), "bug", "", Style::Danger}});
    c.Buttons({{"StartRace", c.Words("DEV_START_RACE"), "play", ""},
               {"CollectRace", c.Words("DEV_COLLECT_RACE"), "coin", ""}});
    c.Space(t.Sizes.Padding * 0.2f);
    c.Section("DEV_SECTION_DEVICE");
    // Two lines are kept, so a long device text can wrap without reaching the chip.
    c.Line("", "TestDevice", t.Sizes.SmallFontSize * 0.9f, t.Palette.Text, 2.0f);
    // The group is shown in its own colours, on a dark chip so that they read.
    Image& chip = UiFactory::CreateRoundedImage(
        "ABGroupChip", c.CardImage().transform(),
        Vector2(c.Inner(), t.Sizes.SmallFontSize * 1.6f), t.Palette.PrimaryDark, 0.5f);
    // Placed by hand at the cursor, because Card has no part of this kind. The Space call further
    // down then moves the cursor past it by the same height.
    Card::Put(chip, Vector2(0.5f, 1.0f), Vector2(c.Inner(), t.Sizes.SmallFontSize * 1.6f),
              Vector2(0.0f, -c.Top()));
    chip.SetRaycastTarget(false);
    Text& caption = Card::MakeText(chip.transform(), "Caption", c.Words("DEV_AB_GROUP"),
                                   t.Sizes.SmallFontSize * 0.9f, t.Palette.TextOnPrimary,
                                   TextAlignment::Left, engine::FontFace::Display, true);
    // The caption takes 0.4 of the width and the group 0.55, with a small margin at each end. With
    // an inner width of 920 and a padding of 40 that is 368 + 506 + 32 = 906, so the two do not
    // meet.
    Card::Put(caption, Vector2(0.0f, 0.5f), Vector2(c.Inner() * 0.4f, t.Sizes.SmallFontSize * 1.6f),
              Vector2(t.Sizes.Padding * 0.4f, 0.0f));
    Text& group = Card::MakeText(chip.transform(), "Group", "", t.Sizes.SmallFontSize * 0.9f,
                                 t.Palette.TextOnPrimary, TextAlignment::Right,
                                 engine::FontFace::Body, true);
    Card::Put(group, Vector2(1.0f, 0.5f), Vector2(c.Inner() * 0.55f, t.Sizes.SmallFontSize * 1.6f),
              Vector2(-t.Sizes.Padding * 0.4f, 0.0f));
    panel.BindText("ABGroup", group);
    // Without this the cursor would still be at the chip's top, and Fit would cut the card off
    // there.
    c.Space(t.Sizes.SmallFontSize * 1.6f);
    c.Fit();
}

// Makes one row for each setting in the menu's lists, so a setting added to a list appears without
// a change here. Numbers come first, then the haptic type, then the switches.
void BuildTuning(Card& c) {
    using Infrastructure::GameSettingsMenu;
    // Twenty-two rows share one screen.
    constexpr float Compact = 0.8f;
    c.Title("DEV_TUNING_TITLE");
    for (Infrastructure::DebugSettingType type : GameSettingsMenu::FloatSettings()) {
        // The setting's text form names the commands and slots of its row, and TitleOf turns the
        // same text into the visible label.
        const std::string name = Infrastructure::ToText(type);
        c.Stepper(UiTemplates::TitleOf(name), name, 0.55f, Compact);
    }
    // Added on its own after the float settings. It uses a stepper too, since its value is chosen
    // by going back and forth.
    const std::string haptic =
        Infrastructure::ToText(Infrastructure::DebugSettingType::ItemPlacementHapticType);
    c.Stepper(UiTemplates::TitleOf(haptic), haptic, 0.55f, Compact);
    for (Infrastructure::DebugSettingType type : GameSettingsMenu::ToggleSettings()) {
        const std::string name = Infrastructure::ToText(type);
        c.Switch(UiTemplates::TitleOf(name), name, Compact);
    }
    c.Fit();
}

// The height must be the one the Card was built with. Here the card keeps its size and the console
// takes up what is left, the reverse of the builders that end with Fit.
void BuildAnalyzer(Card& c, DeveloperPanel& panel, float height) {
    const UiTheme& t = c.Theme();
    c.Title("DEV_ANALYZER_TITLE");
    const float small = t.Sizes.SmallFontSize * 0.72f;
    // Takes off the title already laid out, the bottom margin and 2.2 rows for what follows: a
    // full row for the bar or the button, a stepper at 0.92 of a row, and the gaps between them.
    const float consoleHeight = height - c.Top() - t.Sizes.Padding * 0.6f - 2.2f * c.RowHeight();
    c.Console("Output", consoleHeight, small);
    // The progress bar and the analyse button share the row above the paging.
    const float rowTop = c.Top();
    const Vector2 barSize(c.Inner(), c.RowHeight() * 0.45f);
    Image& track = UiFactory::CreateRoundedImage("ProgressBar", c.CardImage().transform(), barSize,
                                                 t.Palette.Track, 0.5f);
    // The bar is 0.45 of a row high, and half of what remains centres it. In a row of 62 the bar
    // is 27.9 high and sits about 17 below the row's top.
    Card::Put(track, Vector2(0.5f, 1.0f), barSize,
              Vector2(0.0f, -rowTop - (c.RowHeight() - barSize.y) * 0.5f));
    Image& fill = UiFactory::CreateRoundedImage("Fill", track.transform(), barSize,
                                                t.Palette.Primary, 0.5f);
    // The fill has the bar's full size and is revealed from the left by its amount, so progress
    // changes a number between 0 and 1 and not a width.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::FillOrigin::Left);
    fill.SetFillAmount(0.0f);
    // "Progress" is bound twice, here as a fill and below as text, so the bar and its caption go
    // by the same name.
    panel.BindFill("Progress", fill);
    Text& progress = Card::MakeText(track.transform(), "Progress", "", t.Sizes.SmallFontSize * 0.8f,
                                    t.Palette.Text, TextAlignment::Center,
                                    engine::FontFace::Display, true);
    // Twice the bar's height, since the bar is lower than a normal row and the text needs more
    // room than it gives.
    Card::Put(progress, Vector2(0.5f, 0.5f), Vector2(barSize.x, barSize.y * 2.0f));
    panel.BindText("Progress", progress);
    // The bar and the analyse button lie on top of each other, so each has its own slot and the
    // panel can show one while it hides the other.
    panel.BindShown("ProgressBar", track.gameObject());
    Image& analyse = c.MakeButton({"StartAnalyzing", c.Words("DEV_ANALYSE"), "play", "", Style::Primary},
                                  Vector2(c.Inner(), c.RowHeight()),
                                  Vector2(t.Sizes.Padding, -rowTop));
    panel.BindShown("AnalyseButton", analyse.gameObject());
    // Accounts for the shared row once, although two parts were placed in it.
    c.Space(c.RowHeight() + t.Sizes.Padding * 0.25f);
    c.Stepper(c.Words("DEV_PAGE"), "Page", 0.5f);
}

// Needs no panel of its own: its buttons and stepper are wired through the card.
void BuildCrashes(Card& c) {
    const UiTheme& t = c.Theme();
    c.Title("DEV_CRASH_TITLE");
    // The words are given and the slot is empty, so this note is fixed text. The menu's balances
    // line does the opposite.
    c.Line(c.Words("DEV_CRASH_NOTE"), "", t.Sizes.SmallFontSize * 0.85f, t.Palette.TextMuted, 2.0f);
    c.Stepper(c.Words("DEV_CRASH_KIND"), "Kind", 0.3f);
    c.Buttons({{"ForceCrash", c.Words("DEV_FORCE_CRASH"), "", "", Style::Danger},
               {"ForceNative", c.Words("DEV_FORCE_NATIVE"), "", "", Style::Danger}});
    // A single spec in the list makes a button of the full width.
    c.Buttons({{"ForceNullref", c.Words("DEV_FORCE_NULLREF"), "", "", Style::Quiet}});
    c.Space(t.Sizes.Padding * 0.2f);
    c.Section("DEV_SECTION_TEST_EXCEPTIONS");
    c.Buttons({{"ForcePiggyBankException", c.Words("DEV_PIGGY_EXCEPTION"), "piggy_bank", ""}});
    c.Buttons({{"ForcePiggyBankUIException", c.Words("DEV_PIGGY_UI_EXCEPTION"), "piggy_bank", ""}});
    c.Buttons({{"ForceFakeRaceException", c.Words("DEV_RACE_EXCEPTION"), "events", ""}});
    c.Fit();
}

void BuildAds(Card& c, DeveloperPanel& panel) {
    const UiTheme& t = c.Theme();
    c.Title("DEV_ADS_TITLE");
    // Each entry pairs a label's text id with the slot the panel writes to; the order here is the
    // order on the card.
    const std::pair<const char*, const char*> rows[] = {
        {"DEV_ADS_SYSTEM", "systemStatusDisplay"},
        {"DEV_ADS_INTERNET", "internetConnectivityDisplay"},
        {"DEV_ADS_IDFA", "idfaDisplay"},
        {"DEV_ADS_IDFV", "idfvDisplay"},
        {"DEV_ADS_ATT", "attStatusDisplay"},
        {"DEV_ADS_BANNER", "bannerStatusDisplay"},
        {"DEV_ADS_MREC", "mrecStatusDisplay"},
        {"DEV_ADS_INTERSTITIAL", "interstitialStatusDisplay"},
        {"DEV_ADS_REWARDED", "rewardedStatusDisplay"},
        {"DEV_ADS_AUDIO", "audioSystemDisplay"}};
    for (const auto& [label, slot] : rows) {
        c.Pair(c.Words(label), slot);
    }
    c.Space(t.Sizes.Padding * 0.3f);
    // The last name in these specs is the slot for the current state, shown at the button's right
    // end, so the switch and its status share one control.
    c.Buttons({{"SwitchAllAds", c.Words("DEV_ADS_ALL"), "no_ads", "mainAdStatus", Style::Primary}});
    c.Buttons({{"SwitchInterstitials", c.Words("DEV_ADS_INTERSTITIALS"), "", "interstitialsStateText"},
               {"SwitchBanners", c.Words("DEV_ADS_BANNERS"), "", "bannersStateText"}});
    c.Buttons({{"ShowBanner", c.Words("DEV_ADS_SHOW_BANNER"), "", ""},
               {"HideBanner", c.Words("DEV_ADS_HIDE_BANNER"), "", ""}});
    c.Buttons({{"ShowMrec", c.Words("DEV_ADS_SHOW_MREC"), "", ""},
               {"HideMrec", c.Words("DEV_ADS_HIDE_MREC"), "", ""}});
    c.Buttons({{"ShowInterstitial", c.Words("DEV_ADS_SHOW_INTERSTITIAL"), "", ""},
               {"ShowRewarded", c.Words("DEV_ADS_SHOW_REWARDED"), "", ""}});
    c.Buttons({{"ShowIntegrationDebugger", c.Words("DEV_ADS_DEBUGGER"), "", ""},
               {"OpenLog", c.Words("DEV_ADS_OPEN_LOG"), "", ""}});
    const float logTop = c.Top();
    // Room for 14 lines at 1.3 times the font size. With a small font of 30 the log's size is 21,
    // which makes the box about 382 high.
    Text& log = c.Console("log", t.Sizes.SmallFontSize * 0.7f * 1.3f * 14.0f,
                          t.Sizes.SmallFontSize * 0.7f);
    // The log's parent is the console box. Hiding the text alone would leave an empty dark box on
    // the card.
    panel.BindShown("LogFrame", log.transform().parent()->gameObject());
    (void)logTop;
    // The log's box is counted whether it is shown or not, so the card does not change size when
    // the log opens.
    c.Fit();
}

}  // namespace

const std::vector<std::string>& DeveloperTemplates::Names() {
    // The names Element answers to; a panel added there must be listed here as well.
    static const std::vector<std::string> names{"DeveloperMenuPanel", "DeveloperTuningPanel",
                                                "LevelAnalyzerPanel", "CrashControlPanel",
                                                "AdDeveloperPanel"};
    return names;
}

Sorbel::UiElementBuilder DeveloperTemplates::Element(std::shared_ptr<const UiTemplates> templates,
                                                     const std::string& name) {
    if (name == "DeveloperMenuPanel") {
        // The five builders share one pattern: add a DeveloperPanel to root, lay a Card out on it,
        // return the panel. The panels are of the same class and differ just in the parts,
        // commands and slots their builder binds. The captured pointer keeps the theme and the
        // words alive for the builder.
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            auto& panel = root.AddComponent<DeveloperPanel>();
            // The width is final, but the height only holds until BuildMenu ends with Fit.
            Card card(*templates, panel, root, Vector2(1000.0f, 1780.0f), false);
            BuildMenu(card, panel);
            return panel;
        };
    }
    if (name == "DeveloperTuningPanel") {
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            auto& panel = root.AddComponent<DeveloperPanel>();
            Card card(*templates, panel, root, Vector2(1000.0f, 1820.0f), false);
            BuildTuning(card);
            return panel;
        };
    }
    if (name == "LevelAnalyzerPanel") {
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            auto& panel = root.AddComponent<DeveloperPanel>();
            // One value for the card and the analyzer's layout, so the console's share is worked
            // out from the card's real height.
            const float height = 1860.0f;
            // The one panel here built as full screen, with its own background behind the card.
            Card card(*templates, panel, root, Vector2(1040.0f, height), true);
            BuildAnalyzer(card, panel, height);
            return panel;
        };
    }
    if (name == "CrashControlPanel") {
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            auto& panel = root.AddComponent<DeveloperPanel>();
            Card card(*templates, panel, root, Vector2(900.0f, 1240.0f), false);
            BuildCrashes(card);
            return panel;
        };
    }
    if (name == "AdDeveloperPanel") {
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            auto& panel = root.AddComponent<DeveloperPanel>();
            Card card(*templates, panel, root, Vector2(960.0f, 1800.0f), false);
            BuildAds(card, panel);
            return panel;
        };
    }
    // An unknown name gives an empty builder, which the caller has to test before calling it.
    return {};
}

}  // namespace korvel::Plovets::UI::Templates
