// Building the offer screen, the two video offer popups and the skip-token animation. Sizes are
// in the canvas's reference units (1080 x 1920).
#include "game/UI/Templates/OfferTemplates.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/GoldenHammer/GoldenHammerOfferPopup.h"
#include "game/UI/Elements/Offers/GoldOfferPopup.h"
#include "game/UI/Elements/Offers/SkipLevelPopup.h"
#include "game/UI/Feedback/RVSkipFeedbackDisplayPanel.h"
#include "game/UI/Screens/OfferScreen.h"
#include "game/UI/Templates/SideMenuTemplates.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates::OfferTemplates {

namespace Sorbel = korvel::Commons::Sorbel;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using TemplateParts::Place;
using TemplateParts::Shape;
using TemplateParts::Words;

namespace {

// The header row's pills, their size and how far under the top bar their row starts.
const Vector2 kPillSize(164.0f, 100.0f);
// Shared by the pills' placement and HeaderRowBottom(), so that the row and whatever is laid out
// below it move together when the bar height changes.
float HeaderRowTop(const UiTheme& t) { return t.Sizes.BarHeight + 12.0f; }

// A pill of the header row: an icon on the left and a short bold text beside it.
engine::Image& HeaderPill(engine::Transform& parent, const char* name, Vector2 anchor,
                          Vector2 offset, Color fill, Color ink, const UiTheme& t,
                          const std::string& icon, engine::Text*& label) {
    // Builds the pill and reports its text through the label reference, which is set before the
    // method returns. The text starts empty: the caller either fills it or passes it on to the
    // screen.
    const Vector2 size = kPillSize;
    engine::Image& image = UiFactory::CreateRoundedImage(name, parent, size, fill, 0.5f, true);
    Place(image, anchor, size, offset);
    engine::Text& glyph = Words(image.transform(), "Icon", t.Icon(icon), t.Sizes.IconFontSize * 0.8f,
                                ink, false, engine::FontFace::Icons);
    // The icon's box is a fixed 56 units wide, starting 12 from the left edge. The label gets the
    // pill's width less 72 and ends 8 from the right edge, so at a width of 164 it is 92 wide. A
    // wider pill gives all its extra room to the label.
    Place(glyph, Vector2(0.0f, 0.5f), Vector2(56.0f, size.y), Vector2(12.0f, 0.0f));
    label = &Words(image.transform(), "Label", "", t.Sizes.SmallFontSize * 0.85f, ink, true);
    Place(*label, Vector2(1.0f, 0.5f), Vector2(size.x - 72.0f, size.y), Vector2(-8.0f, 0.0f));
    return image;
}

// Puts the button on the image's own object, not on a child. The button's gameObject() is
// therefore the whole pill, and switching it off also hides the icon and the text.
engine::Button& Pressable(engine::Image& image) {
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

Sorbel::UiElement& BuildOfferScreen(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    UiFactory::RectOf(root).Stretch();
    auto& screen = root.AddComponent<Screens::OfferScreen>();

    // The header row under the top bar: home | gold offer | level number | skip level | reset.
    const float top = HeaderRowTop(t);
    // The same inset is used from the left edge for the gold offer and from the right edge for the
    // skip button, which keeps the row symmetric and leaves the outer ends to home and reset. With
    // a padding of 40 it is 160, so on a 1080 wide canvas the pills cover 160 to 324 and 756 to
    // 920.
    const float inset = t.Sizes.Padding + 100.0f + 20.0f;
    engine::Text* amount = nullptr;
    engine::Button& gold = Pressable(
        HeaderPill(root.transform(), "GoldOfferButton", Vector2(0.0f, 1.0f), Vector2(inset, -top),
                   t.Palette.Surface, t.Palette.Text, t, "coin", amount));
    // HeaderPill() draws icon and text in one ink, so the coin is recoloured afterwards. The
    // lookup depends on the child name "Icon" given there, and its result is used without a null
    // check, so the two names must change together.
    gold.transform().Find("Icon")->gameObject().GetComponent<engine::Text>()->SetColor(
        t.Palette.Coin);
    // A small video mark: the coins are paid by an ad.
    const float mark = 40.0f;
    // The mark is a child of the pill, so it moves and hides with it. Anchored to the top right
    // corner and shifted by 8 both ways, it sticks out a little beyond the pill's edge.
    engine::Image& video =
        Shape(gold.transform(), "VideoMark", Vector2(mark, mark), t.Palette.Accent, 0.5f, true);
    Place(video, Vector2(1.0f, 1.0f), Vector2(mark, mark), Vector2(8.0f, 8.0f));
    Words(video.transform(), "Icon", t.Icon("video"), t.Sizes.SmallFontSize * 0.7f,
          t.Palette.TextOnPrimary, false, engine::FontFace::Icons);
    gold.onClick.Subscribe([&screen] { screen.OpenGoldOfferPanelCommand(); });
    screen.goldOfferActiveButton = gold.gameObject();
    screen.goldOfferLevelX = inset;
    // In the bookstore the pill heads the left side bar's column.
    screen.goldOfferMenuX = SideMenuTemplates::ColumnCentre() - kPillSize.x * 0.5f;
    screen.goldAmountText = amount;

    engine::Text* time = nullptr;
    // Counting down to the next offer: nothing to press.
    engine::Image& waiting =
        HeaderPill(root.transform(), "GoldOfferWaiting", Vector2(0.0f, 1.0f), Vector2(inset, -top),
                   t.Palette.Track, t.Palette.TextMuted, t, "clock", time);
    waiting.SetRaycastTarget(false);
    screen.goldOfferPassiveButton = waiting.gameObject();
    screen.remainingTimeText = time;

    engine::Text* skipLabel = nullptr;
    engine::Button& skip = Pressable(
        HeaderPill(root.transform(), "SkipLevelButton", Vector2(1.0f, 1.0f), Vector2(-inset, -top),
                   t.Palette.Accent, t.Palette.Text, t, "skip", skipLabel));
    // This label never changes with the state of the offer, so it is written once here and not
    // handed to the screen, unlike the amount and the remaining time.
    skipLabel->SetText(templates.Text("SKIP_LEVEL_SHORT"));
    skip.onClick.Subscribe([&screen] { screen.OpenSkipLevelPanelCommand(); });
    screen.skipLevelButton = skip.gameObject();
    // The skip and waiting pills start switched off and the gold offer's pill starts on. The
    // screen has been given all three objects by now and can switch them from there.
    skip.gameObject().SetActive(false);
    waiting.gameObject().SetActive(false);
    return screen;
}

// What a card's main button and its failure note say: a video by default.
struct CardAction {
    // The label and notReady are keys of the language table, and icon is a key of the theme's
    // icons. They are plain pointers, read while the card is being built. A caller that gives its
    // own values lists them in this order.
    const char* label = "BUTTON_WATCH_VIDEO";
    const char* icon = "video";
    const char* notReady = "OFFER_AD_NOT_READY";
};

// The card of an offer: its title, a badge with the offer's icon, a description, the main
// (watch or buy) button and the no-thanks button, and the not-ready note with its own close
// button in the buttons' place.
template <class TPopup>
TPopup& BuildOfferCard(const UiTemplates& templates, GameObject& root, const char* title,
                       const char* icon, Color badgeInk, engine::Text*& description,
                       engine::Transform*& badgeCentre, CardAction action = {}) {
    // Builds everything the offers share and leaves the differences to the caller. The caller
    // passes in two pointers, which are set to the description text and to the badge's icon before
    // the return. The description is still empty then. The names given to the children are part of
    // the contract, as the golden-hammer builder finds its button by path.
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    auto& popup = root.AddComponent<TPopup>();
    popup.noThanksButtonDelay = t.Offers.NoThanksButtonDelaySeconds;

    // The height is fixed, with the title, badge and description laid out from the top and the
    // buttons from the bottom. The top part ends 440 units plus one padding down. Larger theme
    // values for the button height or the padding shrink the space between the two groups, and
    // nothing here stops them from meeting.
    const Vector2 size(t.Sizes.PopupWidth, 900.0f);
    engine::Image& card =
        UiFactory::CreateRoundedImage("Card", root.transform(), size, t.Palette.Surface, 0.08f, true);
    const float inner = size.x - 2.0f * t.Sizes.Padding;
    engine::Text& heading = Words(card.transform(), "Title", templates.Text(title),
                                  t.Sizes.HeadingFontSize, t.Palette.Text, true);
    Place(heading, Vector2(0.5f, 1.0f), Vector2(inner, 90.0f), Vector2(0.0f, -t.Sizes.Padding));
    const float badge = 180.0f;
    engine::Image& circle = Shape(card.transform(), "Badge", Vector2(badge, badge),
                                  Color(badgeInk.r, badgeInk.g, badgeInk.b, 0.22f));
    Place(circle, Vector2(0.5f, 1.0f), Vector2(badge, badge),
          Vector2(0.0f, -t.Sizes.Padding - 110.0f));
    engine::Text& glyph = Words(circle.transform(), "Icon", t.Icon(icon),
                                t.Sizes.IconFontSize * 1.6f, badgeInk, false,
                                engine::FontFace::Icons);
    // This is the icon inside the circle, so whatever is later spawned at this transform starts
    // from the middle of the badge.
    badgeCentre = &glyph.transform();
    description = &Words(card.transform(), "Description", "", t.Sizes.BodyFontSize, t.Palette.Text);
    description->SetEnableWordWrapping(true);
    Place(*description, Vector2(0.5f, 1.0f), Vector2(inner, 130.0f),
          Vector2(0.0f, -t.Sizes.Padding - 110.0f - badge - 20.0f));

    const Vector2 watchSize(inner, t.Sizes.ButtonHeight);
    const Vector2 laterSize(inner, t.Sizes.ButtonHeight * 0.8f);
    const float laterBottom = t.Sizes.Padding;
    // The buttons are stacked from the bottom upwards. With a padding of 40 and a button height of
    // 120, the lower one covers 40 to 136 and the main one starts at 160, after a gap of 24.
    const float watchBottom = laterBottom + laterSize.y + 24.0f;
    engine::Button& watch = TemplateParts::PillButton(
        card.transform(), "WatchVideoButton", templates.Text(action.label),
        Vector2(0.5f, 0.0f), watchSize, Vector2(0.0f, watchBottom), t.Palette.Accent,
        t.Palette.Text, t);
    engine::Text& play = Words(watch.transform(), "Icon", t.Icon(action.icon), t.Sizes.IconFontSize,
                               t.Palette.Text, false, engine::FontFace::Icons);
    Place(play, Vector2(0.0f, 0.5f), Vector2(watchSize.y, watchSize.y), Vector2(24.0f, 0.0f));
    // The golden-hammer offer binds its buy button itself.
    if constexpr (!std::is_same_v<TPopup, Elements::GoldenHammerOfferPopup>)
        watch.onClick.Subscribe([&popup] { popup.WatchRVButton(); });
    // The button's object is recorded for the golden-hammer popup as well. For that type the
    // subscription above is dropped at compile time, so its class does not need a WatchRVButton()
    // method and the button has no handler yet when this method returns.
    popup.watchRVButton = watch.gameObject();
    engine::Button& later = TemplateParts::PillButton(
        card.transform(), "NoThanksButton", templates.Text("BUTTON_NO_THANKS"),
        Vector2(0.5f, 0.0f), laterSize, Vector2(0.0f, laterBottom), t.Palette.Track,
        t.Palette.TextMuted, t);
    later.onClick.Subscribe([&popup] { popup.NoThanksButton(); });
    popup.noThanksButton = later.gameObject();

    // In the buttons' place when the video failed.
    engine::Text& notReady = Words(card.transform(), "AdNotReady",
                                   templates.Text(action.notReady), t.Sizes.BodyFontSize * 0.9f,
                                   t.Palette.Danger);
    notReady.SetEnableWordWrapping(true);
    // The note takes the main button's exact place and size, and the close button below takes that
    // of the no-thanks button. Nothing is hidden here, so the popup, which is given all four
    // objects, has to show one pair at a time.
    Place(notReady, Vector2(0.5f, 0.0f), Vector2(inner, watchSize.y), Vector2(0.0f, watchBottom));
    popup.adNotReadyPanel = notReady.gameObject();
    engine::Button& close = TemplateParts::PillButton(
        card.transform(), "AdNotReadyCloseButton", templates.Text("BUTTON_CLOSE"),
        Vector2(0.5f, 0.0f), laterSize, Vector2(0.0f, laterBottom), t.Palette.Primary,
        t.Palette.TextOnPrimary, t);
    // Closing after a failed video goes through the same NoThanksButton() as declining the offer,
    // so a change to that method affects both ways out.
    close.onClick.Subscribe([&popup] { popup.NoThanksButton(); });
    popup.adNotReadyPanelCloseButton = close.gameObject();
    return popup;
}

Sorbel::UiElement& BuildGoldOfferPopup(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    engine::Text* description = nullptr;
    engine::Transform* badge = nullptr;
    auto& popup = BuildOfferCard<Elements::Offers::GoldOfferPopup>(
        templates, root, "GOLD_OFFER_TITLE", "coin", t.Palette.Coin, description, badge);
    // The description stays empty in this builder and is passed to the popup, together with the
    // badge's icon as the point where coins appear and the number of coins each flying icon stands
    // for.
    popup.descriptionText = description;
    popup.coinSpawnPoint = badge;
    popup.coinsPerIcon = t.Offers.GoldCoinsPerIcon;
    return popup;
}

Sorbel::UiElement& BuildSkipLevelPopup(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    engine::Text* description = nullptr;
    engine::Transform* badge = nullptr;
    auto& popup = BuildOfferCard<Elements::Offers::SkipLevelPopup>(
        templates, root, "SKIP_LEVEL_TITLE", "skip", t.Palette.Accent, description, badge);
    // The text of this offer is fixed, so it is written here and the popup is not given the text
    // object.
    description->SetText(templates.Text("SKIP_LEVEL_BODY"));
    return popup;
}

// The golden-hammer offer: the video card with a buy button, and the missing amount above it.
Sorbel::UiElement& BuildGoldenHammerOfferPopup(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    engine::Text* description = nullptr;
    engine::Transform* badge = nullptr;
    auto& popup = BuildOfferCard<Elements::GoldenHammerOfferPopup>(
        templates, root, "GOLDEN_HAMMER_OFFER_TITLE", "golden_hammer", t.Palette.Coin, description,
        badge, CardAction{"BUTTON_BUY_GOLDEN_HAMMERS", "shop", "GOLDEN_HAMMER_PURCHASE_FAILED"});
    // Its two sentences stay on two lines, leaving room for the missing amount.
    description->SetFontSize(t.Sizes.BodyFontSize * 0.85f);
    popup.descriptionText = description;
    popup.hammerSpawnPoint = badge;
    popup.hammersPerIcon = t.Offers.GoldenHammersPerIcon;
    popup.shopOfferId = t.Offers.GoldenHammerShopOfferId;
    popup.missingFormat = templates.Text("GOLDEN_HAMMER_OFFER_MISSING");
    // The path is made of the names "Card" and "WatchVideoButton" set in BuildOfferCard(). The
    // result is used unchecked, so renaming either child there breaks this builder. The click
    // subscribed here is the one that the shared card leaves out for this popup type.
    auto* buy = root.transform().Find("Card/WatchVideoButton");
    buy->gameObject().GetComponent<engine::Button>()->onClick.Subscribe(
        [&popup] { popup.BuyButton(); });
    // Just above the buy button, in the ink of the hammers.
    auto& card = *root.transform().Find("Card");
    // The button is anchored by its bottom edge, so its y plus the button height is its top edge,
    // and the line sits 16 above that. With a padding of 40 and a button height of 120 the line
    // covers 296 to 360 from the card's bottom, which leaves 60 free below the description.
    const auto& buyRect = engine::UiFactory::RectOf(buy->gameObject());
    const float inner = t.Sizes.PopupWidth - 2.0f * t.Sizes.Padding;
    engine::Text& missing = Words(card, "Missing", "", t.Sizes.BodyFontSize, t.Palette.Danger, true);
    Place(missing, Vector2(0.5f, 0.0f), Vector2(inner, 64.0f),
          Vector2(0.0f, buyRect.anchoredPosition().y + t.Sizes.ButtonHeight + 16.0f));
    popup.missingText = &missing;
    return popup;
}

Sorbel::UiElement& BuildSkipTokenPanel(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    UiFactory::RectOf(root).Stretch();
    // A light veil that takes the tap which cuts the animation short.
    engine::Image& veil = root.AddComponent<engine::Image>();
    veil.SetColor(Color(t.Palette.Overlay.r, t.Palette.Overlay.g, t.Palette.Overlay.b, 0.35f));
    veil.SetRaycastTarget(true);
    auto& panel = root.AddComponent<Feedback::RVSkipFeedbackDisplayPanel>();

    // Disc and label both hang under this one rectangle, so the animation moves, scales and fades
    // them together while the veil on the root stays still. The label is wider than the rectangle,
    // which serves as a frame and not as a limit.
    engine::RectTransform& token = UiFactory::CreateRect("Token", root.transform());
    Place(token, Vector2(0.5f, 0.55f), Vector2(320.0f, 320.0f));
    engine::Image& disc = Shape(token, "Disc", Vector2(240.0f, 240.0f), t.Palette.Accent, 0.5f, true);
    Place(disc, Vector2(0.5f, 0.6f), Vector2(240.0f, 240.0f));
    Words(disc.transform(), "Icon", t.Icon("skip"), t.Sizes.IconFontSize * 2.0f,
          t.Palette.TextOnPrimary, false, engine::FontFace::Icons);
    const Vector2 tag(600.0f, 104.0f);
    engine::Image& back = Shape(token, "LabelBack", tag, t.Palette.Surface, 0.5f, true);
    Place(back, Vector2(0.5f, 0.0f), tag, Vector2(0.0f, -60.0f));
    Words(back.transform(), "Label", templates.Text("SKIP_TOKEN_USED"), t.Sizes.HeadingFontSize * 0.8f,
          t.Palette.Text, true);
    // The token has a canvas group of its own, so fading it leaves the veil's colour alone. It
    // must not block raycasts, or a tap on the disc or the label would not reach the veil behind
    // them.
    auto& fade = token.gameObject().AddComponent<engine::CanvasGroup>();
    fade.SetBlocksRaycasts(false);

    // "Used": the token pops in, holds, then rises and fades away.
    auto& animator = root.AddComponent<engine::Animator>();
    // The animator's states keep these handles after this method has returned. Handles are used
    // instead of references so that a pose played after the token is gone finds nothing and does
    // nothing.
    engine::Handle<engine::RectTransform> tokenHandle(token);
    engine::Handle<engine::CanvasGroup> fadeHandle(fade);
    // One helper sets scale, height and opacity together, so a state cannot leave one of them over
    // from the state before. It overwrites the whole anchored position, so an offset given to the
    // token when it was placed would be lost at the first pose.
    auto pose = [tokenHandle, fadeHandle](float scale, float rise, float alpha) {
        if (auto* rect = tokenHandle.Get()) {
            rect->SetLocalScale(engine::Vector3(scale, scale, 1.0f));
            rect->SetAnchoredPosition(Vector2(0.0f, rise));
        }
        if (auto* group = fadeHandle.Get())
            group->SetAlpha(alpha);
    };
    // At rest the token has its full size but is fully transparent. The "Used" state also ends
    // transparent, so the jump from its last scale of 0.8 and height of 160 back to this pose is
    // not seen.
    animator.AddState({"Idle", 0.0f, false, "", [pose](GameObject&, float) { pose(1.0f, 0.0f, 0.0f); }});
    animator.AddState({Feedback::RVSkipFeedbackDisplayPanel::Used, t.Offers.SkipTokenAnimationSeconds,
                       false, "Idle", [pose](GameObject&, float p) {
                           // Here p runs from 0 to 1 over the whole animation and q over one part
                           // of it. The scale grows quickly and then more slowly from 0.4 to
                           // exactly 1, without passing it. At p = 0.15, q is 0.5, the scale is
                           // about 0.76 and the opacity is half.
                           if (p < 0.3f) {
                               const float q = p / 0.3f;
                               pose(0.4f + 0.75f * q - 0.15f * q * q * q, 0.0f, q);
                           } else if (p < 0.7f) {
                               pose(1.0f, 0.0f, 1.0f);
                           } else {
                               // Starts from the held pose at q = 0, so there is no jump at 0.7.
                               // At p = 0.85, q is 0.5: the scale is 0.9, the token has risen by
                               // 80 and it is half transparent. Changing a limit means changing
                               // the matching divisor as well, or q no longer ends at 1.
                               const float q = (p - 0.7f) / 0.3f;
                               pose(1.0f - 0.2f * q, 160.0f * q, 1.0f - q);
                           }
                       }});
    // The state and this transition take their name from the panel class's own constant, so the
    // class and the animator cannot disagree on the string.
    animator.AddTransition(Feedback::RVSkipFeedbackDisplayPanel::Used, "",
                           Feedback::RVSkipFeedbackDisplayPanel::Used);
    // The default has to be one of the states added above. Starting in "Idle" keeps the token
    // invisible until the animation is asked for.
    animator.SetDefaultState("Idle");
    panel.animator = &animator;
    return panel;
}

}  // namespace

// The pills hang by their top edges, so the row ends one pill height below its start: a bar height
// of 120 puts the top at 132 and the bottom at 232.
float HeaderRowBottom(const UiTheme& t) { return HeaderRowTop(t) + kPillSize.y; }

// Must list the same strings that Element() compares against, since neither is derived from the
// other. The list is created once and returned by reference.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{"OfferScreen", "GoldOfferPopup", "SkipLevelPopup",
                                                "GoldenHammerOfferPopup",
                                                "RVSkipFeedbackDisplayPanel"};
    return names;
}

Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                 const std::string& name) {
    using Build = Sorbel::UiElement& (*)(const UiTemplates&, GameObject&);
    // Stays null when no name matches, which is how an unknown name is told apart below. A new
    // panel needs a branch here and an entry in Names().
    Build build = nullptr;
    if (name == "OfferScreen")
        build = &BuildOfferScreen;
    else if (name == "GoldOfferPopup")
        build = &BuildGoldOfferPopup;
    else if (name == "SkipLevelPopup")
        build = &BuildSkipLevelPopup;
    else if (name == "GoldenHammerOfferPopup")
        build = &BuildGoldenHammerOfferPopup;
    else if (name == "RVSkipFeedbackDisplayPanel")
        build = &BuildSkipTokenPanel;
    if (build == nullptr)
        return {};
    // The templates are captured as a shared pointer by value, so they outlive the caller's own
    // copy. Each call builds onto the root it is given and keeps nothing between calls, so one
    // builder can serve several roots.
    return [templates, build](GameObject& root) -> Sorbel::UiElement& {
        return build(*templates, root);
    };
}

}  // namespace korvel::Plovets::UI::Templates::OfferTemplates
