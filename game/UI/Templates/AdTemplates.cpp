// The builders of the ads' screens.
#include "game/UI/Templates/AdTemplates.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/Ads/AdOverlayScreen.h"
#include "game/UI/Elements/Ads/HouseAdScreen.h"
#include "game/UI/Elements/Ads/HouseAdStrip.h"
#include "game/UI/Elements/Ads/PlaneModeControllerUI.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates {

namespace Sorbel = korvel::Commons::Sorbel;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;

namespace {

// The parts every ad screen is made of, in the theme's look.
struct Kit {
    // Builds the ad screens in code: AdTemplates::Element maps a name to one of four build
    // functions, and the builder it returns makes a Kit and runs that function on an empty root
    // object. A build function adds its screen component to the root, creates the visible parts
    // through the Kit's helpers, then hands the parts that change at run time to the component's
    // fields. The templates member must stay declared before t, because t is initialised from it.
    const UiTemplates& templates;
    const UiTheme& t = templates.Theme();

    // Uses one point as anchor and pivot alike, so the offset runs from that point of the parent
    // to the same point of the part. An anchor of (1, 1) with an offset of (-pad, -pad) puts the
    // part's top right corner one padding inside the parent's.
    static engine::RectTransform& At(engine::Component& part, Vector2 anchor, Vector2 size,
                                     Vector2 offset = Vector2::zero()) {
        engine::RectTransform& rect = UiFactory::RectOf(part.gameObject());
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot(anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        return rect;
    }
    // Labels come out centred and unplaced; a caller that needs a fixed box follows with At or
    // Stretch.
    engine::Text& Words(engine::Transform& parent, const char* name, const std::string& text,
                        float size, Color color, bool bold = false,
                        engine::FontFace face = engine::FontFace::Display) const {
        engine::Text& label =
            UiFactory::CreateText(name, parent, text, size, color, engine::TextAlignment::Center);
        label.SetFace(face);
        label.SetBold(bold);
        return label;
    }
    engine::Image& Fill(GameObject& root, Color color) const {
        UiFactory::RectOf(root).Stretch();
        engine::Image& image = root.AddComponent<engine::Image>();
        image.SetColor(color);
        return image;
    }
    // A rounded button with a bold label and an optional icon before it.
    engine::Button& Pill(engine::Transform& parent, const char* name, Vector2 size, Color fill,
                         Color ink, const std::string& text, const char* icon = nullptr) const {
        engine::Image& image = UiFactory::CreateRoundedImage(name, parent, size, fill, 0.5f);
        if (icon != nullptr) {
            engine::Text& glyph =
                Words(image.transform(), "Icon", t.Icon(icon), t.Sizes.IconFontSize * 0.8f, ink,
                      false, engine::FontFace::Icons);
            At(glyph, Vector2(0.0f, 0.5f), Vector2(size.y, size.y), Vector2(size.y * 0.25f, 0.0f));
        }
        engine::Text& label =
            Words(image.transform(), "Label", text, t.Sizes.ButtonFontSize, ink, true);
        // The icon takes room on the left and the label is narrowed and shifted to match. On a 300
        // by 100 button with an icon, the inset is 90, so the label is 170 wide and its centre
        // moves 45 to the right. Without an icon it is 260 wide and centred.
        const float inset = icon != nullptr ? size.y * 0.9f : 0.0f;
        At(label, Vector2(0.5f, 0.5f), Vector2(size.x - inset - size.y * 0.4f, size.y),
           Vector2(inset * 0.5f, 0.0f));
        auto& button = image.gameObject().AddComponent<engine::Button>();
        button.SetTargetGraphic(&image);
        return button;
    }
    // The game's name in letter tiles, as its pieces look.
    engine::RectTransform& Tiles(engine::Transform& parent, float tile, Vector2 anchor,
                                 Vector2 offset) const {
        const std::string title = templates.Text("GAME_TITLE");
        const float gap = tile * 0.12f;
        // The last tile has no gap after it. Seven letters with a tile of 100 and a gap of 12 give
        // 7 * 112 - 12 = 772. The title is counted and drawn byte by byte, so it has to be made of
        // single-byte characters.
        const float width = static_cast<float>(title.size()) * (tile + gap) - gap;
        engine::RectTransform& row = UiFactory::CreateRect("Tiles", parent);
        At(row, anchor, Vector2(width, tile), offset);
        for (std::size_t i = 0; i < title.size(); ++i) {
            engine::Image& card = UiFactory::CreateRoundedImage(
                "Tile", row, Vector2(tile, tile), i % 2 == 0 ? t.Palette.Surface : t.Palette.Accent,
                t.Sizes.CornerRadius, true);
            card.SetRaycastTarget(false);
            // Tiles are placed from the row's left edge: in the row of seven above, the last
            // starts at 6 * 112 = 672 and ends at 772, exactly the row's width.
            At(card, Vector2(0.0f, 0.5f), Vector2(tile, tile),
               Vector2(static_cast<float>(i) * (tile + gap), 0.0f));
            // The cast to unsigned char is needed because toupper is undefined for negative
            // values, which a plain char can hold.
            Words(card.transform(), "Letter",
                  std::string(
                      1, static_cast<char>(std::toupper(static_cast<unsigned char>(title[i])))),
                  tile * 0.62f, t.Palette.Text, true);
        }
        return row;
    }
    // The small "Ad" tag every ad carries.
    engine::Image& Tag(engine::Transform& parent, Vector2 anchor, Vector2 offset) const {
        // The tag scales with the small font: at a size of 30 it is 72 by 42. BuildHouseAd and
        // BuildStrip leave space beside it based on the 2.4 factor, so a change here has to be
        // carried over there.
        const Vector2 size(t.Sizes.SmallFontSize * 2.4f, t.Sizes.SmallFontSize * 1.4f);
        engine::Image& tag =
            UiFactory::CreateRoundedImage("AdTag", parent, size, t.Palette.Accent, 0.5f);
        tag.SetRaycastTarget(false);
        At(tag, anchor, size, offset);
        Words(tag.transform(), "Label", templates.Text("AD_TAG"), t.Sizes.SmallFontSize * 0.8f,
              t.Palette.Text, true);
        return tag;
    }
};

// Builds the countdown shown over the game. The overlay is a child of the root, so it can be
// hidden while the root and its screen component stay active.
Sorbel::UiElement& BuildCountdown(const Kit& k, GameObject& root) {
    const UiTheme& t = k.t;
    root.AddComponent<engine::CanvasGroup>();
    UiFactory::RectOf(root).Stretch();
    auto& screen = root.AddComponent<Elements::Ads::AdOverlayScreen>();
    // The dim takes every press while the countdown runs.
    engine::RectTransform& overlay = UiFactory::CreateRect("Overlay", root.transform());
    k.Fill(overlay.gameObject(), t.Palette.Overlay);
    const float disc = t.Sizes.TitleFontSize * 2.2f;
    engine::Image& circle = UiFactory::CreateRoundedImage("Counter", overlay, Vector2(disc, disc),
                                                          t.Palette.Surface, 0.5f, true);
    Kit::At(circle, Vector2(0.5f, 0.5f), Vector2(disc, disc));
    engine::Text& number =
        k.Words(circle.transform(), "Number", "", t.Sizes.TitleFontSize, t.Palette.Primary, true);
    Kit::At(number, Vector2(0.5f, 0.5f), Vector2(disc, disc));
    engine::Text& title = k.Words(overlay, "Title", k.templates.Text("AD_OVERLAY_TITLE"),
                                  t.Sizes.HeadingFontSize, t.Palette.TextOnPrimary, true);
    // Offsets run from centre to centre. With a disc of 220 and a padding of 40, the title sits
    // 110 + 56 = 166 above the middle and the body 110 + 48 = 158 below it.
    Kit::At(title, Vector2(0.5f, 0.5f), Vector2(t.Sizes.PopupWidth, t.Sizes.HeadingFontSize * 1.6f),
            Vector2(0.0f, disc * 0.5f + t.Sizes.Padding * 1.4f));
    engine::Text& body = k.Words(overlay, "Body", k.templates.Text("AD_OVERLAY_BODY"),
                                 t.Sizes.BodyFontSize, t.Palette.TextOnPrimary);
    Kit::At(body, Vector2(0.5f, 0.5f), Vector2(t.Sizes.PopupWidth, t.Sizes.BodyFontSize * 1.6f),
            Vector2(0.0f, -disc * 0.5f - t.Sizes.Padding * 1.2f));
    // Starts hidden; the screen gets the object through overlayObject and the number through
    // counterDisplay, which is empty until something is written to it.
    overlay.gameObject().SetActive(false);
    screen.overlayObject = &overlay.gameObject();
    screen.counterDisplay = &number;
    return screen;
}

// Builds the full-screen ad: a top row, a card in the middle and a progress bar at the bottom. The
// four phrases go to the screen as text, while the kind and countdown labels start empty, so their
// words have to be set while the ad runs.
Sorbel::UiElement& BuildHouseAd(const Kit& k, GameObject& root) {
    const UiTheme& t = k.t;
    root.AddComponent<engine::CanvasGroup>();
    k.Fill(root, t.Palette.PrimaryDark);
    auto& screen = root.AddComponent<Elements::Ads::HouseAdScreen>();
    screen.interstitialText = k.templates.Text("HOUSE_AD_INTERSTITIAL");
    screen.rewardedText = k.templates.Text("HOUSE_AD_REWARDED");
    screen.endsInText = k.templates.Text("HOUSE_AD_ENDS_IN");
    screen.rewardInText = k.templates.Text("HOUSE_AD_REWARD_IN");
    const float pad = t.Sizes.Padding;

    // Top row: the tag and what kind of ad this is on the left, the close control on the right.
    k.Tag(root.transform(), Vector2(0.0f, 1.0f), Vector2(pad, -pad * 1.2f));
    engine::Text& kind =
        k.Words(root.transform(), "Kind", "", t.Sizes.BodyFontSize, t.Palette.TextOnPrimary, true);
    kind.SetAlignment(engine::TextAlignment::Left);
    // The tag begins one padding in and is 2.4 small font sizes wide, so starting at 2.9 leaves
    // half a font size between them. The height and the vertical offset equal the tag's, which
    // keeps both on one row.
    Kit::At(kind, Vector2(0.0f, 1.0f),
            Vector2(t.Sizes.PopupWidth * 0.7f, t.Sizes.SmallFontSize * 1.4f),
            Vector2(pad + t.Sizes.SmallFontSize * 2.9f, -pad * 1.2f));
    const float closeSize = t.Sizes.ButtonHeight * 0.8f;
    engine::Image& closeImage =
        UiFactory::CreateRoundedImage("CloseButton", root.transform(),
                                      Vector2(closeSize, closeSize), t.Palette.Surface, 0.5f, true);
    Kit::At(closeImage, Vector2(1.0f, 1.0f), Vector2(closeSize, closeSize), Vector2(-pad, -pad));
    k.Words(closeImage.transform(), "Icon", t.Icon("close"), t.Sizes.IconFontSize * 0.8f,
            t.Palette.Text, false, engine::FontFace::Icons);
    auto& close = closeImage.gameObject().AddComponent<engine::Button>();
    close.SetTargetGraphic(&closeImage);
    // Capturing the screen by reference relies on the button being a child of the screen's own
    // root, so the two belong to one object tree.
    close.onClick.Subscribe([&screen] { screen.CloseCommand(); });

    // The ad itself: a card about the game.
    const Vector2 cardSize(t.Sizes.PopupWidth, t.Sizes.PopupHeight * 1.15f);
    engine::Image& card = UiFactory::CreateRoundedImage("Card", root.transform(), cardSize,
                                                        t.Palette.Background, 0.08f, true);
    // The card takes no presses itself; the close button is a sibling of it, not a child.
    card.SetRaycastTarget(false);
    Kit::At(card, Vector2(0.5f, 0.5f), cardSize, Vector2(0.0f, pad * 0.5f));
    k.Tiles(card.transform(), t.Sizes.TitleFontSize * 0.62f, Vector2(0.5f, 1.0f),
            Vector2(0.0f, -pad * 1.4f));
    engine::Text& headline =
        k.Words(card.transform(), "Headline", k.templates.Text("HOUSE_AD_HEADLINE"),
                t.Sizes.HeadingFontSize, t.Palette.Text, true);
    Kit::At(headline, Vector2(0.5f, 0.5f),
            Vector2(cardSize.x - 2 * pad, t.Sizes.HeadingFontSize * 2.6f),
            Vector2(0.0f, t.Sizes.HeadingFontSize * 2.1f));
    engine::Text& body = k.Words(card.transform(), "Body", k.templates.Text("HOUSE_AD_BODY"),
                                 t.Sizes.BodyFontSize, t.Palette.TextMuted);
    Kit::At(body, Vector2(0.5f, 0.5f), Vector2(cardSize.x - 2 * pad, t.Sizes.BodyFontSize * 2.6f),
            Vector2(0.0f, -pad * 0.7f));
    engine::Text& icon =
        k.Words(card.transform(), "Icon", t.Icon("book"), t.Sizes.IconFontSize * 1.6f,
                t.Palette.Primary, false, engine::FontFace::Icons);
    Kit::At(icon, Vector2(0.5f, 0.0f), Vector2(cardSize.x, t.Sizes.IconFontSize * 2.0f),
            Vector2(0.0f, pad));

    // Bottom: how long is left, over a bar that fills as the ad runs.
    const Vector2 barSize(t.Sizes.ProgressBarWidth, t.Sizes.ProgressBarHeight * 0.6f);
    engine::Image& track =
        UiFactory::CreateRoundedImage("Progress", root.transform(), barSize, t.Palette.Track, 0.5f);
    track.SetRaycastTarget(false);
    Kit::At(track, Vector2(0.5f, 0.0f), barSize, Vector2(0.0f, pad * 2.0f));
    // The fill has the full size of the track and is revealed from the left by its fill amount, so
    // progress is changed through that amount and not through the width: 0.5 shows the left half.
    engine::Image& fill =
        UiFactory::CreateRoundedImage("Fill", track.transform(), barSize, t.Palette.Accent, 0.5f);
    fill.SetRaycastTarget(false);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::FillOrigin::Left);
    fill.SetFillAmount(0.0f);
    engine::Text& countdown =
        k.Words(root.transform(), "Countdown", "", t.Sizes.BodyFontSize, t.Palette.TextOnPrimary);
    // Stacked above the bar: with a padding of 40 and a bar 20 high, the label's lower edge is at
    // 80 + 20 + 16 = 116.
    Kit::At(countdown, Vector2(0.5f, 0.0f),
            Vector2(t.Sizes.PopupWidth, t.Sizes.BodyFontSize * 1.6f),
            Vector2(0.0f, pad * 2.0f + barSize.y + pad * 0.4f));

