// The tutorial screen's and the character dialog's builders.
#include "game/UI/Templates/FtueTemplates.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/Ftue/FtueScreen.h"
#include "game/UI/Elements/Ftue/FtueTargetIds.h"
#include "game/UI/Elements/Narrative/CharacterDialogPanel.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates {

namespace {

namespace Sorbel = korvel::Commons::Sorbel;
namespace Ftue = Elements::Ftue;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using Gameflow::FtueFlow::Domain::FtueAnimationTypes;
using CoreGameplay::Systems::Boosters::BoosterType;
using namespace TemplateParts;

// Pieces the tracker follows at once; the first stage of a level has at most this many waiting.
constexpr int TrackedPieces = 4;

// Fills the parent and hands back the same rect, so a rect can be created, stretched and stored in
// one expression.
engine::RectTransform& FullRect(engine::RectTransform& rect) {
    rect.Stretch();
    return rect;
}

// An empty point a target or a hand stands on.
engine::RectTransform& Point(const char* name, engine::Transform& parent, float size) {
    // Takes the name first, unlike the Point of TemplateParts, which takes the parent first; the
    // argument order picks the overload.
    engine::RectTransform& rect = UiFactory::CreateRect(name, parent);
    // With both anchors on the parent's middle the size delta is the real size, whatever the
    // parent measures.
    rect.SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rect.SetPivot(Vector2(0.5f, 0.5f));
    rect.SetSizeDelta(Vector2(size, size));
    return rect;
}

// A pointing hand with a soft ring under its fingertip, which stands on the root's position.
Ftue::AnimationObject Hand(engine::Transform& parent, const UiTheme& t, const std::string& name,
                           Ftue::HandMotion motion, std::string travelTo = {}) {
    // Every measure of the hand comes from this one: with an icon size of 40 it is 80, the ring is
    // 40 across, the light edge 89.6, and the glyph is moved 3.2 right and 22.4 down.
    const float size = t.Sizes.IconFontSize * 2.0f;
    engine::RectTransform& root = Point(name.c_str(), parent, size);
    engine::Image& ring = UiFactory::CreateRoundedImage(
        "Ring", root, Vector2(size * 0.5f, size * 0.5f), t.Palette.Accent.WithAlpha(0.6f), 0.5f);
    // No part of the hand takes presses; it stands right on the button it points at and would
    // otherwise swallow the very press it asks for.
    ring.SetRaycastTarget(false);
    Place(ring, Vector2(0.5f, 0.5f), Vector2(size * 0.5f, size * 0.5f));
    // A dark hand with a light edge reads on the board and on the dimmed screen alike; the
    // glyph's fingertip sits a little right of its middle, near the top.
    const Vector2 glyphOffset(size * 0.04f, -size * 0.28f);
    // Created before the dark glyph, so it is drawn behind it. Being 12 percent larger, it shows
    // as a rim around the same shape.
    engine::Text& edge = Label(root, "Edge", t.Icon("touch_app"), size * 1.12f, t.Palette.Surface,
                               engine::FontFace::Icons);
    edge.SetRaycastTarget(false);
    Place(edge, Vector2(0.5f, 0.5f), Vector2(size * 1.12f, size * 1.12f),
          glyphOffset + Vector2(0.0f, -size * 0.04f));
    engine::Text& glyph = Label(root, "Glyph", t.Icon("touch_app"), size, t.Palette.PrimaryDark,
                                engine::FontFace::Icons);
    glyph.SetRaycastTarget(false);
    Place(glyph, Vector2(0.5f, 0.5f), Vector2(size, size), glyphOffset);
    // Hidden from the start, so a new screen shows no hands until an animation needs one.
    root.gameObject().SetActive(false);
    Ftue::AnimationObject object;
    object.animationObject = &root.gameObject();
    // Object and root are the same rect: what is switched on is also what gets moved.
    object.animationRoot = &root;
    object.motion = motion;
    // Empty for a tapping hand, which has nowhere to travel; the dragging hand names the target
    // where its stroke ends.
    object.travelTargetId = std::move(travelTo);
    return object;
}

// The id names both the object and the target, so the hierarchy shows which piece a point belongs
// to. The group ties together all points of one sort.
Ftue::FtueTarget& TrackedTarget(engine::Transform& parent, const std::string& id,
                                const char* group) {
    engine::RectTransform& point = Point(id.c_str(), parent, 8.0f);
    auto& target = point.gameObject().AddComponent<Ftue::FtueTarget>();
    // The id and group are given before the object is switched off, so the target is fully set up
    // by the time it is first activated.
    target.ManualInit(id, group);
    point.gameObject().SetActive(false);
    return target;
}

// The order in which the children are created is the drawing order, later ones on top: dimming
// overlay, glows, lifted elements, cinematic bars, tracked points, hands. Moving a block of this
// function changes what covers what.
Sorbel::UiElement& BuildFtueScreen(const UiTemplates& ui, GameObject& root) {
    const UiTheme& t = ui.Theme();
    root.AddComponent<engine::CanvasGroup>();
    FullRect(UiFactory::RectOf(root));
    auto& screen = root.AddComponent<Ftue::FtueScreen>();
    screen.handPeriod = t.Motion.TutorialHandSeconds;

    // Darkens and holds every press but those on what is lifted over it.
    engine::RectTransform& overlay = FullRect(UiFactory::CreateRect("SelectiveOverlay", root.transform()));
    Background(overlay.gameObject(), t.Palette.Overlay);
    overlay.gameObject().SetActive(false);
    screen.selectiveOverlay = &overlay.gameObject();

    // The booster indicators glow under the lifted button.
    engine::RectTransform& indicators = FullRect(UiFactory::CreateRect("Indicators", root.transform()));
    const struct {
        const char* id;
        BoosterType booster;
    } glows[] = {{"BlockPlacer_Booster_FtueIndicator", BoosterType::BlockPlacer},
                 {"Letter_Indicator_Booster_FtueIndicator", BoosterType::LetterIndicator}};
    for (const auto& glow : glows) {
        // Wider than the button so that a rim of light remains visible around it: a button 100
        // high gets a glow of 160, which reaches 30 past its upper and lower edges.
        const float size = t.Sizes.ButtonHeight * 1.6f;
        engine::RectTransform& point = Point(glow.id, indicators, size);
        engine::Image& ring = UiFactory::CreateRoundedImage(
            "Glow", point, Vector2(size, size), t.Palette.Accent.WithAlpha(0.75f), 0.5f);
        // The glow is decoration and must not catch presses meant for the button.
        ring.SetRaycastTarget(false);
        Place(ring, Vector2(0.5f, 0.5f), Vector2(size, size));
        point.gameObject().SetActive(false);
        Ftue::IndicatorData indicator;
        indicator.typeId = glow.id;
        // The glow knows its button by target id and holds no pointer to it, so the button need
        // not exist while this screen is being built.
        indicator.targetObjectId = Ftue::FtueTargetIds::Booster(glow.booster);
        indicator.target.animationObject = &point.gameObject();
        indicator.target.animationRoot = &point;
        screen.indications.push_back(indicator);
    }

    // Created after the overlay and the glows, so whatever is moved in here is drawn above both
    // and stays bright and pressable while the rest is dimmed.
    engine::RectTransform& lifted = FullRect(UiFactory::CreateRect("OverlayRoot", root.transform()));
    screen.selectiveOverlayRoot = &lifted;

    // Bars over the top and bottom edges while the camera tells a little story.
    engine::RectTransform& cinematic = FullRect(UiFactory::CreateRect("CinematicOverlay", root.transform()));
    // The loop value serves as anchor and pivot height alike: 0 is the bottom edge and 1 the top,
    // so each bar grows inwards from its own edge.
    for (const float edge : {0.0f, 1.0f}) {
        engine::Image& bar = UiFactory::CreateImage(edge > 0.5f ? "TopBar" : "BottomBar", cinematic,
                                                    Vector2::zero(), Color(0.0f, 0.0f, 0.0f, 0.92f));
        engine::RectTransform& rect = UiFactory::RectOf(bar.gameObject());
        rect.SetAnchors(Vector2(0.0f, edge), Vector2(1.0f, edge));
        rect.SetPivot(Vector2(0.5f, edge));
        // A zero width delta between stretched anchors means the full width of the screen. With a
        // bar height of 120 each strip is 108 high.
        rect.SetSizeDelta(Vector2(0.0f, t.Sizes.BarHeight * 0.9f));
        rect.SetAnchoredPosition(Vector2::zero());
    }
    cinematic.gameObject().SetActive(false);
    screen.cinematicOverlay = &cinematic.gameObject();

    // The targets that follow the stage's waiting pieces and their places on the grid.
    auto& tracker = root.AddComponent<Ftue::BlockTracker>();
    engine::RectTransform& tracked = FullRect(UiFactory::CreateRect("TrackedPieces", root.transform()));
    // Piece and goal are added in the same step, so one index in both lists means the same piece.
    // Keep them the same length.
    for (int i = 0; i < TrackedPieces; ++i) {
        tracker.targets.emplace_back(
            &TrackedTarget(tracked, Ftue::FtueTargetIds::Piece(i), Ftue::FtueTargetIds::PieceGroup));
        tracker.goalTargets.emplace_back(&TrackedTarget(
            tracked, Ftue::FtueTargetIds::PieceGoal(i), Ftue::FtueTargetIds::PieceGoalGroup));
    }
    screen.blockTracker = &tracker;

    // The hands, over everything else on the screen.
    engine::RectTransform& hands = FullRect(UiFactory::CreateRect("Hands", root.transform()));
    Ftue::AnimationData drag;
    drag.type = FtueAnimationTypes::BlockDrag;
    // Starts on the first piece and travels to that piece's place on the grid. Both ids belong to
    // targets made in the loop above, so at least one piece has to be tracked.
    drag.targetObjectId = Ftue::FtueTargetIds::Piece(0);
    drag.animationObjects.push_back(
        Hand(hands, t, "BlockDragHand", Ftue::HandMotion::Drag, Ftue::FtueTargetIds::PieceGoal(0)));
    // The list receives a copy, but the pointers inside still lead to the one hand created above.
    screen.animations.push_back(drag);
    const struct {
        FtueAnimationTypes type;
        BoosterType booster;
    } taps[] = {{FtueAnimationTypes::ShowBlockPlacer, BoosterType::BlockPlacer},
                {FtueAnimationTypes::ShowLetterIndicator, BoosterType::LetterIndicator},
                {FtueAnimationTypes::ShowExtraTime, BoosterType::ExtraTime},
                {FtueAnimationTypes::ShowFreezeTime, BoosterType::FreezeTime}};
    // Each booster gets a hand of its own that taps on its button. The target id is set before the
    // hand is made because the hand's object name is built from it.
    for (const auto& tap : taps) {
        Ftue::AnimationData data;
        data.type = tap.type;
        data.targetObjectId = Ftue::FtueTargetIds::Booster(tap.booster);
        data.animationObjects.push_back(
            Hand(hands, t, data.targetObjectId + ".Hand", Ftue::HandMotion::Tap));
        screen.animations.push_back(data);
    }
    // The hands of the success screen, the bookstore's first visit and the cash register.
    namespace Ids = Ftue::FtueTargetIds;
    // To add a press hint, add a row: the loop below creates the hand and registers it. The
    // targets are known by id alone, since they belong to other screens.
    const struct {
        FtueAnimationTypes type;
        const char* target;
    } presses[] = {{FtueAnimationTypes::CoinCollection, Ids::SuccessCollect},
                   {FtueAnimationTypes::HomeButtonFinger, Ids::SuccessHome},
                   {FtueAnimationTypes::BuildButtonFinger, Ids::HomeBuild},
                   {FtueAnimationTypes::CompleteTaskFinger, Ids::TaskComplete},
                   {FtueAnimationTypes::TaskPanelClose, Ids::TasksClose},
                   {FtueAnimationTypes::ItemCustomizationSelection, Ids::SelectionOption},
                   {FtueAnimationTypes::PlaceItemFinger, Ids::SelectionPlace},
                   {FtueAnimationTypes::ShowIdleCoinGenerator, Ids::IdleCoinButton},
                   {FtueAnimationTypes::ShowIdleCoinCollectButton, Ids::IdleCoinCollect}};
    for (const auto& press : presses) {
        Ftue::AnimationData data;
        data.type = press.type;
        data.targetObjectId = press.target;
        data.animationObjects.push_back(
            Hand(hands, t, data.targetObjectId + ".Hand", Ftue::HandMotion::Tap));
        screen.animations.push_back(data);
    }
    return screen;
}

// The character dialog's card and its parts' measures.
struct DialogCard {
    // Side of the square that holds the portrait.
    float portrait;
    Vector2 buttonBox;
    float nameHeight;
    float linesHeight;
    Vector2 size;
    // Distance from the top of the screen down to the card, kept positive; placing the card
    // negates it.
    float top;
};
// The single source of the card's measures. The builder and CharacterDialogBottom both read it, so
// the reported lower edge cannot drift from the card that is drawn.
DialogCard DialogCardOf(const UiTheme& t) {
    DialogCard card{};
    const float pad = t.Sizes.Padding;
    card.portrait = t.Sizes.ButtonHeight * 1.55f;
    card.buttonBox = Vector2(t.Sizes.ButtonWidth * 0.62f, t.Sizes.ButtonHeight * 0.62f);
    card.nameHeight = t.Sizes.BodyFontSize * 1.35f;
    // Room for the name, four lines of text and the Next button under them.
    card.linesHeight = 4.0f * t.Sizes.BodyFontSize * 0.9f * 1.3f;
    // The taller of the two columns sets the height. With padding 20, button height 100 and body
    // size 30, the portrait needs 155 + 40 = 195 and the words 40.5 + 140.4 + 62 + 34 = 276.9, so
    // the words win. With a button height of 200 it is 350 against 338.9, and the portrait does.
    card.size = Vector2(t.Sizes.PopupWidth * 1.12f,
                        std::max(card.portrait + 2.0f * pad,
                                 card.nameHeight + card.linesHeight + card.buttonBox.y + pad * 1.7f));
    card.top = t.Sizes.BarHeight * 0.85f;
    return card;
}

// The portrait, the words and the button each hang on a root of their own, and the card has a
// normal and a mirrored place for each. The panel is given all roots and places, so the layout can
// be flipped without building anything again.
Sorbel::UiElement& BuildCharacterDialog(const UiTemplates& ui, GameObject& root) {
    using Elements::Narrative::CharacterDialogPanel;
    const UiTheme& t = ui.Theme();
    FullRect(UiFactory::RectOf(root));
    auto& panel = root.AddComponent<CharacterDialogPanel>();
    // Keeps the templates alive for as long as the panel holds the function, since icons are
    // looked up long after building. The templates must already be owned by a shared pointer, or
    // shared_from_this throws.
    panel.portraitGlyph = [self = ui.shared_from_this()](const std::string& name) {
        return self->Theme().Icon(name);
    };
    const float pad = t.Sizes.Padding;
    const DialogCard measures = DialogCardOf(t);
    const float portrait = measures.portrait;
    const Vector2 buttonBox = measures.buttonBox;
    const float nameHeight = measures.nameHeight;
    const float linesHeight = measures.linesHeight;
    const Vector2 size = measures.size;
    // Under the top bar, over the level's heading: the board and the pieces stay in view. When
    // that would cover what the player is asked to press, above the bottom bar instead.
    engine::RectTransform& high = UiFactory::CreateRect("HighPlace", root.transform());
    Place(high, Vector2(0.5f, 1.0f), size, Vector2(0.0f, -measures.top));
    engine::RectTransform& low = UiFactory::CreateRect("LowPlace", root.transform());
    Place(low, Vector2(0.5f, 0.0f), size, Vector2(0.0f, t.Sizes.BarHeight + pad));
    engine::Image& card = UiFactory::CreateRoundedImage("Card", root.transform(), size,
                                                        t.Palette.Surface, 0.12f, true);
    // The card starts on the high place, with the same anchor and offset.
    Place(card, Vector2(0.5f, 1.0f), size, Vector2(0.0f, -measures.top));
    panel.card = &UiFactory::RectOf(card.gameObject());
    panel.highPlace = &high;
    panel.lowPlace = &low;

    // Makes an empty place inside the card. It returns a pointer because the panel's fields hold
    // pointers; the places belong to the card's hierarchy.
    auto anchor = [&](const char* name, Vector2 at, Vector2 box, Vector2 offset) {
        engine::RectTransform& rect = UiFactory::CreateRect(name, card.transform());
        Place(rect, at, box, offset);
        return &rect;
    };
    const Vector2 portraitBox(portrait, portrait);
    // The card's width less the portrait, 0.8 padding at each side and one padding between the
    // columns. With a popup width of 600, portrait 155 and padding 20 that is 672 - 155 - 52 =
    // 465.
    const float textWidth = size.x - portrait - pad * 2.6f;
    const Vector2 textBox(textWidth, nameHeight + linesHeight);
    // Each mirrored place has the opposite horizontal anchor and offset but the same height and
    // box, so a flip moves the parts sideways and nothing has to be fitted again.
    panel.normalImagePosition = anchor("NormalImage", Vector2(0.0f, 0.5f), portraitBox, Vector2(pad * 0.8f, 0.0f));
    panel.mirroredImagePosition = anchor("MirroredImage", Vector2(1.0f, 0.5f), portraitBox, Vector2(-pad * 0.8f, 0.0f));
    panel.normalTextPosition = anchor("NormalText", Vector2(1.0f, 1.0f), textBox, Vector2(-pad * 0.8f, -pad * 0.6f));
    panel.mirroredTextPosition = anchor("MirroredText", Vector2(0.0f, 1.0f), textBox, Vector2(pad * 0.8f, -pad * 0.6f));
    panel.normalButtonPosition = anchor("NormalButton", Vector2(1.0f, 0.0f), buttonBox, Vector2(-pad * 0.8f, pad * 0.5f));
    panel.mirroredButtonPosition = anchor("MirroredButton", Vector2(0.0f, 0.0f), buttonBox, Vector2(pad * 0.8f, pad * 0.5f));

    // The portrait: the character's icon on a warm disc.
    engine::RectTransform& imageRoot = UiFactory::CreateRect("Portrait", *panel.normalImagePosition.Get());
    engine::Image& disc = UiFactory::CreateRoundedImage("Disc", imageRoot, portraitBox, t.Palette.Accent, 0.5f);
    disc.SetRaycastTarget(false);
    FullRect(UiFactory::RectOf(disc.gameObject()));
    // Has no character yet: the panel fills it in for whoever speaks. The icon font is needed
    // because a portrait is a glyph and not a picture.
    engine::Text& face = Label(disc.transform(), "Face", "", portrait * 0.72f, t.Palette.TextOnPrimary,
                               engine::FontFace::Icons);
    FullRect(UiFactory::RectOf(face.gameObject()));
    panel.characterImageTarget = &face;
    panel.characterImageRootXform = &imageRoot;

    engine::RectTransform& textRoot = UiFactory::CreateRect("Words", *panel.normalTextPosition.Get());
    engine::Text& name = Label(textRoot, "Name", "", t.Sizes.BodyFontSize, t.Palette.Primary,
                               engine::FontFace::Display, true);
    name.SetAlignment(engine::TextAlignment::TopLeft);
    engine::RectTransform& nameRect = UiFactory::RectOf(name.gameObject());
    // A strip along the top, as wide as the words' root. It is a little lower than the height
    // reserved for it, 39 of 40.5 at a body size of 30, which leaves a sliver above the lines.
    nameRect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    nameRect.SetPivot(Vector2(0.5f, 1.0f));
    nameRect.SetSizeDelta(Vector2(0.0f, t.Sizes.BodyFontSize * 1.3f));
    nameRect.SetAnchoredPosition(Vector2::zero());
    engine::Text& content = Label(textRoot, "Content", "", t.Sizes.BodyFontSize * 0.9f, t.Palette.Text,
                                  engine::FontFace::Display);
    content.SetAlignment(engine::TextAlignment::TopLeft);
    // Without wrapping a long line would run out of the card; the height was reckoned for four
    // lines.
    content.SetEnableWordWrapping(true);
    // Stretched twice: the second call replaces the first one's insets and keeps the name's height
    // free at the top, so the lines begin under the name.
    FullRect(UiFactory::RectOf(content.gameObject()))
        .Stretch(Vector2::zero(), Vector2(0.0f, nameHeight));
    panel.contentTarget = &content;
    panel.characterNameTarget = &name;
    panel.textRootXform = &textRoot;

    engine::RectTransform& buttonRoot = UiFactory::CreateRect("NextRoot", *panel.normalButtonPosition.Get());
    // The label is looked up once, while the dialog is being built.
    auto& next = PillButton(buttonRoot, "NextButton", ui.Text("DIALOG_NEXT"), Vector2(0.5f, 0.5f),
                            buttonBox, Vector2::zero(), t.Palette.Primary, t.Palette.TextOnPrimary, t);
    // The button only passes the press on; what comes next is up to the panel. Capturing the panel
    // by reference works because it and the button live under the same root.
    next.onClick.Subscribe([&panel] { panel.OnNextCommand(); });
    panel.nextButtonGo = &next.gameObject();
    panel.buttonRootXform = &buttonRoot;
    return panel;
}

// The one list of names and builders, read by both Names and Element, so a new template needs just
// a row here. It is a local static, made on first use, which keeps it independent of the order in
// which other files' globals are set up.
const std::vector<std::pair<std::string, Sorbel::UiElement& (*)(const UiTemplates&, GameObject&)>>&
Table() {
    static const std::vector<
        std::pair<std::string, Sorbel::UiElement& (*)(const UiTemplates&, GameObject&)>>
        table{{"FtueScreen", BuildFtueScreen}, {"CharacterDialogPanel", BuildCharacterDialog}};
    return table;
}

}  // namespace

// How far the dialog reaches down from the top of the screen while it is on its high place. With a
// bar height of 120 and a card 276.9 high it is 102 + 276.9 = 378.9. On the low place this value
// does not apply.
float FtueTemplates::CharacterDialogBottom(const UiTheme& t) {
    const DialogCard card = DialogCardOf(t);
    return card.top + card.size.y;
}

const std::vector<std::string>& FtueTemplates::Names() {
    // Collected once, in the table's order; callers may keep the reference, as the list lives
    // until the program ends.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& [name, builder] : Table()) list.push_back(name);
        return list;
    }();
    return names;
}

Sorbel::UiElementBuilder FtueTemplates::Element(std::shared_ptr<const UiTemplates> templates,
                                                const std::string& name) {
    // A plain search for the exact name, case included; the table is short enough to need no map.
    for (const auto& [entry, builder] : Table()) {
        if (entry == name) {
            // The builder is copied under a new name because a structured binding cannot be
            // captured directly in every language version. The templates are held by shared
            // pointer and read when the function runs, so they must not be null by then.
            return [templates, build = builder](GameObject& root) -> Sorbel::UiElement& {
                return build(*templates, root);
            };
        }
    }
    return {};
}

}  // namespace korvel::Plovets::UI::Templates