    screen.kindLabel = &kind;
    screen.countdownLabel = &countdown;
    screen.progressFill = &fill;
    screen.closeButton = &close;
    return screen;
}

// Builds the strip used for small ads. Unlike the other builders it does not stretch the root; it
// gives the component the banner and mrec sizes instead, and the parts inside are anchored so that
// they follow the root's size.
Sorbel::UiElement& BuildStrip(const Kit& k, GameObject& root) {
    const UiTheme& t = k.t;
    root.AddComponent<engine::CanvasGroup>();
    engine::Image& background = root.AddComponent<engine::Image>();
    background.SetColor(t.Palette.Surface);
    auto& strip = root.AddComponent<Elements::Ads::HouseAdStrip>();
    strip.bannerHeight = t.Sizes.BarHeight * 0.85f;
    strip.mrecWidth = t.Sizes.PopupWidth;
    // Keeps the 300 to 250 shape at the popup's width: 900 wide gives 750 high.
    strip.mrecHeight = t.Sizes.PopupWidth * 250.0f / 300.0f;
    engine::Image& edge =
        UiFactory::CreateImage("Edge", root.transform(), Vector2::zero(), t.Palette.Primary);
    edge.SetRaycastTarget(false);
    engine::RectTransform& line = UiFactory::RectOf(edge.gameObject());
    // The anchors span the whole top edge, so a width delta of zero means full width. With the
    // pivot at the top, the line hangs 6 units down inside the strip.
    line.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    line.SetPivot(Vector2(0.5f, 1.0f));
    line.SetSizeDelta(Vector2(0.0f, 6.0f));
    line.SetAnchoredPosition(Vector2::zero());
    k.Tag(root.transform(), Vector2(0.0f, 0.5f), Vector2(t.Sizes.Padding * 0.5f, 0.0f));
    engine::Text& words = k.Words(root.transform(), "Words", k.templates.Text("HOUSE_AD_STRIP"),
                                  t.Sizes.BodyFontSize, t.Palette.Text, true);
    // The tag ends at half a padding plus 2.4 small font sizes, so the left inset of 3.2 clears it
    // as long as the padding is no more than 1.6 times the small font size.
    UiFactory::RectOf(words.gameObject())
        .Stretch(Vector2(t.Sizes.SmallFontSize * 3.2f, 0.0f),
                 Vector2(t.Sizes.Padding * 0.5f, 0.0f));
    return strip;
}

// Builds the popup for a missing connection, with a retry button and a no-ads button. The rows are
// laid out from the top of the card down, and the card's height is worked out beforehand from the
// same row heights.
Sorbel::UiElement& BuildBlocker(const Kit& k, GameObject& root) {
    using Elements::Ads::PlaneModeControllerUI;
    const UiTheme& t = k.t;
    root.AddComponent<engine::CanvasGroup>();
    UiFactory::RectOf(root).Stretch();
    auto& blocker = root.AddComponent<PlaneModeControllerUI>();
    engine::RectTransform& popup = UiFactory::CreateRect("Blocker", root.transform());
    k.Fill(popup.gameObject(), t.Palette.Overlay);
    const float pad = t.Sizes.Padding;
    const float buttonHeight = t.Sizes.ButtonHeight;
    // The rows below use 2.5 paddings of the 4 counted here, one above the icon, one under the
    // body and half between the buttons, which leaves 1.5 under the last button. A new or resized
    // row must be changed both here and where top is advanced.
    const Vector2 size(t.Sizes.PopupWidth,
                       t.Sizes.IconFontSize * 2.2f + t.Sizes.HeadingFontSize * 1.6f +
                           t.Sizes.BodyFontSize * 3.4f + 2 * buttonHeight + 4.0f * pad);
    engine::Image& card =
        UiFactory::CreateRoundedImage("Card", popup, size, t.Palette.Surface, 0.08f, true);
    Kit::At(card, Vector2(0.5f, 0.5f), size);
    const float inner = size.x - 2 * pad;
    // The distance used so far from the card's top edge. It is negated in each offset because y
    // grows upwards.
    float top = pad;
    engine::Text& icon =
        k.Words(card.transform(), "Icon", t.Icon("wifi_off"), t.Sizes.IconFontSize * 1.8f,
                t.Palette.Danger, false, engine::FontFace::Icons);
    Kit::At(icon, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.IconFontSize * 2.2f),
            Vector2(0.0f, -top));
    top += t.Sizes.IconFontSize * 2.2f;
    engine::Text& title = k.Words(card.transform(), "Title", k.templates.Text("NO_INTERNET_TITLE"),
                                  t.Sizes.HeadingFontSize, t.Palette.Text, true);
    Kit::At(title, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.HeadingFontSize * 1.6f),
            Vector2(0.0f, -top));
    top += t.Sizes.HeadingFontSize * 1.6f;
    engine::Text& body = k.Words(card.transform(), "Body", k.templates.Text("NO_INTERNET_BODY"),
                                 t.Sizes.BodyFontSize, t.Palette.TextMuted);
    Kit::At(body, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.BodyFontSize * 3.4f),
            Vector2(0.0f, -top));
    top += t.Sizes.BodyFontSize * 3.4f + pad;
    const Vector2 buttonSize(inner, buttonHeight);
    engine::Button& retry =
        k.Pill(card.transform(), "TryAgainButton", buttonSize, t.Palette.Primary,
               t.Palette.TextOnPrimary, k.templates.Text("NO_INTERNET_RETRY"));
    Kit::At(retry, Vector2(0.5f, 1.0f), buttonSize, Vector2(0.0f, -top));
    retry.onClick.Subscribe([&blocker] { blocker.ManualRetryCommand(); });
    top += buttonHeight + pad * 0.5f;
    engine::Button& noAds =
        k.Pill(card.transform(), "NoAdsButton", buttonSize, t.Palette.Track, t.Palette.Text,
               k.templates.Text("NO_INTERNET_NO_ADS"), "no_ads");
    Kit::At(noAds, Vector2(0.5f, 1.0f), buttonSize, Vector2(0.0f, -top));
    noAds.onClick.Subscribe([&blocker] { blocker.TryToPurchaseNoAds(); });
    // Only the popup is hidden, not the root, so the component stays on an active object and can
    // show the popup through popUpBlocker.
    popup.gameObject().SetActive(false);
    blocker.popUpBlocker = &popup.gameObject();
    blocker.popupTryAgainButton = &UiFactory::RectOf(retry.gameObject());
    blocker.popupNoAdsButton = &noAds.gameObject();
    blocker.noAdsOffer = t.Offers.NoInternetNoAdsShopOfferId;
    blocker.card = &UiFactory::RectOf(card.gameObject());
    // Equals the step from the top of the retry button to the top of the no-ads button, which is
    // the height the no-ads row adds to the card: a button of 120 and a padding of 40 give 140. It
    // must change together with that step.
    blocker.noAdsRowHeight = buttonHeight + pad * 0.5f;
    return blocker;
}

}  // namespace

// The list is made on the first call and lives until the program ends, so the reference can be
// kept. Each name here needs a matching branch in Element, or it will yield an empty builder.
const std::vector<std::string>& AdTemplates::Names() {
    static const std::vector<std::string> names{"AdOverlayScreen", "HouseAdScreen", "HouseAdStrip",
                                                "PlaneModeBlocker"};
    return names;
}

// Picks the build function now but builds nothing until the returned builder is called with a
// root. An unknown name gives an empty builder, which the caller has to test for before calling
// it.
Sorbel::UiElementBuilder AdTemplates::Element(std::shared_ptr<const UiTemplates> templates,
                                              const std::string& name) {
    Sorbel::UiElement& (*build)(const Kit&, GameObject&) = nullptr;
    if (name == "AdOverlayScreen") {
        build = &BuildCountdown;
    } else if (name == "HouseAdScreen") {
        build = &BuildHouseAd;
    } else if (name == "HouseAdStrip") {
        build = &BuildStrip;
    } else if (name == "PlaneModeBlocker") {
        build = &BuildBlocker;
    }
    if (build == nullptr) {
        return {};
    }
    // Capturing the shared pointer keeps the templates alive for as long as the builder exists.
    // The Kit is made anew for each call and lasts only for that build, so nothing a build
    // function leaves behind may refer to it; the click handlers capture the screen component
    // instead.
    return [templates, build](GameObject& root) -> Sorbel::UiElement& {
        return build(Kit{*templates}, root);
    };
}

}  // namespace korvel::Plovets::UI::Templates
